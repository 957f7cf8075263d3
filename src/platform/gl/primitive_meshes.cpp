#include "platform/gl/primitive_meshes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace ts {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

std::uint32_t AddVertex(PrimitiveMesh& mesh, Vec3 position, Vec3 normal) {
  mesh.vertices.push_back({position, glm::normalize(normal)});
  return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// Adds the triangle unless it has no area, turned so that it winds
// counter-clockwise seen from where its vertices' normals point.
void AddTriangle(PrimitiveMesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const PrimitiveVertex& va = mesh.vertices[a];
  const PrimitiveVertex& vb = mesh.vertices[b];
  const PrimitiveVertex& vc = mesh.vertices[c];
  const Vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
  if (glm::dot(face, face) < 1e-14f) return;
  if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(PrimitiveMesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
             std::uint32_t d) {
  AddTriangle(mesh, a, b, c);
  AddTriangle(mesh, a, c, d);
}

// The point at `angle` on the circle of `radius` around the y axis at height y.
Vec3 OnCircle(float angle, float radius, float y) {
  return Vec3(std::cos(angle) * radius, y, std::sin(angle) * radius);
}

float SegmentAngle(int segment, int segments) {
  return kTwoPi * static_cast<float>(segment) / static_cast<float>(segments);
}

// A flat disc of radius 0.5 at height y facing `normalY` (+1 or -1).
void AddDisc(PrimitiveMesh& mesh, float y, float normalY, const MeshDetail& detail) {
  const int segments = detail.roundSegments;
  const Vec3 normal(0.0f, normalY, 0.0f);
  const std::uint32_t centre = AddVertex(mesh, Vec3(0.0f, y, 0.0f), normal);
  const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int i = 0; i <= segments; ++i)
    AddVertex(mesh, OnCircle(SegmentAngle(i, segments), 0.5f, y), normal);
  for (int i = 0; i < segments; ++i) {
    AddTriangle(mesh, centre, first + static_cast<std::uint32_t>(i),
                first + static_cast<std::uint32_t>(i + 1));
  }
}

// The six faces of the unit cube: each face's normal and two axes spanning it.
const std::array<std::array<Vec3, 3>, 6> kCubeFaces{{
    {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)},
    {Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)},
    {Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)},
    {Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)},
    {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0)},
    {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, 1, 0)},
}};

PrimitiveMesh Box() {
  PrimitiveMesh mesh;
  for (const auto& [normal, u, v] : kCubeFaces) {
    const Vec3 centre = normal * 0.5f;
    const std::uint32_t a = AddVertex(mesh, centre - u * 0.5f - v * 0.5f, normal);
    const std::uint32_t b = AddVertex(mesh, centre + u * 0.5f - v * 0.5f, normal);
    const std::uint32_t c = AddVertex(mesh, centre + u * 0.5f + v * 0.5f, normal);
    const std::uint32_t d = AddVertex(mesh, centre - u * 0.5f + v * 0.5f, normal);
    AddQuad(mesh, a, b, c, d);
  }
  return mesh;
}

PrimitiveMesh Sphere(const MeshDetail& detail) {
  PrimitiveMesh mesh;
  const int segments = detail.roundSegments;
  const int rings = detail.sphereRings;
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar =
        std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
    for (int i = 0; i <= segments; ++i) {
      const Vec3 direction = OnCircle(SegmentAngle(i, segments), std::sin(polar), std::cos(polar));
      AddVertex(mesh, direction * 0.5f, direction);
    }
  }
  for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(rings); ++ring) {
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
      const std::uint32_t a = ring * columns + i;
      const std::uint32_t below = a + columns;
      AddQuad(mesh, a, a + 1, below + 1, below);  // degenerate halves at the poles drop out
    }
  }
  return mesh;
}

PrimitiveMesh Cylinder(const MeshDetail& detail) {
  PrimitiveMesh mesh;
  const int segments = detail.roundSegments;
  for (int i = 0; i <= segments; ++i) {
    const Vec3 normal = OnCircle(SegmentAngle(i, segments), 1.0f, 0.0f);
    AddVertex(mesh, OnCircle(SegmentAngle(i, segments), 0.5f, -0.5f), normal);
    AddVertex(mesh, OnCircle(SegmentAngle(i, segments), 0.5f, 0.5f), normal);
  }
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
    AddQuad(mesh, 2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2);
  }
  AddDisc(mesh, 0.5f, 1.0f, detail);
  AddDisc(mesh, -0.5f, -1.0f, detail);
  return mesh;
}

PrimitiveMesh Cone(const MeshDetail& detail) {
  PrimitiveMesh mesh;
  const int segments = detail.roundSegments;
  // The side's normal leans up by the slope: radius 0.5 over height 1.
  auto sideNormal = [](float angle) { return OnCircle(angle, 1.0f, 0.5f); };
  for (int i = 0; i <= segments; ++i) {
    AddVertex(mesh, OnCircle(SegmentAngle(i, segments), 0.5f, -0.5f),
              sideNormal(SegmentAngle(i, segments)));
  }
  // One apex per segment, with the normal halfway between its edges.
  for (int i = 0; i < segments; ++i) {
    const float middle = (SegmentAngle(i, segments) + SegmentAngle(i + 1, segments)) * 0.5f;
    const std::uint32_t apex = AddVertex(mesh, Vec3(0.0f, 0.5f, 0.0f), sideNormal(middle));
    AddTriangle(mesh, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1), apex);
  }
  AddDisc(mesh, -0.5f, -1.0f, detail);
  return mesh;
}

PrimitiveMesh Plane() {
  PrimitiveMesh mesh;
  const Vec3 up(0.0f, 1.0f, 0.0f);
  const std::uint32_t a = AddVertex(mesh, Vec3(-0.5f, 0.0f, -0.5f), up);
  const std::uint32_t b = AddVertex(mesh, Vec3(0.5f, 0.0f, -0.5f), up);
  const std::uint32_t c = AddVertex(mesh, Vec3(0.5f, 0.0f, 0.5f), up);
  const std::uint32_t d = AddVertex(mesh, Vec3(-0.5f, 0.0f, 0.5f), up);
  AddQuad(mesh, a, b, c, d);
  return mesh;
}

PrimitiveMesh Torus(const MeshDetail& detail) {
  PrimitiveMesh mesh;
  const int segments = detail.roundSegments;
  const int tubeSegments = detail.torusTubeSegments;
  const float ringRadius = 0.5f - kTorusTubeRadius;  // to the tube's centre line
  const auto columns = static_cast<std::uint32_t>(tubeSegments + 1);
  for (int i = 0; i <= segments; ++i) {
    const float around = SegmentAngle(i, segments);
    const Vec3 outward = OnCircle(around, 1.0f, 0.0f);
    for (int j = 0; j <= tubeSegments; ++j) {
      const float tube = SegmentAngle(j, tubeSegments);
      const Vec3 normal = outward * std::cos(tube) + Vec3(0.0f, std::sin(tube), 0.0f);
      AddVertex(mesh, outward * ringRadius + normal * kTorusTubeRadius, normal);
    }
  }
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(tubeSegments); ++j) {
      const std::uint32_t a = i * columns + j;
      AddQuad(mesh, a, a + 1, a + columns + 1, a + columns);
    }
  }
  return mesh;
}

PrimitiveMesh RoundedBox(const MeshDetail& detail) {
  PrimitiveMesh mesh;
  const int steps = detail.roundedBoxEdgeSteps;
  constexpr float kFlat = 0.5f - kRoundedBoxRadius;  // half the size of each face's flat middle
  // Coordinates across a face, from -0.5 to 0.5: beyond the flat middle they
  // step at equal angles of the rounded edge, so that the arc is even. Each
  // face takes the half of an edge's quarter circle next to it (45 degrees),
  // and the faces' rims meet exactly.
  std::vector<float> across;
  for (int step = -steps; step <= steps; ++step) {
    const float angle = std::numbers::pi_v<float> / 4.0f * static_cast<float>(std::abs(step)) /
                        static_cast<float>(steps);
    const float offset = kFlat + kRoundedBoxRadius * std::tan(angle);
    if (step < 0) across.push_back(-offset);
    if (step == 0) across.insert(across.end(), {-kFlat, kFlat});
    if (step > 0) across.push_back(offset);
  }
  const auto n = static_cast<std::uint32_t>(across.size());
  for (const auto& [normal, u, v] : kCubeFaces) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (float a : across) {
      for (float b : across) {
        // A point of the plain box, pulled onto the rounded surface around
        // the nearest point of the box shrunk by the radius.
        const Vec3 onBox = normal * 0.5f + u * a + v * b;
        const Vec3 core = glm::clamp(onBox, Vec3(-kFlat), Vec3(kFlat));
        const Vec3 out = glm::normalize(onBox - core);
        AddVertex(mesh, core + out * kRoundedBoxRadius, out);
      }
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
      for (std::uint32_t j = 0; j + 1 < n; ++j) {
        const std::uint32_t a = first + i * n + j;
        AddQuad(mesh, a, a + n, a + n + 1, a + 1);
      }
    }
  }
  return mesh;
}

PrimitiveMesh Wedge() {
  PrimitiveMesh mesh;
  const Vec3 slope(0.0f, 1.0f, 1.0f);
  auto face = [&mesh](std::initializer_list<Vec3> corners, Vec3 normal) {
    std::vector<std::uint32_t> at;
    for (Vec3 corner : corners) at.push_back(AddVertex(mesh, corner, normal));
    if (at.size() == 3) {
      AddTriangle(mesh, at[0], at[1], at[2]);
    } else {
      AddQuad(mesh, at[0], at[1], at[2], at[3]);
    }
  };
  face({Vec3(-0.5f, -0.5f, -0.5f), Vec3(0.5f, -0.5f, -0.5f), Vec3(0.5f, -0.5f, 0.5f),
        Vec3(-0.5f, -0.5f, 0.5f)},
       Vec3(0.0f, -1.0f, 0.0f));
  face({Vec3(-0.5f, -0.5f, -0.5f), Vec3(0.5f, -0.5f, -0.5f), Vec3(0.5f, 0.5f, -0.5f),
        Vec3(-0.5f, 0.5f, -0.5f)},
       Vec3(0.0f, 0.0f, -1.0f));
  face({Vec3(-0.5f, 0.5f, -0.5f), Vec3(0.5f, 0.5f, -0.5f), Vec3(0.5f, -0.5f, 0.5f),
        Vec3(-0.5f, -0.5f, 0.5f)},
       slope);
  for (float x : {-0.5f, 0.5f}) {
    face({Vec3(x, -0.5f, -0.5f), Vec3(x, -0.5f, 0.5f), Vec3(x, 0.5f, -0.5f)}, Vec3(x, 0.0f, 0.0f));
  }
  return mesh;
}

// One row of a surface turned around the y axis: its radius and height, and
// the radial and upward parts of its normal.
struct LatheRow {
  float radius;
  float y;
  float normalRadial;
  float normalY;
};

// The surface through `rows`, from top to bottom, closed around the axis.
// Quads that meet the axis lose their empty half.
void AddLathe(PrimitiveMesh& mesh, const std::vector<LatheRow>& rows, int segments) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (const LatheRow& row : rows) {
    for (int i = 0; i <= segments; ++i) {
      AddVertex(mesh, OnCircle(SegmentAngle(i, segments), row.radius, row.y),
                OnCircle(SegmentAngle(i, segments), row.normalRadial, row.normalY));
    }
  }
  for (std::uint32_t row = 0; row + 1 < rows.size(); ++row) {
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
      const std::uint32_t a = first + row * columns + i;
      AddQuad(mesh, a, a + 1, a + columns + 1, a + columns);
    }
  }
}

// Rows of a quarter ellipse around the y axis, radius 0.5 across and `height`
// up (or down, when negative) from `baseY`, from the pole to the widest row
// when `fromPole`, else the other way.
void AddEllipseRows(std::vector<LatheRow>& rows, float baseY, float height, int steps,
                    bool fromPole) {
  for (int step = 0; step <= steps; ++step) {
    const int k = fromPole ? step : steps - step;
    const float polar =
        std::numbers::pi_v<float> / 2.0f * static_cast<float>(k) / static_cast<float>(steps);
    const float across = std::sin(polar);
    const float along = std::cos(polar);
    // The gradient of (r / 0.5)^2 + ((y - baseY) / height)^2; a negative
    // height turns it downwards with the rows.
    rows.push_back({0.5f * across, baseY + height * along, across / 0.5f, along / height});
  }
}

PrimitiveMesh Capsule(const MeshDetail& detail) {
  PrimitiveMesh mesh;
  std::vector<LatheRow> rows;
  AddEllipseRows(rows, 0.25f, 0.25f, detail.capsuleEndRings, true);
  AddEllipseRows(rows, -0.25f, -0.25f, detail.capsuleEndRings, false);
  AddLathe(mesh, rows, detail.roundSegments);
  return mesh;
}

PrimitiveMesh Hemisphere(const MeshDetail& detail) {
  PrimitiveMesh mesh;
  std::vector<LatheRow> rows;
  AddEllipseRows(rows, -0.25f, 0.5f, detail.sphereRings / 2, true);
  AddLathe(mesh, rows, detail.roundSegments);
  AddDisc(mesh, -0.25f, -1.0f, detail);
  return mesh;
}

}  // namespace

std::size_t MeshDetailLevelFor(float radiusPixels) {
  // The largest radius each level serves, worked out once: the renderer asks
  // for every round shape of every frame.
  static const std::array<float, kMeshDetailLevels> kLargestRadius = [] {
    constexpr float kMostStrayPixels = 0.5f;
    std::array<float, kMeshDetailLevels> largest{};
    for (std::size_t level = 0; level < kMeshDetailLevels; ++level) {
      const float sides = static_cast<float>(kMeshDetails[level].roundSegments);
      largest[level] = kMostStrayPixels / (1.0f - std::cos(std::numbers::pi_v<float> / sides));
    }
    return largest;
  }();
  for (std::size_t level = kMeshDetailLevels - 1; level > 0; --level) {
    if (radiusPixels <= kLargestRadius[level]) return level;
  }
  return 0;
}

PrimitiveMesh BuildPrimitiveMesh(MeshShape shape, const MeshDetail& detail) {
  switch (shape) {
    case MeshShape::kBox:
      return Box();
    case MeshShape::kSphere:
      return Sphere(detail);
    case MeshShape::kCylinder:
      return Cylinder(detail);
    case MeshShape::kCone:
      return Cone(detail);
    case MeshShape::kPlane:
      return Plane();
    case MeshShape::kTorus:
      return Torus(detail);
    case MeshShape::kRoundedBox:
      return RoundedBox(detail);
    case MeshShape::kWedge:
      return Wedge();
    case MeshShape::kCapsule:
      return Capsule(detail);
    case MeshShape::kHemisphere:
      return Hemisphere(detail);
  }
  return Box();
}

const PrimitiveMesh& PrimitiveMeshFor(MeshShape shape, std::size_t detailLevel) {
  using Shapes = std::array<PrimitiveMesh, kMeshShapeCount>;
  static const std::array<Shapes, kMeshDetailLevels> meshes = [] {
    std::array<Shapes, kMeshDetailLevels> built;
    for (std::size_t level = 0; level < built.size(); ++level) {
      for (std::size_t i = 0; i < kMeshShapeCount; ++i) {
        built[level][i] = BuildPrimitiveMesh(static_cast<MeshShape>(i), kMeshDetails[level]);
      }
    }
    return built;
  }();
  return meshes.at(detailLevel).at(static_cast<std::size_t>(shape));
}

}  // namespace ts
