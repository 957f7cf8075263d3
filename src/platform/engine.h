// Engine: the scene, its objects and the main loop.
//
// One Engine runs the game (or one test). It owns every game object, calls the
// components' hooks, steps routines and delayed calls, and asks its Backend for
// input and drawing. Frame() runs one frame; the order of its phases is
// written down there, in one place.
//
// Sections: services | frame | objects | contexts (per-engine state of static
// game classes) | error reporting. What only the engine's own classes call is
// private here and reached through EngineAccess (engine_internal.h), which
// game code never includes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/hook_list.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/object_table.h"
#include "platform/ref.h"
#include "platform/resources.h"
#include "platform/scene_template.h"
#include "platform/scheduler.h"
#include "platform/time.h"
#include "platform/transform.h"
#ifdef TIMESEEK_VALIDATE
#include "platform/validation_report.h"
#endif

namespace ts {

// Points in the frame where engine services (UI events, tweens, timelines)
// do their per-frame work; see Engine::Frame.
enum class FramePhase { kAfterInput, kAfterUpdate };

struct EngineConfig {
  std::filesystem::path assetsPath;
  std::filesystem::path persistentDataPath;
};

class Engine {
 public:
  Engine(Backend& backend, EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that is running; for the game's static classes, which have no
  // object to reach it through. Throws std::logic_error when there is none.
  static Engine& Current();

  // --- services
  Backend& backend() { return backend_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  Application& application() { return application_; }
  Resources& resources() { return resources_; }
  ComponentRegistry& registry() { return registry_; }
  Scheduler& scheduler() { return scheduler_; }
  Log& log() { return log_; }
  ScreenSize screenSize() const { return backend_.screenSize(); }

  // --- frame
  // Runs once, before the first scene loads (or the first frame, if no scene
  // is ever loaded), in the order added.
  void AddStartupHook(std::function<void(Engine&)> hook);
  void RunStartupHooks();
  // Runs one frame that advances unscaled time by `deltaSeconds`.
  void Frame(float deltaSeconds);
  // Engine services add their per-frame work here, run in the order added.
  void AddFrameHandler(FramePhase phase, std::function<void()> handler);
  // Told, at the end of a frame, about every component whose memory is about
  // to go: services that keep plain pointers to components drop them here.
  void AddReleaseListener(std::function<void(const std::vector<Component*>&)> listener);

  // --- objects
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // Copies `original` (a template object or a scene object) with all its
  // children and components. References between objects of the copied tree
  // point into the copy; other references are kept. Every Awake of the copy
  // runs (in execution order) before this returns; Start runs before the
  // copy's first update.
  GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                          Transform* parent = nullptr);
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject& Instantiate(const Template& original, Vec3 position, Quat rotation,
                          Transform* parent = nullptr);
  // Destroys the scene's objects that do not survive scene loads (at the end of
  // the frame) and instantiates every root of `scene` at its stored pose.
  void LoadScene(const Template& scene);
  // Deferred: hooks and memory go at the end of the frame, but from now on the
  // object is not found and references to it read as destroyed.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DontDestroyOnLoad(GameObject& object);

  // Active scene objects only, as players would see them.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    VisitActive([&found](GameObject& object) {
      if (found == nullptr) found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  // The first component T on an active object, in scene order, that `accept`
  // takes.
  template <class T, class Accept>
  T* FindObjectOfType(Accept accept) const {
    T* found = nullptr;
    VisitActive([&found, &accept](GameObject& object) {
      for (T* candidate : object.GetComponents<T>()) {
        if (accept(*candidate)) {
          found = candidate;
          return false;
        }
      }
      return true;
    });
    return found;
  }
  const std::vector<GameObject*>& roots() const { return roots_; }
  int RootIndexOf(const GameObject& object) const;
  std::size_t objectCount() const { return storage_.size(); }

  // --- contexts: one instance of T per engine, made on first use
  template <class T>
  T& Context() {
    for (auto& [type, slot] : contexts_) {
      if (type == std::type_index(typeid(T))) return static_cast<ContextOf<T>&>(*slot).value;
    }
    auto slot = std::make_unique<ContextOf<T>>();
    T& value = slot->value;
    contexts_.emplace_back(std::type_index(typeid(T)), std::move(slot));
    return value;
  }
  template <class T>
  T* FindContext() {
    for (auto& [type, slot] : contexts_) {
      if (type == std::type_index(typeid(T))) return &static_cast<ContextOf<T>&>(*slot).value;
    }
    return nullptr;
  }

  // --- error reporting: what a hook, routine or callback throws is reported
  // with the object it ran on, and the engine goes on with the next one.
  void ReportError(const Component* where, std::string_view activity, std::string_view what);
  template <class Call>
  void Guarded(const Component& where, std::string_view activity, Call&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      ReportError(&where, activity, error.what());
    } catch (...) {
      ReportError(&where, activity, "unknown exception");
    }
  }

#ifdef TIMESEEK_VALIDATE
  // --- self-checks: the object table, storage, roots and hook lists, then the
  // checks of component types and services that keep their own bookkeeping
  // (pools, the ordered update dispatcher). They hold after the end-of-frame
  // sweep, where Frame runs them and stops the program on any finding.
  ValidationReport Validate() const;
#endif

 private:
  friend class EngineAccess;

  // For the engine's own classes, through EngineAccess.
  const ObjectTable& objects() const {
    return objects_;
  }
  void Reparent(GameObject& object, Transform* parent, bool worldPositionStays);
  void Attach(GameObject& object, std::unique_ptr<Component> component, const ComponentType& type);
  void RefreshActive(GameObject& object);
  void SetComponentEnabled(Component& component, bool enabled);
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  GameObject& NewObject(std::string name, bool inScene);
  // A new template object as the last child of `parent`. Unlike Reparent it
  // checks and keeps nothing (a fresh object can be no ancestor and has no
  // pose to keep), so that reading a file costs the same at any depth.
  GameObject& NewTemplateChild(std::string name, GameObject& parent);
  void DeleteTemplateObject(GameObject& object);
  // From the backend's PollEvents (application_notices.cpp).
  void NotifyApplicationPause(bool paused);
  void NotifyApplicationFocus(bool hasFocus);

  struct ContextSlot {
    virtual ~ContextSlot() = default;
  };
  template <class T>
  struct ContextOf final : ContextSlot {
    T value;
  };
  class CloneMap;

  void RunStarts();
  void RunHandlers(const std::vector<std::function<void()>>& handlers, std::string_view phase);
  void RunFixedSteps();
  void Render();
  void SweepDestroyed();
  void Teardown(GameObject& object);
  void TeardownComponent(Component& component);
  void Free(GameObject& object);
  void MarkDestroyed(GameObject& object);
  void Activate(Component& component);
  void Deactivate(Component& component);
  void ActivateTree(GameObject& root);
  void SetActiveFlags(GameObject& object, bool parentActive, std::vector<Component*>& newlyActive);
  GameObject& CloneTree(const GameObject& original, Transform* parent, CloneMap& map);
  void RemapReferences(const CloneMap& map);
  void DetachFromParent(GameObject& object);
  void VisitActive(const std::function<bool(GameObject&)>& visit) const;
  void DestroyEverything();

  Backend& backend_;
  ObjectTable objects_;
  Time time_;
  Input input_;
  Application application_;
  Log log_;
  ComponentRegistry registry_;
  Resources resources_;
  Scheduler scheduler_;

  std::vector<std::unique_ptr<GameObject>> storage_;  // every object, scene and template
  std::vector<GameObject*> roots_;                    // scene roots, in creation order
  HookList fixedUpdates_;
  HookList updates_;
  HookList lateUpdates_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<ObjectId> startQueue_;
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  std::vector<std::function<void(Engine&)>> startupHooks_;
  std::vector<std::function<void()>> afterInput_;
  std::vector<std::function<void(const std::vector<Component*>&)>> releaseListeners_;
  std::vector<std::function<void()>> afterUpdate_;
  bool startupDone_ = false;
  std::vector<std::pair<std::type_index, std::unique_ptr<ContextSlot>>> contexts_;
};

}  // namespace ts
