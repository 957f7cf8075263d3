// ShapeSignature: what a placed object looks like to a player scanning the
// scene for it, colour aside: the meshes of the object and its parts, and its
// size. Two objects look alike when their meshes are the same and neither is
// more than kLookAlikeSizeRatio times the other's size: a red cat and a grey
// cat look alike, a cat and a crate, or a cat and a lion of cat parts, do not.
// Objects placed from one kit share its parts, so they look alike by their
// meshes without the kit's name.
#pragma once

#include <vector>

#include "platform/mesh_renderer.h"

namespace ts {

class GameObject;

inline constexpr float kLookAlikeSizeRatio = 1.5f;

struct ShapeSignature {
  std::vector<MeshShape> meshes;  // sorted; one entry per drawn part
  float size = 0.0f;              // the largest side of the world box the parts fill
};

ShapeSignature SignatureOf(const GameObject& object);
bool LookAlike(const ShapeSignature& a, const ShapeSignature& b);

}  // namespace ts
