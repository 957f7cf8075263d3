#include "app/target_probe.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/ui/event_system.h"

namespace ts {
namespace {

std::optional<TapPoint> Refuse(std::string* why, std::string reason) {
  if (why != nullptr) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

void BestReason::Note(const std::string& why) {
  // "not active" says least: most targets are inactive at most moments.
  if (reason.empty() || reason == "not active") reason = why;
}

// A tap at `point` would reach `target`: on the screen, clear of the
// interface, and the first thing its ray hits.
bool TapReaches(Engine& engine, const Camera& camera, const GameObject& target, Vec2 point) {
  const ScreenSize screen = engine.screenSize();
  if (point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(screen.width) ||
      point.y >= static_cast<float>(screen.height)) {
    return false;
  }
  if (EventSystem::Of(engine).HitTest(point) != nullptr) return false;
  RaycastHit hit{};
  return Physics::Raycast(engine, camera.ScreenPointToRay(Vec3(point, 0.0f)), hit, 300.0f) &&
         &hit.collider->gameObject() == &target;
}

std::optional<TapPoint> FindTapPoint(Engine& engine, const GameObject& target, std::string* why) {
  if (!target.activeInHierarchy()) return Refuse(why, "not active");
  const Collider* collider = target.GetComponent<Collider>();
  if (collider == nullptr || !collider->enabled()) return Refuse(why, "no collider on");
  Camera* camera = Camera::main(engine);
  if (camera == nullptr) return Refuse(why, "no main camera");
  const ScreenSize screen = engine.screenSize();

  // The middle of the target first, then points around it, so that a target
  // partly behind something can still be found where it shows.
  const Vec3 centre = target.transform().position();
  const Vec3 scale = target.transform().lossyScale() * 0.3f;
  const Vec3 offsets[] = {Vec3(0),
                          Vec3(scale.x, 0, 0),
                          Vec3(-scale.x, 0, 0),
                          Vec3(0, scale.y, 0),
                          Vec3(0, -scale.y, 0),
                          Vec3(0, 0, scale.z),
                          Vec3(0, 0, -scale.z)};
  std::string reason = "off screen";
  for (const Vec3& offset : offsets) {
    const Vec3 projected = camera->WorldToScreenPoint(centre + offset);
    const Vec2 point(projected.x, projected.y);
    if (projected.z <= 0.0f || point.x < 1.0f || point.y < 1.0f ||
        point.x > static_cast<float>(screen.width) - 1.0f ||
        point.y > static_cast<float>(screen.height) - 1.0f) {
      continue;
    }
    if (EventSystem::Of(engine).HitTest(point) != nullptr) {
      reason = "under the interface";
      continue;
    }
    RaycastHit hit{};
    if (!Physics::Raycast(engine, camera->ScreenPointToRay(Vec3(point, 0.0f)), hit, 300.0f)) {
      reason = "the tap ray hits nothing";
      continue;
    }
    if (&hit.collider->gameObject() != &target) {
      reason = "hidden behind '" + hit.collider->gameObject().path() + "'";
      continue;
    }
    return TapPoint{point};
  }
  return Refuse(why, reason);
}

float TapSpan(Engine& engine, const GameObject& target, Vec2 at) {
  const Camera* camera = Camera::main(engine);
  const ScreenSize screen = engine.screenSize();
  if (camera == nullptr || screen.height <= 0) return 0.0f;
  // One device-independent pixel per step; a run ends at the first miss.
  const float step = static_cast<float>(screen.height) / kReferenceWindowHeight;
  auto run = [&](Vec2 direction) {
    float length = 0.0f;
    for (int sign : {1, -1}) {
      for (float d = step; TapReaches(engine, *camera, target, at + direction * d * float(sign));
           d += step) {
        length += step;
      }
    }
    return length + step;  // the point itself
  };
  const float pixels = std::min(run(Vec2(1.0f, 0.0f)), run(Vec2(0.0f, 1.0f)));
  return pixels / step;
}

}  // namespace ts
