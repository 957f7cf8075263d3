// SceneRenderer: the 3D part of a frame as one camera sees it.
//
// Every active and enabled MeshRenderer is drawn as its unit shape (see
// primitive_meshes.h) in its colour, lit per pixel as SceneLight says (the
// level's Lighting, or the forward axis of the object tagged "Light" in white
// light) with an ambient term and a shadow map, plus its emission, with back faces culled
// (front faces while RenderState::invertCulling is on). Objects with an
// enabled Outline get a silhouette outline in the outline's colour, drawn
// around the object over everything else, so that a found object stands out
// by shape and not by colour alone.
//
// A level may hold well over a thousand meshes: the objects are drawn in
// instanced groups by shape, small round shapes from coarser meshes
// (draw_batches.h), and the shadows of what stands still are kept from one
// frame to the next (kept_shadow_casters.h) and drawn again over a few frames
// when the light's view changes (kept_map_rebuild.h). While the camera holds
// still, so are the opaque objects that stand still: drawn once into a kept
// picture of their colour, glow, facing and depth, lit from it every frame
// (kept_scene.h).
//
// A frame is drawn in passes, in this order, each a function of its own:
//
//   1. KeptShadowPass: the depth of the casters that stand still, as the
//      light sees it, into a kept shadow map: all of it when the kept set
//      changed, or a share of a rebuild through a turned light's view.
//   2. FrameShadowPass: the map the lit pass samples: the shown kept map as
//      it is, or a copy of it with the moving casters drawn over it.
//   3. LitPass: the scene's colour and depth into the target: the kept
//      picture drawn (when it must be) and lit, then the other objects.
//   4. OutlinePass: the outlined objects' rings over the lit picture; no GL
//      call at all when nothing is outlined.
//
// The GL state the passes share. Render draws into the framebuffer bound
// (as GL_DRAW_FRAMEBUFFER) when it is called, on the desktop, in the browser
// and offscreen alike; of everything else it assumes only writable colour,
// depth and stencil masks and no scissor test, and it sets the resting state
// below before the first pass. Every pass expects the resting state on entry
// and leaves it behind, so that the passes can be run, skipped or reordered
// without one leaning on what another happened to leave; Render returns in it
// too, for whatever draws next (the interface):
//
//   framebuffer   the target bound as GL_FRAMEBUFFER (draw and read)
//   viewport      0, 0, pixels
//   depth         test on, GL_LESS, writes on
//   blending      on, GL_SRC_ALPHA / GL_ONE_MINUS_SRC_ALPHA
//   culling       off, front faces counter-clockwise
//   stencil       test off; colour writes on; polygon offset off
//   bound         no program, vertex array 0, texture unit 0 active with no
//                 2D texture (the array buffer is left as it is)
//
// While a pass runs it sets what it needs within it:
//
//   KeptShadowPass,  a depth-only framebuffer of a shadow map, the viewport
//   FrameShadowPass  its size, depth test and writes on, the faces towards
//                    the light culled (a closed shape casts from its far
//                    side; planes from both, culling off for them), front
//                    faces per batch, polygon offset fill on (slope 2, units
//                    4), the depth program; the frame map is filled by a
//                    depth blit from the kept one.
//   LitPass,         the scissor test on round the rows shown (the whole
//   OutlinePass      width), in the target and the kept scene's buffer;
//   LitPass          the kept scene's framebuffer while its objects are drawn
//                    into it, blending off (its alpha holds their facing);
//                    the target cleared (colour too for the first camera);
//                    for the kept picture's lighting a triangle over the
//                    target, depth test GL_ALWAYS, its three textures on
//                    units 1 to 3; back faces culled (front ones under
//                    invertCulling), front faces per batch (clockwise for
//                    mirrored ones), the lit program; the sampled shadow map
//                    on texture unit 0.
//   OutlinePass      depth test and culling off, stencil test on (cleared
//                    per object), colour writes off while the silhouette
//                    marks the stencil, the outline program.
//
// What each pass hands OpenGL (draw calls, instances, vertices, triangles)
// is added up in the engine's SceneDrawCounts (scene_draw_counts.h).
//
// In debug builds each pass is followed by a look at glGetError; an error is
// reported through the engine's error log against the camera, naming the pass
// ("GL error 0x502 after the outline pass"). Release builds skip the look.
#pragma once

#include <memory>
#include <optional>

#include "platform/backend.h"
#include "platform/math.h"
#include "platform/ui/covered_rows.h"

namespace ts {

class Camera;
class Engine;

class SceneRenderer {
 public:
  // How much a shadow darkens the direct light, 0..1.
  static constexpr float kShadowStrength = 0.6f;
  // The screen where no camera draws.
  static constexpr Vec4 kClearColor{0.55f, 0.72f, 0.86f, 1.0f};

  // Needs a current OpenGL 3.3 (or ES 3.0) context.
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // The scene as `camera` sees it, over (0, 0, pixels) of the framebuffer
  // bound now. `clearColor`: clear to the sky too (the first camera of a
  // frame): the level's Lighting skyColor, or the camera's background colour.
  // `shown`: the rows that will show (those the interface leaves uncovered,
  // RowsLeftShown); the others are left as they are, and what only they
  // would show is not drawn. All rows when not given.
  void Render(Engine& engine, Camera& camera, ScreenSize pixels, bool clearColor,
              std::optional<PixelRows> shown = std::nullopt);

 private:
  struct Gpu;
  struct Frame;  // what the passes of one Render share

  void KeptShadowPass(Frame& frame);
  void FrameShadowPass(Frame& frame);
  void LitPass(Frame& frame);
  void OutlinePass(const Frame& frame);

  std::unique_ptr<Gpu> gpu_;
};

}  // namespace ts
