// Primitive meshes: how many vertices and triangles each shape has, that it
// fills its unit size, that its normals are unit long, and that its triangles
// wind counter-clockwise seen from outside.
#include "platform/gl/primitive_meshes.h"

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace ts {
namespace {

struct ShapeCase {
  MeshShape shape;
  std::size_t vertices;
  std::size_t triangles;
  Vec3 min;
  Vec3 max;
};

std::ostream& operator<<(std::ostream& out, const ShapeCase& shape) {
  return out << MeshShapeName(shape.shape);
}

constexpr std::size_t kRound = kRoundSegments;

const ShapeCase kShapes[] = {
    {MeshShape::kBox, 24, 12, Vec3(-0.5f), Vec3(0.5f)},
    // Rings + 1 rows of segments + 1 vertices; the pole rows lose a triangle per segment.
    {MeshShape::kSphere, (kSphereRings + 1) * (kRound + 1), 2 * kSphereRings* kRound - 2 * kRound,
     Vec3(-0.5f), Vec3(0.5f)},
    // The side's two rows and two capping discs (centre plus rim each).
    {MeshShape::kCylinder, 2 * (kRound + 1) + 2 * (kRound + 2), 4 * kRound, Vec3(-0.5f),
     Vec3(0.5f)},
    // The rim, one apex per segment and the base disc.
    {MeshShape::kCone, (kRound + 1) + kRound + (kRound + 2), 2 * kRound, Vec3(-0.5f), Vec3(0.5f)},
    {MeshShape::kPlane, 4, 2, Vec3(-0.5f, 0.0f, -0.5f), Vec3(0.5f, 0.0f, 0.5f)},
    {MeshShape::kTorus, (kRound + 1) * (kTorusTubeSegments + 1), 2 * kRound* kTorusTubeSegments,
     Vec3(-0.5f, -kTorusTubeRadius, -0.5f), Vec3(0.5f, kTorusTubeRadius, 0.5f)},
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
    default:
      return point;  // the convex shapes surround their centre
  }
}

TEST_P(PrimitiveMeshTest, TrianglesWindCounterClockwiseSeenFromOutside) {
  const PrimitiveMesh& mesh = PrimitiveMeshFor(GetParam().shape);
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position;
    const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    const Vec3 face = glm::cross(b - a, c - a);
    ASSERT_GT(glm::length(face), 0.0f) << "triangle " << i / 3 << " has no area";
    EXPECT_GT(glm::dot(face, Outwards(GetParam().shape, (a + b + c) / 3.0f)), 0.0f)
        << "triangle " << i / 3;
    // The vertices' normals agree with the face.
    const Vec3 normals = mesh.vertices[mesh.indices[i]].normal +
                         mesh.vertices[mesh.indices[i + 1]].normal +
                         mesh.vertices[mesh.indices[i + 2]].normal;
    EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << i / 3;
  }
}

TEST_P(PrimitiveMeshTest, IsBuiltOnce) {
  EXPECT_EQ(&PrimitiveMeshFor(GetParam().shape), &PrimitiveMeshFor(GetParam().shape));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                           return std::string(MeshShapeName(info.param.shape));
                         });

}  // namespace
}  // namespace ts
