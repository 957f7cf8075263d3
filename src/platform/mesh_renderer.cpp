/*
 * Maps mesh shapes to file names and back. Both lookups and the error text walk the single table
 * kShapeNames, so they agree; a new shape needs a row there and a higher kMeshShapeCount.
 */
#include "platform/mesh_renderer.h"

#include <array>
#include <string>
#include <utility>

namespace ts {
namespace {

constexpr std::array<std::pair<MeshShape, std::string_view>, kMeshShapeCount> kShapeNames{{
    {MeshShape::kBox, "box"},
    {MeshShape::kSphere, "sphere"},
    {MeshShape::kCylinder, "cylinder"},
    {MeshShape::kCone, "cone"},
    {MeshShape::kPlane, "plane"},
    {MeshShape::kTorus, "torus"},
    {MeshShape::kRoundedBox, "roundedBox"},
    {MeshShape::kWedge, "wedge"},
    {MeshShape::kCapsule, "capsule"},
    {MeshShape::kHemisphere, "hemisphere"},
}};

}  // namespace

std::string_view MeshShapeName(MeshShape shape) {
  for (const auto& [known, name] : kShapeNames) {
    if (known == shape) return name;
  }
  // Reached only for a value with no row in the table, such as an integer cast to the enum.
  return "box";
}

std::optional<MeshShape> MeshShapeFromName(std::string_view name) {
  for (const auto& [shape, known] : kShapeNames) {
    if (known == name) return shape;
  }
  return std::nullopt;
}

void FieldCodec<MeshShape>::Read(const nlohmann::json& value, MeshShape& out,
                                 const LoadContext& context) {
  std::string name;
  FieldCodec<std::string>::Read(value, name, context);
  const std::optional<MeshShape> shape = MeshShapeFromName(name);
  if (!shape) {
    std::string known;
    for (const auto& [unused, shapeName] : kShapeNames) {
      // The separator goes in only after a first name, giving "box, sphere, ...".
      known += known.empty() ? "" : ", ";
      known += shapeName;
    }
    throw FieldError("unknown mesh '" + name + "' (the meshes are " + known + ")");
  }
  // Assigned only after a successful lookup, so an unknown name leaves out untouched.
  out = *shape;
}

}  // namespace ts
