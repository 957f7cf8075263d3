// DrawBatches: what one frame of the scene draws, gathered once from the
// hierarchy and grouped so that the renderer draws every run of the same
// shape with one instanced call instead of one call per object.
//
// The grouping keeps the picture of drawing the objects one by one in
// hierarchy order: a translucent object (alpha below 1) blends over what was
// drawn before it, so it stays exactly where it was in that order and only
// the opaque objects between two translucent ones are grouped by shape, and
// drawn nearest first (the depth test makes their own order invisible). The shadow map only keeps
// depth, so its casters are grouped by shape over the whole frame.
//
// A round shape that covers few pixels is drawn from a coarser mesh
// (MeshDetailLevelFor): its outline moves by less than half a pixel, while
// the rasteriser, which on a phone-sized screen is given thousands of shapes
// a few pixels wide, shades a fraction of the vertices.
//
// No OpenGL here: the renderer uploads the instance lists as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/math.h"
#include "platform/mesh_renderer.h"

namespace ts {

class Engine;
class GameObject;
class Outline;

struct DrawItem {
  const MeshRenderer* renderer;
  Mat4 model;
  const Outline* outline;  // the enabled outline it is drawn within, if any
  // An enabled timeline moves, turns, scales, colours or shows and hides it
  // or an object above it (AddAnimatedObjects): it will not stand still.
  bool animated = false;
};

// Every active and enabled MeshRenderer in the scene, depth first from the
// roots in order, with its world matrix, outline and whether a timeline
// animates it. `items` is cleared first (its storage is kept, so that a frame
// allocates nothing once warm).
void CollectDrawItems(Engine& engine, std::vector<DrawItem>& items);
// The same, with `animated` as room for the animated objects' list (kept
// from frame to frame by the caller, so that nothing is allocated).
void CollectDrawItems(Engine& engine, std::vector<DrawItem>& items,
                      std::vector<const GameObject*>& animated);

// Per object of the lit pass: the world matrix, the matrix that turns its
// normals into the world, its colour and glow, laid out as the shader reads them.
struct LitInstance {
  Mat4 model;
  glm::mat3 normalToWorld;
  Vec4 color;
  Vec3 emission;
};

// A shadow caster: its world matrix only.
struct ShadowInstance {
  Mat4 model;
};

// `count` instances of one shape from `first` on in the pass's instance list.
// `mirrored`: the shape's winding turns round on the screen (a mirroring view
// or a negative scale), so its front faces wind clockwise.
struct DrawBatch {
  MeshShape mesh = MeshShape::kBox;
  std::uint8_t detail = 0;  // a level of kMeshDetails
  bool mirrored = false;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

// What a view-projection matrix shows on a target of `pixels`: the six clip
// planes, and how many pixels a length in the world covers.
class ViewVolume {
 public:
  ViewVolume(const Mat4& viewProjection, ScreenSize pixels);
  // Whether the unit shape drawn with `model` (inside the unit cube) may
  // show: false only when it lies wholly outside one of the planes.
  bool MayShow(const Mat4& model) const;
  // `worldRadius` at the centre of the shape drawn with `model`, in pixels at
  // most (very large in front of a perspective camera's eye).
  float RadiusPixels(float worldRadius, const Mat4& model) const;
  // Where the shape's centre lies in depth, nearer smaller (clip z / w; the
  // farthest possible behind a perspective camera's eye).
  float Depth(const Mat4& model) const;
  // Whether the shape's largest radius spans more than a quarter of the
  // target's smaller side.
  bool CoversMuch(const Mat4& model) const;
  // The mesh detail level for that shape: by the radius of its roundest part
  // on the target (0 for shapes that are never round).
  std::uint8_t DetailFor(MeshShape mesh, const Mat4& model) const;

 private:
  Mat4 viewProjection_;
  float smallerSidePixels_;
  float pixelsPerUnit_ = 0.0f;  // at clip w = 1
  Vec4 planes_[6];
};

struct LitBatches {
  std::vector<LitInstance> instances;
  std::vector<DrawBatch> batches;  // in drawing order
  // Per item while building: its winding turns round, it may show, its detail.
  std::vector<bool> mirrored;
  std::vector<bool> shown;
  std::vector<std::uint8_t> detail;
  // An opaque run's shown items in drawing order while building.
  struct Entry {
    std::uint32_t key;
    float depth;
    std::uint32_t item;
  };
  std::vector<Entry> order;
};

// The lit pass of `items` seen through `view` (for the winding) and `volume`
// (objects wholly outside it are left out). `out` is refilled, keeping its storage.
void BuildLitBatches(const std::vector<DrawItem>& items, const Mat4& view, const ViewVolume& volume,
                     LitBatches& out);

struct ShadowBatches {
  std::vector<ShadowInstance> instances;
  std::vector<DrawBatch> batches;
  std::vector<std::size_t> keys;  // per caster while building
};

// Whether the item casts a shadow: its renderer says so and it is not faint
// glass (alpha below one half).
inline constexpr float kSmallestShadowCaster = 0.06f;  // metres, its largest side
bool CastsShadow(const DrawItem& item);

// The shadow map's draws of `casters`, at the detail `light` (the shadow
// map's view) asks for; a rounded box whose rounding would not show in the
// map (a plain box strays from it by a texel at most) is drawn as a plain
// box. `out` is refilled, keeping its storage.
void BuildShadowBatches(const std::vector<const DrawItem*>& casters, const ViewVolume& light,
                        ShadowBatches& out);

}  // namespace ts
