// Unit meshes of the MeshRenderer shapes, as positions and normals in the
// object's own space, for a renderer to upload once. No graphics calls here.
//
//   box       1 x 1 x 1, centred on the origin
//   sphere    diameter 1, centred
//   cylinder  height 1 along y, diameter 1, centred
//   cone      height 1 along y (apex up), base diameter 1, centred
//   plane     1 x 1 in the xz plane, facing +y
//   torus     outer diameter 1 around the y axis, tube radius kTorusTubeRadius
//   roundedBox  1 x 1 x 1 with edges and corners rounded by kRoundedBoxRadius
//   wedge     a ramp in the 1 x 1 x 1 box: full bottom (-y) and back (-z)
//             faces, the slope from the back's top edge down to the front's
//             bottom edge, triangular ends at x = +-0.5
//   capsule   height 1 along y, diameter 1, centred: a side of height 0.5
//             between two half-ellipsoid ends 0.25 high, so scale (d, 2d, d)
//             makes the ends round
//   hemisphere  diameter 1, the flat face down at y = -0.25 and the dome up
//             to y = 0.25 (a true half sphere, centred on its bounds)
//
// Triangles are indexed; each one winds counter-clockwise when seen from the
// side its normals point to (cross(b - a, c - a) points outwards, computed
// with the plain cross product). Round shapes share kRoundSegments around
// their axis.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/mesh_renderer.h"

namespace ts {

struct PrimitiveVertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f};
};

struct PrimitiveMesh {
  std::vector<PrimitiveVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

inline constexpr int kRoundSegments = 24;  // around the axis of round shapes
inline constexpr int kSphereRings = 12;    // from pole to pole
inline constexpr int kTorusTubeSegments = 16;
inline constexpr float kTorusTubeRadius = 0.15f;
inline constexpr float kRoundedBoxRadius = 0.15f;
inline constexpr int kRoundedBoxEdgeSteps = 3;  // per face, over the half of an edge's arc it owns
inline constexpr int kCapsuleEndRings = 6;      // from a pole to the side

// How finely the round shapes are divided. kFullDetail makes the shapes as
// described above; the coarser levels are for shapes that cover so few
// pixels that the full division would not show (see MeshDetailLevelFor).
struct MeshDetail {
  int roundSegments;
  int sphereRings;  // even: a hemisphere takes half of them
  int torusTubeSegments;
  int roundedBoxEdgeSteps;
  int capsuleEndRings;
};
inline constexpr MeshDetail kFullDetail{kRoundSegments, kSphereRings, kTorusTubeSegments,
                                        kRoundedBoxEdgeSteps, kCapsuleEndRings};
inline constexpr std::size_t kMeshDetailLevels = 5;
// From the full detail down. A level's rings, tube segments and edge steps
// take the angle its segments around do (or a finer one), so that one
// radius on the screen picks the level for every part of a shape.
inline constexpr std::array<MeshDetail, kMeshDetailLevels> kMeshDetails{{
    kFullDetail,
    {16, 8, 12, 2, 4},
    {12, 6, 8, 2, 3},
    {8, 4, 6, 1, 2},
    {6, 4, 4, 1, 2},  // a rounded box's edge step: 45 degrees from here on
}};

// The coarsest level whose round outline strays at most half a pixel from
// the true circle, for a shape whose largest radius covers `radiusPixels`
// pixels (a polygon of n sides strays radius * (1 - cos(pi / n)) from its
// circle); the full level when none does.
std::size_t MeshDetailLevelFor(float radiusPixels);

// Builds the mesh anew.
PrimitiveMesh BuildPrimitiveMesh(MeshShape shape, const MeshDetail& detail = kFullDetail);
// The mesh of `shape` at a level of kMeshDetails, built on first use and kept
// for the program's life.
const PrimitiveMesh& PrimitiveMeshFor(MeshShape shape, std::size_t detailLevel = 0);

}  // namespace ts
