/*
 * Reduces an object to its sorted list of meshes and its largest side, and compares two such
 * signatures. Positions and scales are read in the world as they stand at the call, so an object
 * that the timeline changes can measure differently at another moment.
 */
#include "app/shape_signature.h"

#include <algorithm>
#include <limits>

#include "platform/game_object.h"

namespace ts {
namespace {

// Starts inside out, so the first part collected sets both corners.
struct Box {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{std::numeric_limits<float>::lowest()};
};

void Collect(const Transform& transform, ShapeSignature& signature, Box& box) {
  if (const auto* renderer = transform.gameObject().GetComponent<MeshRenderer>()) {
    signature.meshes.push_back(renderer->mesh);
    // Every built-in mesh fits a unit cube around its object's position;
    // rotations are left out, which is near enough to tell sizes apart.
    const Vec3 half = glm::abs(transform.lossyScale()) * 0.5f;
    box.low = glm::min(box.low, transform.position() - half);
    box.high = glm::max(box.high, transform.position() + half);
  }
  for (int i = 0; i < transform.childCount(); ++i) Collect(transform.GetChild(i), signature, box);
}

}  // namespace

ShapeSignature SignatureOf(const GameObject& object) {
  ShapeSignature signature;
  Box box;
  Collect(object.transform(), signature, box);
  // Sorted so that the order of the parts in the tree makes no difference to the comparison.
  std::sort(signature.meshes.begin(), signature.meshes.end());
  // Without a mesh the box is still inside out, and the size stays 0.
  if (!signature.meshes.empty()) {
    const Vec3 sides = box.high - box.low;
    signature.size = std::max({sides.x, sides.y, sides.z});
  }
  return signature;
}

bool LookAlike(const ShapeSignature& a, const ShapeSignature& b) {
  if (a.meshes.empty() || a.meshes != b.meshes) return false;
  const float smaller = std::min(a.size, b.size);
  const float larger = std::max(a.size, b.size);
  // Sizes 1 and 1.5 still look alike, 1 and 1.6 do not. The order of the two objects does not
  // matter.
  return smaller > 0.0f && larger <= smaller * kLookAlikeSizeRatio;
}

}  // namespace ts
