#include "platform/game_object.h"

#include "platform/engine.h"

namespace ts {

GameObject::GameObject(std::string name, bool inScene)
    : name_(std::move(name)), transform_(*this), inScene_(inScene) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
  std::string result = name_;
  for (const Transform* p = transform_.parent_; p != nullptr; p = p->parent_) {
    result = p->gameObject().name_ + "/" + result;
  }
  return result;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (inScene_ && registered()) engine().RefreshActive(*this);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  for (const auto& component : components_) {
    if (component->alive() && component->type().name == typeName) return component.get();
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
  engine().Attach(*this, std::move(component), type);
}

}  // namespace ts
