// EngineAccess: how the engine's own classes reach each other's internals.
//
// The engine's classes keep the operations they share among themselves (an
// object joining the scene, a component's enabled state reaching the hook
// lists, a camera joining the render list, the scheduler's frame phases)
// private, and name EngineAccess their friend; this class forwards to them.
// Only the engine's own .cpp files under src/platform/ include this header
// (and the engine's own tests in tests/platform, none of which needs it
// today). Game code, app/, bench/, fuzz/ and tools/ never do; a test checks
// that, and another that the public headers do not let a component call these.
//
// Why an access class and not a passkey argument: a passkey leaves the
// internal members in the public section of engine.h, game_object.h and the
// rest, uncallable but still in view of every component that includes them,
// and each would carry the key in its signature. Here the public headers list
// only what game code may call, each class names this one friend instead of
// one per engine class that reaches in, and every internal use reads
// `EngineAccess::...`, so a search finds them all.
//
// Engine itself stays a friend of the objects it owns and drives (Object,
// GameObject, Component, Transform, Time, Application): their bookkeeping is
// its whole job, and it needs no forwarding to do it.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine.h"

namespace ts {

class EngineAccess {
 public:
  EngineAccess() = delete;

  // --- Engine: the scene's bookkeeping, for GameObject, Component, Transform,
  // Camera and Template.
  static void Reparent(GameObject& object, Transform* parent, bool worldPositionStays) {
    object.engine().Reparent(object, parent, worldPositionStays);
  }
  static void Attach(GameObject& object, std::unique_ptr<Component> component,
                     const ComponentType& type) {
    object.engine().Attach(object, std::move(component), type);
  }
  static void RefreshActive(GameObject& object) { object.engine().RefreshActive(object); }
  static void SetComponentEnabled(Component& component, bool enabled) {
    component.engine().SetComponentEnabled(component, enabled);
  }
  static void AddCamera(Camera& camera) { camera.engine().AddCamera(camera); }
  static void RemoveCamera(Camera& camera) { camera.engine().RemoveCamera(camera); }
  static GameObject& NewObject(Engine& engine, std::string name, bool inScene) {
    return engine.NewObject(std::move(name), inScene);
  }
  // A new template object as the last child of `parent`; see Engine::NewTemplateChild.
  static GameObject& NewTemplateChild(Engine& engine, std::string name, GameObject& parent) {
    return engine.NewTemplateChild(std::move(name), parent);
  }
  static void DeleteTemplateObject(Engine& engine, GameObject& object) {
    engine.DeleteTemplateObject(object);
  }
  // From the backend's PollEvents (application_notices.cpp).
  static void NotifyApplicationPause(Engine& engine, bool paused) {
    engine.NotifyApplicationPause(paused);
  }
  static void NotifyApplicationFocus(Engine& engine, bool hasFocus) {
    engine.NotifyApplicationFocus(hasFocus);
  }
  // For Ref<T> and the scheduler, which look objects up by id.
  static const ObjectTable& Objects(const Engine& engine) { return engine.objects(); }

  // --- Component: whether its Start has run, for the hook lists.
  static bool HasStarted(const Component& component) { return component.started_; }

  // --- Template: the copies Engine::Instantiate makes, and how ReadTemplate
  // tells a scene file (roots found by name) from a one-object file.
  static void NoteCopy(const Template& original, GameObject& copy) { original.NoteCopy(copy); }
  static void FindRootsByName(Template& file) { file.rootsByName_ = true; }

  // --- Scheduler: the awaitables of routine.h and Engine::Frame's phases.
  static void WaitNextFrame(Scheduler& scheduler, RoutineId routine) {
    scheduler.WaitNextFrame(routine);
  }
  static void WaitEndOfFrame(Scheduler& scheduler, RoutineId routine) {
    scheduler.WaitEndOfFrame(routine);
  }
  static void WaitSeconds(Scheduler& scheduler, RoutineId routine, Clock clock, float seconds) {
    scheduler.WaitSeconds(routine, clock, seconds);
  }
  static void ResumeFrameRoutines(Scheduler& scheduler) { scheduler.ResumeFrameRoutines(); }
  static void RunDelayedCalls(Scheduler& scheduler) { scheduler.RunDelayedCalls(); }
  static void ResumeEndOfFrameRoutines(Scheduler& scheduler) {
    scheduler.ResumeEndOfFrameRoutines();
  }

  // --- Input: what the backend saw this frame, in the input phase.
  static void BeginInputFrame(Input& input, InputFrame frame) {
    input.BeginFrame(std::move(frame));
  }
};

}  // namespace ts
