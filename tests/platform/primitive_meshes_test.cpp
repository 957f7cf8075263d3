// Primitive meshes: how many vertices and triangles each shape has, that it
// fills its unit size, that its normals are unit long, that its triangles
// wind counter-clockwise seen from outside, and that the solid ones are closed
// and hold the volume of the shape they stand for.
#include "platform/gl/primitive_meshes.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace ts {
namespace {

struct ShapeCase {
  MeshShape shape;
  std::size_t vertices;
  std::size_t triangles;
  Vec3 min;
  Vec3 max;
  float volume;  // of the smooth shape; 0 for the open plane
};

std::ostream& operator<<(std::ostream& out, const ShapeCase& shape) {
  return out << MeshShapeName(shape.shape);
}

constexpr std::size_t kRound = kRoundSegments;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::size_t kEdgeRows = 2 * kRoundedBoxEdgeSteps + 2;  // across one face of a rounded box

// Volumes of the smooth shapes the meshes stand for.
constexpr float kTorusVolume =
    2.0f * kPi * kPi * (0.5f - kTorusTubeRadius) * kTorusTubeRadius * kTorusTubeRadius;
// The core box, its faces pushed out by the radius, quarter cylinders along
// the 12 edges and a sphere shared by the 8 corners.
constexpr float RoundedBoxVolume() {
  constexpr float core = 1.0f - 2.0f * kRoundedBoxRadius;
  constexpr float r = kRoundedBoxRadius;
  return core * core * core + 6.0f * core * core * r + 3.0f * kPi * core * r * r +
         4.0f / 3.0f * kPi * r * r * r;
}
// A cylinder 0.5 high and two half-ellipsoids 0.25 high, radius 0.5.
constexpr float kCapsuleVolume = kPi * 0.25f * 0.5f + 4.0f / 3.0f * kPi * 0.5f * 0.5f * 0.25f;

const ShapeCase kShapes[] = {
    {MeshShape::kBox, 24, 12, Vec3(-0.5f), Vec3(0.5f), 1.0f},
    // Rings + 1 rows of segments + 1 vertices; the pole rows lose a triangle per segment.
    {MeshShape::kSphere, (kSphereRings + 1) * (kRound + 1), 2 * kSphereRings* kRound - 2 * kRound,
     Vec3(-0.5f), Vec3(0.5f), kPi / 6.0f},
    // The side's two rows and two capping discs (centre plus rim each).
    {MeshShape::kCylinder, 2 * (kRound + 1) + 2 * (kRound + 2), 4 * kRound, Vec3(-0.5f), Vec3(0.5f),
     kPi / 4.0f},
    // The rim, one apex per segment and the base disc.
    {MeshShape::kCone, (kRound + 1) + kRound + (kRound + 2), 2 * kRound, Vec3(-0.5f), Vec3(0.5f),
     kPi / 12.0f},
    {MeshShape::kPlane, 4, 2, Vec3(-0.5f, 0.0f, -0.5f), Vec3(0.5f, 0.0f, 0.5f), 0.0f},
    {MeshShape::kTorus, (kRound + 1) * (kTorusTubeSegments + 1), 2 * kRound* kTorusTubeSegments,
     Vec3(-0.5f, -kTorusTubeRadius, -0.5f), Vec3(0.5f, kTorusTubeRadius, 0.5f), kTorusVolume},
    // Six faces of kEdgeRows x kEdgeRows vertices.
    {MeshShape::kRoundedBox, 6 * kEdgeRows* kEdgeRows, 6 * 2 * (kEdgeRows - 1) * (kEdgeRows - 1),
     Vec3(-0.5f), Vec3(0.5f), RoundedBoxVolume()},
    // Three quads and two triangles, each face with vertices of its own.
    {MeshShape::kWedge, 3 * 4 + 2 * 3, 3 * 2 + 2, Vec3(-0.5f), Vec3(0.5f), 0.5f},
    // Two ends of rings + 1 rows each; the pole rows lose a triangle per segment.
    {MeshShape::kCapsule, 2 * (kCapsuleEndRings + 1) * (kRound + 1), 4 * kCapsuleEndRings* kRound,
     Vec3(-0.5f), Vec3(0.5f), kCapsuleVolume},
    // Half the sphere's rings (the pole row loses a triangle per segment) and
    // the flat disc (one per segment).
    {MeshShape::kHemisphere, (kSphereRings / 2 + 1) * (kRound + 1) + (kRound + 2),
     2 * (kSphereRings / 2) * kRound - kRound + kRound, Vec3(-0.5f, -0.25f, -0.5f),
     Vec3(0.5f, 0.25f, 0.5f), kPi / 12.0f},
};

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshTest, HasTheExpectedVertexAndTriangleCounts) {
  const PrimitiveMesh& mesh = PrimitiveMeshFor(GetParam().shape);
  EXPECT_EQ(mesh.vertices.size(), GetParam().vertices);
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  EXPECT_EQ(mesh.indices.size() / 3, GetParam().triangles);
  for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
}

TEST_P(PrimitiveMeshTest, FillsItsUnitBounds) {
  const PrimitiveMesh& mesh = PrimitiveMeshFor(GetParam().shape);
  Vec3 min(1e9f);
  Vec3 max(-1e9f);
  for (const PrimitiveVertex& vertex : mesh.vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(min[axis], GetParam().min[axis], 1e-5f) << "axis " << axis;
    EXPECT_NEAR(max[axis], GetParam().max[axis], 1e-5f) << "axis " << axis;
  }
}

TEST_P(PrimitiveMeshTest, NormalsAreUnitLong) {
  for (const PrimitiveVertex& vertex : PrimitiveMeshFor(GetParam().shape).vertices) {
    ASSERT_NEAR(glm::length(vertex.normal), 1.0f, 1e-5f);
  }
}

// The direction "outwards" at a point of the surface, found from the shape
// alone (not from the mesh's normals).
Vec3 Outwards(MeshShape shape, Vec3 point) {
  switch (shape) {
    case MeshShape::kPlane:
      return Vec3(0.0f, 1.0f, 0.0f);
    case MeshShape::kTorus: {
      const Vec3 around = glm::normalize(Vec3(point.x, 0.0f, point.z));
      return point - around * (0.5f - kTorusTubeRadius);
    }
    case MeshShape::kWedge:
      return point - Vec3(0.0f, -1.0f / 6.0f, -1.0f / 6.0f);  // its slope passes the origin
    default:
      return point;  // the convex shapes surround their centre
  }
}

void ExpectWindsOutwards(MeshShape shape, const PrimitiveMesh& mesh) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position;
    const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    const Vec3 face = glm::cross(b - a, c - a);
    ASSERT_GT(glm::length(face), 0.0f) << "triangle " << i / 3 << " has no area";
    EXPECT_GT(glm::dot(face, Outwards(shape, (a + b + c) / 3.0f)), 0.0f) << "triangle " << i / 3;
    // The vertices' normals agree with the face.
    const Vec3 normals = mesh.vertices[mesh.indices[i]].normal +
                         mesh.vertices[mesh.indices[i + 1]].normal +
                         mesh.vertices[mesh.indices[i + 2]].normal;
    EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << i / 3;
  }
}

TEST_P(PrimitiveMeshTest, TrianglesWindCounterClockwiseSeenFromOutside) {
  ExpectWindsOutwards(GetParam().shape, PrimitiveMeshFor(GetParam().shape));
}

// Closed: with vertices at one place taken as one, every edge is shared by
// exactly two triangles that run along it in opposite directions.
class SolidMeshTest : public PrimitiveMeshTest {};

void ExpectClosed(const PrimitiveMesh& mesh) {
  std::map<std::array<long, 3>, std::uint32_t> places;
  std::vector<std::uint32_t> placeOf;
  for (const PrimitiveVertex& vertex : mesh.vertices) {
    const std::array<long, 3> key{std::lround(vertex.position.x * 1e4f),
                                  std::lround(vertex.position.y * 1e4f),
                                  std::lround(vertex.position.z * 1e4f)};
    placeOf.push_back(places.emplace(key, static_cast<std::uint32_t>(places.size())).first->second);
  }
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      ++edges[{placeOf[mesh.indices[i + k]], placeOf[mesh.indices[i + (k + 1) % 3]]}];
    }
  }
  for (const auto& [edge, count] : edges) {
    EXPECT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second << " runs one way twice";
    EXPECT_TRUE(edges.contains({edge.second, edge.first}))
        << "edge " << edge.first << "-" << edge.second << " borders a hole";
  }
}

TEST_P(SolidMeshTest, IsClosed) {
  ExpectClosed(PrimitiveMeshFor(GetParam().shape));
}

// The signed volume (divergence theorem) is positive only for a surface
// that faces outwards, and near the smooth shape's only if nothing is missing.
TEST_P(SolidMeshTest, HoldsTheShapesVolume) {
  const PrimitiveMesh& mesh = PrimitiveMeshFor(GetParam().shape);
  double volume = 0.0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position;
    const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    volume += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  // Flat facets lie inside the smooth surface: a few per cent less.
  EXPECT_LE(volume, GetParam().volume * 1.0001);
  EXPECT_GE(volume, GetParam().volume * 0.96);
}

TEST_P(PrimitiveMeshTest, IsBuiltOnce) {
  EXPECT_EQ(&PrimitiveMeshFor(GetParam().shape), &PrimitiveMeshFor(GetParam().shape));
}

std::string ShapeName(const ::testing::TestParamInfo<ShapeCase>& info) {
  return std::string(MeshShapeName(info.param.shape));
}

std::vector<ShapeCase> SolidShapes() {
  std::vector<ShapeCase> solids;
  for (const ShapeCase& shape : kShapes) {
    if (shape.volume > 0.0f) solids.push_back(shape);
  }
  return solids;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest, ::testing::ValuesIn(kShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, SolidMeshTest, ::testing::ValuesIn(SolidShapes()), ShapeName);

// The coarser levels the renderer draws small shapes with are as sound as the
// full one: closed, wound outwards, and within the unit bounds.
TEST_P(SolidMeshTest, EveryDetailLevelIsClosedAndWindsOutwards) {
  for (std::size_t level = 1; level < kMeshDetailLevels; ++level) {
    SCOPED_TRACE("detail level " + std::to_string(level));
    const PrimitiveMesh& mesh = PrimitiveMeshFor(GetParam().shape, level);
    EXPECT_LT(mesh.indices.size(),
              PrimitiveMeshFor(GetParam().shape, level - 1).indices.size() + 1);
    ExpectClosed(mesh);
    ExpectWindsOutwards(GetParam().shape, mesh);
    for (const PrimitiveVertex& vertex : mesh.vertices) {
      ASSERT_LE(glm::length(glm::max(glm::abs(vertex.position) - Vec3(0.5f), Vec3(0.0f))), 1e-5f);
    }
  }
}

struct DetailCase {
  float radiusPixels;
  std::size_t level;
};

// Larger on the screen, finer: the full level from where even 16 segments
// would stray more than half a pixel from the circle.
TEST(MeshDetailLevel, FollowsTheRadiusOnTheScreen) {
  const DetailCase cases[] = {{0.0f, 4},  {3.0f, 4},  {4.0f, 3},  {6.0f, 3},  {7.0f, 2},
                              {14.0f, 2}, {15.0f, 1}, {25.0f, 1}, {27.0f, 0}, {500.0f, 0}};
  for (const DetailCase& c : cases) {
    EXPECT_EQ(MeshDetailLevelFor(c.radiusPixels), c.level) << "radius " << c.radiusPixels;
  }
}

TEST(MeshDetailLevel, TheChosenLevelStraysAtMostHalfAPixelOrIsTheFullOne) {
  for (float radius = 0.5f; radius < 100.0f; radius *= 1.1f) {
    const std::size_t level = MeshDetailLevelFor(radius);
    if (level == 0) continue;
    const float sides = static_cast<float>(kMeshDetails[level].roundSegments);
    EXPECT_LE(radius * (1.0f - std::cos(kPi / sides)), 0.5f) << "radius " << radius;
  }
}

}  // namespace
}  // namespace ts
