// SceneDrawCounts: what the scene renderer handed OpenGL, pass by pass, for
// benchmarks and profiling: on a software rasteriser a frame's cost follows
// the vertices shaded and the triangles set up on the thread that draws.
// One per engine, reached as engine.Context<SceneDrawCounts>(); the renderer
// only adds to it (every camera of a frame), whoever reads it clears it.
#pragma once

#include <cstdint>

namespace ts {

struct PassDrawCounts {
  std::uint64_t drawCalls = 0;
  std::uint64_t instances = 0;
  std::uint64_t vertices = 0;  // of the meshes drawn, times their instances
  std::uint64_t triangles = 0;

  void Add(std::uint64_t instanceCount, std::uint64_t meshVertices, std::uint64_t meshTriangles) {
    ++drawCalls;
    instances += instanceCount;
    vertices += instanceCount * meshVertices;
    triangles += instanceCount * meshTriangles;
  }
};

struct SceneDrawCounts {
  PassDrawCounts shadow;  // both shadow passes: kept map and frame map
  PassDrawCounts lit;
  PassDrawCounts outline;
};

}  // namespace ts
