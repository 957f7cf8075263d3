/*
 * Sets a running level up for the picture of one target and puts it back afterwards. The
 * constructor moves the timeline to the wanted moment, switches off Lighting, turns the light,
 * hides the other renderers, settles the outline and then works out the framing. Aim copies that
 * framing to a camera, and the destructor undoes the changes from the saved values. The picture
 * must therefore be taken while the staging object is alive.
 */
#include "pictures/target_staging.h"

#include <functional>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "level/level_manager.h"
#include "pictures/picture_look.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/gl/primitive_meshes.h"
#include "platform/lighting.h"
#include "platform/mesh_renderer.h"
#include "platform/outline.h"
#include "platform/timeline_player.h"

namespace ts {
namespace {

// A transform counts as within itself, so the target's own renderer stays visible.
bool IsWithin(const Transform& transform, const Transform& ancestor) {
  for (const Transform* at = &transform; at != nullptr; at = at->parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

template <class T>
void ForEach(const Transform& transform, const std::function<void(T&)>& visit) {
  // Visits inactive objects' components too as it walks down the children; callers filter what
  // they do not want.
  for (T* component : transform.gameObject().GetComponents<T>()) visit(*component);
  for (int i = 0; i < transform.childCount(); ++i) ForEach<T>(transform.GetChild(i), visit);
}

template <class T>
void ForEachInScene(const Engine& engine, const std::function<void(T&)>& visit) {
  for (const GameObject* root : engine.roots()) ForEach<T>(root->transform(), visit);
}

// The world positions of every vertex the target shows, children included.
std::vector<Vec3> ShownPoints(const GameObject& target) {
  std::vector<Vec3> points;
  ForEach<MeshRenderer>(target.transform(), [&points](MeshRenderer& renderer) {
    // Parts that are switched off at this moment must not widen the framing.
    if (!renderer.isActiveAndEnabled()) return;
    const Mat4 model = renderer.transform().localToWorldMatrix();
    for (const PrimitiveVertex& vertex : PrimitiveMeshFor(renderer.mesh).vertices) {
      points.push_back(Vec3(model * Vec4(vertex.position, 1.0f)));
    }
  });
  return points;
}

}  // namespace

TargetStaging::TargetStaging(Engine& engine, LevelManager& level, std::size_t index, double time,
                             float inkPixels)
    : engine_(engine) {
  const std::string where = "level '" + level.gameObject().name() + "'";
  auto* timeline = level.gameObject().GetComponent<TimelinePlayer>();
  // These checks come before the scene is touched: a constructor that throws runs no destructor,
  // so nothing would be put back.
  if (timeline == nullptr) throw std::runtime_error(where + ": the root has no TimelinePlayer");
  if (index >= level.findObjs.size() || !level.findObjs[index]) {
    throw std::runtime_error(where + ": target " + std::to_string(index) + " is not in the level");
  }
  GameObject& target = *level.findObjs[index];

  timelineOwner_ = &level.gameObject();
  restoreTime_ = timeline->time();
  timeline->SetTime(time);
  // Evaluated at once, so that the target has its pose for this moment before its points are
  // measured below.
  timeline->Evaluate();

  // The level's own time of day would put its sky behind the card and its
  // dusk on the target: pictures are taken in the standing light.
  ForEachInScene<Lighting>(engine_, [this](Lighting& lighting) {
    // Only components that were on are noted, so the destructor does not switch on one that was
    // off before.
    if (!lighting.enabled()) return;
    lighting.SetEnabled(false);
    switchedOff_.emplace_back(lighting);
  });
  if (GameObject* light = engine_.FindWithTag("Light")) {
    light_ = light;
    restoreLight_ = light->transform().rotation();
    light->transform().SetEulerAngles(level.lightRot);
  }
  HideAllBut(target);
  Ink(target, inkPixels);
  const std::vector<Vec3> points = ShownPoints(target);
  // Without points the framing stays empty and Aim returns false. The aspect is left at its
  // default of 1, which suits the square projection in Aim.
  framing_ = FitPictureCamera(points, QuatFromEulerDegrees(level.camRot), picture_look::kFill);
}

TargetStaging::~TargetStaging() {
  // Each Ref is looked up again here, and whatever no longer exists is skipped.
  if (Outline* outline = outline_.get()) {
    // An outline added for the picture is removed; one the target already had gets its colour,
    // width and switch back.
    if (addedOutline_) {
      engine_.Destroy(*outline);
    } else {
      outline->color = outlineColor_;
      outline->width = outlineWidth_;
      outline->SetEnabled(outlineWasEnabled_);
    }
  }
  for (const Ref<MeshRenderer>& renderer : hidden_) {
    if (MeshRenderer* shown = renderer.get()) shown->SetEnabled(true);
  }
  if (GameObject* light = light_.get()) light->transform().SetRotation(restoreLight_);
  for (const Ref<Lighting>& lighting : switchedOff_) {
    if (Lighting* on = lighting.get()) on->SetEnabled(true);
  }
  if (GameObject* owner = timelineOwner_.get()) {
    if (auto* timeline = owner->GetComponent<TimelinePlayer>()) {
      timeline->SetTime(restoreTime_);
      // Setting the time is followed by Evaluate, as in the constructor, to bring the level back
      // to its earlier pose.
      timeline->Evaluate();
    }
  }
}

void TargetStaging::HideAllBut(const GameObject& target) {
  ForEachInScene<MeshRenderer>(engine_, [this, &target](MeshRenderer& renderer) {
    // Renderers already off are left out of hidden_, or the destructor would turn them on.
    if (!renderer.enabled() || IsWithin(renderer.transform(), target.transform())) return;
    renderer.SetEnabled(false);
    hidden_.emplace_back(renderer);
  });
}

void TargetStaging::Ink(GameObject& target, float inkPixels) {
  Outline* outline = target.GetComponent<Outline>();
  if (inkPixels <= 0.0f) {
    // Inked by the picture's renderer: an outline of the target's own would
    // come out over the ink.
    if (outline == nullptr || !outline->enabled()) return;
    // Saved only when an enabled outline is switched off; otherwise outline_ stays empty and the
    // destructor has nothing to restore.
    outline_ = outline;
    outlineWasEnabled_ = true;
    outlineColor_ = outline->color;
    outlineWidth_ = outline->width;
    outline->SetEnabled(false);
    return;
  }
  // Decided before AddComponent, after which the pointer can no longer tell an added outline from
  // the target's own.
  addedOutline_ = outline == nullptr;
  if (addedOutline_) outline = &target.AddComponent<Outline>();
  outline_ = outline;
  outlineWasEnabled_ = outline->enabled();
  outlineColor_ = outline->color;
  outlineWidth_ = outline->width;
  outline->color = picture_look::kInkColor;
  outline->width = inkPixels;
  outline->SetEnabled(true);
}

bool TargetStaging::Aim(Camera& camera) const {
  if (!framing_) return false;
  camera.orthographic = true;
  camera.transform().SetPosition(framing_->position);
  camera.transform().SetRotation(framing_->rotation);
  camera.orthographicSize = framing_->orthographicSize;
  camera.nearClipPlane = framing_->nearClipPlane;
  camera.farClipPlane = framing_->farClipPlane;
  // Half the side of a square view: a size of 1.5 shows 3 by 3 world units. The explicit matrix
  // keeps the view square whatever the screen's shape.
  const float half = framing_->orthographicSize;
  camera.SetProjectionMatrix(
      glm::ortho(-half, half, -half, half, framing_->nearClipPlane, framing_->farClipPlane));
  return true;
}

}  // namespace ts
