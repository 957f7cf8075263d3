#include "platform/gl/draw_batches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/gl/primitive_meshes.h"
#include "platform/outline.h"
#include "platform/timeline_player.h"

namespace ts {
namespace {

// Shapes times detail levels times windings: the keys a run of opaque
// objects is grouped by.
constexpr std::size_t kBatchKeys = kMeshShapeCount * kMeshDetailLevels * 2;

std::size_t KeyOf(MeshShape mesh, std::uint8_t detail, bool mirrored) {
  return (static_cast<std::size_t>(mesh) * kMeshDetailLevels + detail) * 2 + (mirrored ? 1 : 0);
}

DrawBatch BatchOf(std::size_t key, std::uint32_t first, std::uint32_t count) {
  const std::size_t shapeAndDetail = key / 2;
  return {static_cast<MeshShape>(shapeAndDetail / kMeshDetailLevels),
          static_cast<std::uint8_t>(shapeAndDetail % kMeshDetailLevels), key % 2 == 1, first,
          count};
}

// The radius of the roundest part of the unit shape drawn with `model`, in
// world units: what its division around and along has to follow. Scales
// along the shape's axes are the lengths of the model's columns.
float RoundRadius(MeshShape mesh, const Mat4& model) {
  const float x = glm::length(Vec3(model[0]));
  const float y = glm::length(Vec3(model[1]));
  const float z = glm::length(Vec3(model[2]));
  switch (mesh) {
    case MeshShape::kCylinder:
    case MeshShape::kCone:
    case MeshShape::kTorus:  // the ring around y; its tube is thinner still
      return 0.5f * std::max(x, z);
    case MeshShape::kCapsule:  // ends 0.25 high on a diameter of 1
      return std::max({0.5f * x, 0.5f * z, 0.25f * y});
    case MeshShape::kRoundedBox:  // only its edges are round
      return kRoundedBoxRadius * std::max({x, y, z});
    default:  // sphere and hemisphere: round every way
      return 0.5f * std::max({x, y, z});
  }
}

// Shapes whose meshes are the same at every detail level.
bool NeverRound(MeshShape mesh) {
  return mesh == MeshShape::kBox || mesh == MeshShape::kPlane || mesh == MeshShape::kWedge;
}

// The shape a caster is drawn as in the shadow map. A rounded box whose
// rounding covers so little of the map that a plain box strays from it by
// at most one of `light`'s texels (most at a corner: 0.73 of the rounding's
// radius) casts as the plain box, a ninth of the triangles: the filtered
// lookup blends every shadow edge over a texel anyway.
MeshShape ShadowShapeOf(MeshShape mesh, const Mat4& model, const ViewVolume& light) {
  constexpr float kLargestSharpRadius = 1.0f / (1.7320508f - 1.0f);
  if (mesh == MeshShape::kRoundedBox &&
      light.RadiusPixels(RoundRadius(mesh, model), model) <= kLargestSharpRadius) {
    return MeshShape::kBox;
  }
  return mesh;
}

// The mesh detail a caster is drawn at in the shadow map: the coarsest
// whose outline strays at most a texel from the round shape (the lit pass
// allows half a pixel). The map keeps the casters' far sides (the renderer
// culls the faces towards the light), so a coarser mesh there never shadows
// the shape's own finer lit side; and the filtered lookup blends every
// shadow's edge over a texel anyway.
std::uint8_t ShadowDetailFor(MeshShape mesh, const Mat4& model, const ViewVolume& light) {
  if (NeverRound(mesh)) return 0;
  constexpr float kStrayTexels = 1.0f;
  constexpr float kLitPassStrayPixels = 0.5f;
  const float radius = light.RadiusPixels(RoundRadius(mesh, model), model);
  return static_cast<std::uint8_t>(MeshDetailLevelFor(radius * kLitPassStrayPixels / kStrayTexels));
}

// Depth first, carrying the parent's world matrix and outline down, so that
// each object's are worked out once and not by walking up from every renderer.
struct Collection {
  std::vector<DrawItem>& items;
  const std::vector<const GameObject*>& animated;  // sorted
};

void Collect(const Transform& transform, const Mat4& parentWorld, const Outline* outline,
             bool animated, const Collection& into) {
  const GameObject& object = transform.gameObject();
  if (!object.activeInHierarchy()) return;
  const Mat4 world = parentWorld * transform.localMatrix();
  animated = animated || std::binary_search(into.animated.begin(), into.animated.end(), &object);
  // The object's own first outline decides when it is enabled; otherwise the
  // nearest enabled one above it does.
  if (const Outline* own = object.GetComponent<Outline>();
      own != nullptr && own->isActiveAndEnabled()) {
    outline = own;
  }
  const ComponentType* meshType = &TypeOf<MeshRenderer>();
  for (const auto& component : object.components()) {
    if (&component->type() != meshType || !component->alive()) continue;
    const auto& renderer = static_cast<const MeshRenderer&>(*component);
    if (renderer.isActiveAndEnabled()) into.items.push_back({&renderer, world, outline, animated});
  }
  for (int i = 0; i < transform.childCount(); ++i) {
    Collect(transform.GetChild(i), world, outline, animated, into);
  }
}

LitInstance LitInstanceOf(const DrawItem& item) {
  return {item.model, glm::transpose(glm::inverse(glm::mat3(item.model))), item.renderer->color,
          item.renderer->emission};
}

bool Translucent(const DrawItem& item) {
  return item.renderer->color.a < 1.0f;
}

// Appends the opaque run items[begin, end) grouped by shape and winding,
// nearest first within each group (so that the depth test spares the
// rasteriser the shading of what is hidden), and objects that cover much of
// the screen (a ground, a backdrop) after all the others, for the same reason.
void AppendOpaqueRun(const std::vector<DrawItem>& items, std::size_t begin, std::size_t end,
                     const ViewVolume& volume, LitBatches& out) {
  auto& order = out.order;
  order.clear();
  for (std::size_t i = begin; i < end; ++i) {
    if (!out.shown[i]) continue;
    const Mat4& model = items[i].model;
    const std::size_t key = KeyOf(items[i].renderer->mesh, out.detail[i], out.mirrored[i]) +
                            (volume.CoversMuch(model) ? kBatchKeys : 0);
    order.push_back(
        {static_cast<std::uint32_t>(key), volume.Depth(model), static_cast<std::uint32_t>(i)});
  }
  std::sort(order.begin(), order.end(), [](const LitBatches::Entry& a, const LitBatches::Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.item < b.item;
  });
  for (std::size_t at = 0; at < order.size();) {
    const std::uint32_t key = order[at].key;
    const auto first = static_cast<std::uint32_t>(out.instances.size());
    for (; at < order.size() && order[at].key == key; ++at) {
      out.instances.push_back(LitInstanceOf(items[order[at].item]));
    }
    out.batches.push_back(
        BatchOf(key % kBatchKeys, first, static_cast<std::uint32_t>(out.instances.size()) - first));
  }
}

}  // namespace

void CollectDrawItems(Engine& engine, std::vector<DrawItem>& items) {
  std::vector<const GameObject*> animated;
  CollectDrawItems(engine, items, animated);
}

void CollectDrawItems(Engine& engine, std::vector<DrawItem>& items,
                      std::vector<const GameObject*>& animated) {
  items.clear();
  animated.clear();
  AddAnimatedObjects(engine, animated);
  std::sort(animated.begin(), animated.end());
  const Collection into{items, animated};
  const Mat4 identity(1.0f);
  for (const GameObject* root : engine.roots())
    Collect(root->transform(), identity, nullptr, false, into);
}

ViewVolume::ViewVolume(const Mat4& viewProjection, ScreenSize pixels)
    : viewProjection_(viewProjection),
      smallerSidePixels_(static_cast<float>(std::min(pixels.width, pixels.height))) {
  // Each clip plane as a row combination of the matrix (glm is column-major).
  const glm::mat4 rows = glm::transpose(viewProjection);
  planes_[0] = rows[3] + rows[0];
  planes_[1] = rows[3] - rows[0];
  planes_[2] = rows[3] + rows[1];
  planes_[3] = rows[3] - rows[1];
  planes_[4] = rows[3] + rows[2];
  planes_[5] = rows[3] - rows[2];
  // How far one world unit moves a point across the target at clip w = 1, at most.
  pixelsPerUnit_ = std::max(glm::length(Vec3(rows[0])) * static_cast<float>(pixels.width) * 0.5f,
                            glm::length(Vec3(rows[1])) * static_cast<float>(pixels.height) * 0.5f);
}

bool ViewVolume::MayShow(const Mat4& model) const {
  // The unit cube's corners in the world lie within the centre plus the
  // absolute half axes; the box is outside a plane when all of it is.
  const Vec3 center(model[3]);
  const Vec3 halfX(model[0] * 0.5f);
  const Vec3 halfY(model[1] * 0.5f);
  const Vec3 halfZ(model[2] * 0.5f);
  for (const Vec4& plane : planes_) {
    const Vec3 normal(plane);
    const float reach = std::abs(glm::dot(normal, halfX)) + std::abs(glm::dot(normal, halfY)) +
                        std::abs(glm::dot(normal, halfZ));
    if (glm::dot(normal, center) + plane.w + reach < 0.0f) return false;
  }
  return true;
}

float ViewVolume::RadiusPixels(float worldRadius, const Mat4& model) const {
  const float depth = (viewProjection_ * model[3]).w;
  if (depth < 1e-4f) return std::numeric_limits<float>::max();
  return worldRadius * pixelsPerUnit_ / depth;
}

float ViewVolume::Depth(const Mat4& model) const {
  const Vec4 clip = viewProjection_ * model[3];
  return clip.w > 1e-6f ? clip.z / clip.w : -std::numeric_limits<float>::max();
}

bool ViewVolume::CoversMuch(const Mat4& model) const {
  const float radius = 0.5f * std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                                        glm::length(Vec3(model[2]))});
  return RadiusPixels(radius, model) > 0.25f * smallerSidePixels_;
}

std::uint8_t ViewVolume::DetailFor(MeshShape mesh, const Mat4& model) const {
  if (NeverRound(mesh)) return 0;
  return static_cast<std::uint8_t>(
      MeshDetailLevelFor(RadiusPixels(RoundRadius(mesh, model), model)));
}

void BuildLitBatches(const std::vector<DrawItem>& items, const Mat4& view, const ViewVolume& volume,
                     LitBatches& out) {
  out.instances.clear();
  out.batches.clear();
  // The meshes wind counter-clockwise outwards in plain coordinates; a
  // mirroring view (the camera's z flip) or negative scale turns that round
  // on the screen.
  auto& mirrored = out.mirrored;
  auto& shown = out.shown;
  auto& detail = out.detail;
  const bool viewMirrors = glm::determinant(glm::mat3(view)) < 0.0f;
  mirrored.assign(items.size(), false);
  shown.assign(items.size(), false);
  detail.assign(items.size(), 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    mirrored[i] = (glm::determinant(glm::mat3(items[i].model)) < 0.0f) != viewMirrors;
    shown[i] = volume.MayShow(items[i].model);
    if (shown[i]) detail[i] = volume.DetailFor(items[i].renderer->mesh, items[i].model);
  }
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!Translucent(items[i])) continue;
    AppendOpaqueRun(items, runStart, i, volume, out);
    runStart = i + 1;
    if (!shown[i]) continue;
    out.batches.push_back({items[i].renderer->mesh, detail[i], mirrored[i],
                           static_cast<std::uint32_t>(out.instances.size()), 1});
    out.instances.push_back(LitInstanceOf(items[i]));
  }
  AppendOpaqueRun(items, runStart, items.size(), volume, out);
}

bool CastsShadow(const DrawItem& item) {
  // Faint glass casts nothing, nor what the level says should not, nor a
  // crumb the shadow map could not show (an eye, a button): a texel of the
  // map covers a few centimetres of a diorama.
  if (!item.renderer->castShadows || item.renderer->color.a < 0.5f) return false;
  const float largest =
      std::max({glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
                glm::length(Vec3(item.model[2]))});
  return largest >= kSmallestShadowCaster;
}

void BuildShadowBatches(const std::vector<const DrawItem*>& casters, const ViewVolume& light,
                        ShadowBatches& out) {
  out.instances.clear();
  out.batches.clear();
  // Keyed as the lit pass's batches.
  out.keys.clear();
  std::array<std::uint32_t, kBatchKeys> counts{};
  for (const DrawItem* item : casters) {
    const MeshShape mesh = ShadowShapeOf(item->renderer->mesh, item->model, light);
    // The light's view mirrors nothing (a look-at and an orthographic
    // projection), so only a negative scale turns a caster's winding round.
    const bool mirrored = glm::determinant(glm::mat3(item->model)) < 0.0f;
    out.keys.push_back(KeyOf(mesh, ShadowDetailFor(mesh, item->model, light), mirrored));
    ++counts[out.keys.back()];
  }
  std::array<std::uint32_t, kBatchKeys> next{};
  std::uint32_t first = 0;
  for (std::size_t k = 0; k < kBatchKeys; ++k) {
    next[k] = first;
    if (counts[k] != 0) out.batches.push_back(BatchOf(k, first, counts[k]));
    first += counts[k];
  }
  out.instances.resize(first);
  for (std::size_t i = 0; i < casters.size(); ++i) {
    out.instances[next[out.keys[i]]++] = {casters[i]->model};
  }
}

}  // namespace ts
