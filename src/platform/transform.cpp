/*
 * Derives world poses from local ones by walking the parent chain, and turns world values given to
 * the setters back into the parent's space before storing them. Nothing is cached, so a change to
 * an ancestor shows in the next read. Changes of parent are handed to the engine.
 */
#include "platform/transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine.h"
#include "platform/engine_internal.h"

namespace ts {

Mat4 Transform::localMatrix() const {
  Mat4 m = glm::mat4_cast(localRotation_);
  // Scaling the rotation's columns gives rotation times scale, so a point is scaled first, then
  // turned, then moved.
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = Vec4(localPosition_, 1.0f);
  return m;
}

Mat4 Transform::localToWorldMatrix() const {
  Mat4 m = localMatrix();
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  if (parent_ == nullptr) return localPosition_;
  return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vec3 position) {
  localPosition_ = parent_ == nullptr ? position : parent_->InverseTransformPoint(position);
}

Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quat rotation) {
  const Quat world = glm::normalize(rotation);
  // World rotation is parent times local, so the parent's inverse goes on the left.
  localRotation_ = parent_ == nullptr ? world : glm::normalize(glm::inverse(parent_->rotation()) * world);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  // The product ignores rotations: under a parent scaled (2, 1, 1), a child turned 90 degrees
  // about z reports 2 on x, though its y axis is the one stretched.
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  EngineAccess::Reparent(*owner_, parent, worldPositionStays);
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range("'" + owner_->name() + "' has no child " + std::to_string(index) +
                            " (it has " + std::to_string(childCount()) + ")");
  }
  return *children_[static_cast<std::size_t>(index)];
}

GameObject* Transform::FindChild(std::string_view name) const {
  for (Transform* child : children_) {
    if (child->gameObject().name() == name) return &child->gameObject();
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return owner_->engine().RootIndexOf(*owner_);
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at this transform, so it counts as a child of itself.
  for (const Transform* p = this; p != nullptr; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

}  // namespace ts
