#include "platform/ui/particle_bursts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particle_effect.h"

namespace ts {
namespace {

// Sizes as shares of the screen's height, so a burst looks the same on any screen.
constexpr float kReach = 0.14f;         // how far the fastest sparkle flies
constexpr float kSparkleSize = 0.045f;  // a sparkle's width at the start
constexpr float kFlashSize = 0.12f;
constexpr float kFlashShare = 0.3f;  // of the burst's run
constexpr Vec3 kGold{1.0f, 0.72f, 0.12f};
constexpr Vec3 kWarmWhite{1.0f, 0.97f, 0.86f};

// SplitMix64: well-mixed bits from the particle's index and the burst.
std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

float Unit(std::uint64_t bits, int shift) {
  return static_cast<float>((bits >> shift) & 0xFFFF) / 65536.0f;
}

void AddBurst(const ParticleEffect& effect, Vec2 center, float screenHeight,
              std::vector<UiQuad>& quads) {
  const GameObject& source = effect.gameObject();
  const float t = std::clamp(effect.progress(), 0.0f, 1.0f);
  const auto add = [&](Vec2 at, float size, Vec4 color) {
    if (!(size > 0.0f) || !(color.a > 0.0f)) return;
    const Vec2 half(size * 0.5f);
    quads.push_back(UiQuad{UiQuadKind::kSparkle, Rect{at - half, at + half}, Vec2(0.0f), Vec2(1.0f),
                           -1, color, &source});
  };
  if (t < kFlashShare) {
    const float left = 1.0f - t / kFlashShare;
    add(center, kFlashSize * screenHeight * (0.5f + 0.5f * left), Vec4(kWarmWhite, 0.85f * left));
  }
  const int count = std::clamp(effect.count, 0, kMaxBurstParticles);
  const float travelled = 1.0f - std::pow(1.0f - t, 3.0f);  // fast out, slowing down
  // Full and bright most of the way, gone at the end.
  const float shrink = 1.0f - 0.75f * t;
  const float fade = 1.0f - t * t;
  for (int i = 0; i < count; ++i) {
    const std::uint64_t bits = Mix(Mix(effect.playCount()) + static_cast<std::uint64_t>(i));
    // Spread evenly round the circle, each jittered within its share.
    const float angle =
        (static_cast<float>(i) + Unit(bits, 0)) / static_cast<float>(count) * 6.2831853f;
    const float speed = 0.45f + 0.55f * Unit(bits, 16);
    const Vec2 at = center + Vec2(std::cos(angle), std::sin(angle)) *
                                 (kReach * screenHeight * speed * travelled);
    const float size = kSparkleSize * screenHeight * (0.6f + 0.7f * Unit(bits, 32)) * shrink;
    const Vec3 color = glm::mix(kGold, kWarmWhite, Unit(bits, 48) * 0.7f);
    add(at, size, Vec4(color, fade));
  }
}

void Collect(const Transform& transform, const Camera& camera, float screenHeight,
             std::vector<UiQuad>& quads) {
  const GameObject& object = transform.gameObject();
  if (!object.activeInHierarchy()) return;
  // Looked through in place: a list of the object's effects would be made
  // for every object on every frame.
  for (const auto& component : object.components()) {
    const auto* effect = dynamic_cast<const ParticleEffect*>(component.get());
    if (effect == nullptr || !effect->isActiveAndEnabled() || !effect->isPlaying()) continue;
    const Vec3 screen = camera.WorldToScreenPoint(effect->position());
    if (!(screen.z > 0.0f) || !std::isfinite(screen.x) || !std::isfinite(screen.y)) continue;
    AddBurst(*effect, Vec2(screen), screenHeight, quads);
  }
  for (int i = 0; i < transform.childCount(); ++i) {
    Collect(transform.GetChild(i), camera, screenHeight, quads);
  }
}

}  // namespace

void AppendParticleBursts(Engine& engine, ScreenSize screen, std::vector<UiQuad>& quads) {
  const Camera* camera = Camera::main(engine);
  if (camera == nullptr || screen.height <= 0) return;
  const float height = static_cast<float>(screen.height);
  for (const GameObject* root : engine.roots()) Collect(root->transform(), *camera, height, quads);
}

}  // namespace ts
