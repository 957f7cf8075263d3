// Component: behaviour attached to a game object, driven by the engine's hooks.
//
// Hooks (all optional; the engine only calls the ones a type overrides):
//   Awake        once, when the component first becomes part of an active scene object
//   OnEnable     each time it becomes active and enabled
//   Start        once, before its first Update (or FixedUpdate)
//   FixedUpdate  every fixed step (0.02 s of game time)
//   Update       every frame
//   LateUpdate   every frame, after the routines and delayed calls of the frame
//   OnPreCull, OnPreRender, OnPostRender   while the camera on the same object renders
//   OnDisable    each time it stops being active and enabled
//   OnDestroy    once, at the end of the frame in which it (or its object) was destroyed
//   OnApplicationPause(paused), OnApplicationFocus(hasFocus)
// A type may declare `static constexpr int kExecutionOrder` (default 0): lower
// orders run their hooks first. `static constexpr std::string_view kTypeName`
// names it in scene files, and `static void Reflect(TypeBuilder<T>&)` lists the
// fields that scene files may set and the operations that UI controls may call.
#pragma once

#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/routine.h"

namespace ts {

class GameObject;
class Transform;
struct ComponentType;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const ComponentType& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  bool isActiveAndEnabled() const { return activeAndEnabled_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnPreCull() {}
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}

  // Runs the routine's first step now, inside this call; later steps run on
  // the main loop until the routine ends, is stopped or this component is destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines();

  // Calls the named operation (see Reflect) after `seconds` of game time.
  void Invoke(std::string_view operation, float seconds);
  void CancelInvoke();

 protected:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

 private:
  friend class Engine;
  friend class EngineAccess;

  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool activeAndEnabled_ = false;
};

}  // namespace ts
