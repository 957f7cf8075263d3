// MeshRenderer: which built-in shape an object shows, in which colour, and
// whether it casts shadows. The shared renderer (gl/scene_renderer.h) reads
// these fields when the desktop or the page draws a camera; headless draws none.
//
// In files the shape is a name: {"type": "MeshRenderer", "mesh": "torus",
// "color": [1, 0.5, 0, 1], "castShadows": false}. A name that is not one of the
// shapes below is a reader error.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/field_codec.h"
#include "platform/math.h"

namespace ts {

enum class MeshShape {
  kBox,
  kSphere,
  kCylinder,
  kCone,
  kPlane,
  kTorus,
  kRoundedBox,
  kWedge,
  kCapsule,
  kHemisphere,
};
inline constexpr std::size_t kMeshShapeCount = 10;

// "box", "sphere", "cylinder", "cone", "plane", "torus", "roundedBox",
// "wedge", "capsule", "hemisphere".
std::string_view MeshShapeName(MeshShape shape);
std::optional<MeshShape> MeshShapeFromName(std::string_view name);

template <>
struct FieldCodec<MeshShape> {
  static constexpr bool kHasRefs = false;
  static void Read(const nlohmann::json& value, MeshShape& out, const LoadContext& context);
};

class MeshRenderer final : public Component {
 public:
  static constexpr std::string_view kTypeName = "MeshRenderer";

  MeshShape mesh = MeshShape::kBox;
  Vec4 color{1.0f};  // RGBA, each 0..1
  // RGB added to the lit colour whatever the light and shadow: a lamp or a
  // window that glows at night.
  Vec3 emission{0.0f};
  bool castShadows = true;

  static void Reflect(TypeBuilder<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::mesh)
        .Field("color", &MeshRenderer::color)
        .Field("emission", &MeshRenderer::emission)
        .Field("castShadows", &MeshRenderer::castShadows);
  }
};

}  // namespace ts
