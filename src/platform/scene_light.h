// SceneLight: the light a frame is drawn in, as the scene holds it at this
// moment: the level's Lighting when it has one (the first active and enabled
// one in scene order), otherwise the standing light of lighting.h. A pure read
// of the scene, so a timeline seeked to a time shows the same light whichever
// way it got there.
#pragma once

#include "platform/math.h"

namespace ts {

class Camera;
class Engine;

struct SceneLight {
  Vec3 forward{0.0f, -1.0f, 0.0f};  // the way the direct light shines, unit length
  Vec3 direct{0.0f};                // its colour times its intensity
  Vec3 ambient{0.0f};
  Vec4 sky{0.0f};  // what the first camera of a frame clears to
};

// Without a "Light" object (and no `sun`): light from above, slightly from
// the front.
Vec3 DefaultLightForward();

SceneLight SceneLightOf(const Engine& engine, const Camera& camera);

}  // namespace ts
