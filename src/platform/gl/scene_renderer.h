// SceneRenderer: the 3D part of a frame as one camera sees it.
//
// Every active and enabled MeshRenderer is drawn as its unit shape (see
// primitive_meshes.h) in its colour, lit as SceneLight says (the level's
// Lighting, or the forward axis of the object tagged "Light" in white light)
// with an ambient term and a shadow map, plus its emission, with back faces culled
// (front faces while RenderState::invertCulling is on). Objects with an
// enabled Outline get a silhouette outline in the outline's colour, drawn
// around the object over everything else, so that a found object stands out
// by shape and not by colour alone.
//
// A level may hold well over a thousand meshes: the objects are drawn in
// instanced groups by shape, small round shapes from coarser meshes
// (draw_batches.h), and the shadows of what stands still are kept from one
// frame to the next (kept_shadow_casters.h) and drawn again over a few frames
// when the light's view changes (kept_map_rebuild.h).
#pragma once

#include <memory>

#include "platform/backend.h"
#include "platform/math.h"

namespace ts {

class Camera;
class Engine;

class SceneRenderer {
 public:
  // How much a shadow darkens the direct light, 0..1.
  static constexpr float kShadowStrength = 0.6f;
  // The screen where no camera draws.
  static constexpr Vec4 kClearColor{0.55f, 0.72f, 0.86f, 1.0f};

  // Needs a current OpenGL 3.3 context.
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // `clearColor`: clear to the sky too (the first camera of a frame): the
  // level's Lighting skyColor, or the camera's background colour. Draws into
  // the framebuffer bound when it is called (the screen's, or a picture's).
  void Render(Engine& engine, Camera& camera, ScreenSize pixels, bool clearColor);

 private:
  struct Gpu;
  std::unique_ptr<Gpu> gpu_;
};

}  // namespace ts
