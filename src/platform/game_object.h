// GameObject: a named node of the scene with a Transform and components.
//
// Objects are made by the Engine (CreateGameObject, Instantiate, scene and
// template loading) and owned by it; game code holds them by reference for the
// length of a call and by Ref<GameObject> across frames.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"

namespace ts {

template <class T>
const ComponentType& TypeOf();
#ifdef TIMESEEK_VALIDATE
class ValidationReport;
#endif

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // "Root/Child/Grandchild", for messages.
  std::string path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Template objects are inert: not in the scene, no hooks run.
  bool isTemplate() const { return !inScene_; }
  bool survivesSceneLoads() const { return survivesSceneLoads_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), TypeOf<T>());
    return added;
  }
  // The first component of type T (or derived from it) that is not destroyed.
  template <class T>
  T* GetComponent() const {
    if constexpr (std::is_final_v<T>) {
      // Nothing derives from T: comparing type descriptions is enough.
      const ComponentType* type = &TypeOf<T>();
      for (const auto& component : components_) {
        if (&component->type() == type && component->alive()) {
          return static_cast<T*>(component.get());
        }
      }
    } else {
      for (const auto& component : components_) {
        if (component->alive()) {
          if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
      }
    }
    return nullptr;
  }
  // This object first, then its children depth first; inactive objects are
  // skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && inScene_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (int i = 0; i < transform_.childCount(); ++i) {
      const GameObject& child = transform_.GetChild(i).gameObject();
      if (T* found = child.template GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && component->alive()) {
        found.push_back(typed);
      }
    }
    return found;
  }
  // By the registered type name; null when absent.
  Component* GetComponent(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

#ifdef TIMESEEK_VALIDATE
  // Its own links: its components name it as their object, its transform and
  // its children's point back at it, and its children are scene objects when
  // it is one. (That each object with a parent is listed by it the engine
  // checks by counting.)
  void CheckInvariants(ValidationReport& report) const;
#endif

 private:
  friend class Engine;

  GameObject(std::string name, bool inScene);
  void Attach(std::unique_ptr<Component> component, const ComponentType& type);

  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool inScene_;
  bool survivesSceneLoads_ = false;
  std::size_t storageIndex_ = 0;
};

}  // namespace ts
