/*
 * Works out a frame's light from the scene without changing it. Direction and colours are chosen
 * separately, so a scene with no Lighting can still take its direction from an object tagged
 * "Light".
 */
#include "platform/scene_light.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/lighting.h"

namespace ts {
Vec3 DefaultLightForward() {
  return glm::normalize(Vec3(0.3f, -1.0f, 0.5f));
}

SceneLight SceneLightOf(const Engine& engine, const Camera& camera) {
  const Lighting* lighting =
      engine.FindObjectOfType<Lighting>([](const Lighting& l) { return l.enabled(); });

  SceneLight light;
  // The direction falls back in steps: the Lighting's sun, then the "Light" tag, then the default.
  const GameObject* pointer = lighting != nullptr ? lighting->sun.get() : nullptr;
  if (pointer == nullptr) pointer = engine.FindWithTag("Light");
  light.forward =
      pointer != nullptr ? glm::normalize(pointer->transform().forward()) : DefaultLightForward();

  if (lighting == nullptr) {
    light.direct = Vec3(Lighting::kStandingIntensity);
    light.ambient = Vec3(Lighting::kStandingAmbient);
    light.sky = camera.backgroundColor;
    return light;
  }
  light.direct = lighting->lightColor * lighting->lightIntensity;
  light.ambient = lighting->ambientColor;
  light.sky = Vec4(lighting->skyColor, 1.0f);
  return light;
}

}  // namespace ts
