// Transform: the pose of a game object in its parent's space, and the
// hierarchy of parents and children. World values are derived on demand.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math.h"

namespace ts {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) { localPosition_ = position; }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat rotation) { localRotation_ = glm::normalize(rotation); }
  Vec3 localEulerAngles() const { return EulerDegreesFromQuat(localRotation_); }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation_ = QuatFromEulerDegrees(degrees); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) { localScale_ = scale; }

  Vec3 position() const;
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(Quat rotation);
  Vec3 eulerAngles() const { return EulerDegreesFromQuat(rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEulerDegrees(degrees)); }
  Vec3 lossyScale() const;

  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

  Mat4 localMatrix() const;
  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vec3 TransformPoint(Vec3 point) const { return Vec3(localToWorldMatrix() * Vec4(point, 1)); }
  Vec3 InverseTransformPoint(Vec3 point) const {
    return Vec3(worldToLocalMatrix() * Vec4(point, 1));
  }

  // Moves along the transform's own axes: translation is turned by the world rotation.
  void Translate(Vec3 translation) { SetPosition(position() + rotation() * translation); }

  Transform* parent() const { return parent_; }
  // Keeps the world pose when worldPositionStays, else keeps the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws std::out_of_range naming the object for an index it does not have.
  Transform& GetChild(int index) const;
  // The first direct child whose object is named `name`, or null.
  GameObject* FindChild(std::string_view name) const;
  int GetSiblingIndex() const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class Engine;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;  // owned by the children's GameObjects' owners
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = kIdentityRotation;
  Vec3 localScale_{1.0f};
};

}  // namespace ts
