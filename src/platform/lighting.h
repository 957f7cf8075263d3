// Lighting: a level's own light and sky, for levels whose time of day,
// weather or season changes: the direct light's colour and strength, the
// ambient light, the sky colour and, optionally, an object of the level that
// points the light. Timeline tracks animate its colours (see timeline_player.h)
// and a rotation track on the `sun` object turns the light.
//
// Without a Lighting the scene is lit as it always was: white direct light at
// 0.65 along the forward axis of the object tagged "Light", ambient light at
// 0.35 and the camera's backgroundColor behind everything. The defaults here
// are exactly that light, so a level that adds a Lighting for one track changes
// only what that track animates.
//
// In a level file, usually on the root:
//   {"type": "Lighting", "lightColor": [1, 0.8, 0.6], "lightIntensity": 0.5,
//    "ambientColor": [0.2, 0.2, 0.35], "skyColor": [0.1, 0.1, 0.3], "sun": "Sun"}
#pragma once

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/field_codec.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ts {

class Lighting final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Lighting";

  // The standing light. A face turned full to the light gets the ambient and
  // the direct share of its colour; the two add up to 1, so such a face shows
  // the colour it was given.
  static constexpr float kStandingAmbient = 0.35f;
  static constexpr float kStandingIntensity = 1.0f - kStandingAmbient;
  static constexpr Vec3 kStandingSky{0.55f, 0.72f, 0.86f};

  Vec3 lightColor{1.0f};  // RGB of the direct light, each 0..1
  float lightIntensity = kStandingIntensity;
  Vec3 ambientColor{kStandingAmbient};  // RGB of the light from everywhere
  Vec3 skyColor = kStandingSky;         // what the camera shows behind the scene
  // Its forward axis is the way the light shines; none: the "Light" object's.
  Ref<GameObject> sun;

  static void Reflect(TypeBuilder<Lighting>& type) {
    type.Field("lightColor", &Lighting::lightColor)
        .Field("lightIntensity", &Lighting::lightIntensity)
        .Field("ambientColor", &Lighting::ambientColor)
        .Field("skyColor", &Lighting::skyColor)
        .Field("sun", &Lighting::sun);
  }
};

}  // namespace ts
