#include "platform/game_object.h"

#include "platform/engine.h"
#include "platform/engine_internal.h"

namespace ts {

GameObject::GameObject(std::string name, bool inScene)
    : name_(std::move(name)), transform_(*this), inScene_(inScene) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
  // Filled from the end, so that a deep object's path costs its length and
  // not its length times its depth.
  std::size_t length = name_.size();
  for (const Transform* p = transform_.parent(); p != nullptr; p = p->parent()) {
    length += p->gameObject().name_.size() + 1;
  }
  std::string result(length, '/');
  std::size_t end = length;
  for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
    const std::string& name = t->gameObject().name_;
    end -= name.size();
    result.replace(end, name.size(), name);
    if (end > 0) --end;  // the slash before it stays
  }
  return result;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (inScene_ && registered()) EngineAccess::RefreshActive(*this);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  for (const auto& component : components_) {
    if (component->alive() && component->type().name == typeName) return component.get();
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
  EngineAccess::Attach(*this, std::move(component), type);
}

}  // namespace ts
