// Comfort: the player's comfort and access choices, one setting object that
// the interface's answers read when they act.
//   reduceMotion  no camera glide, no pulse, no flight of a found picture, no
//                 swelling of a found target: each appears where it ends;
//   strongMark    a found target also gets a check and a dashed ring, so a
//                 find never reads by colour alone;
//   largerText    the interface's texts are a quarter larger where they fit;
//   vibrate       a find buzzes the device, where it has a way to (the page).
// The choices are kept in the plain profile file ("non") under keys of their
// own, read when the component awakes and written at each toggle. A profile
// without them (an older save, a first run) takes the defaults: all off, but
// reduced motion as the system asks (SystemComfort).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "platform/component_type.h"

namespace ts {

class Engine;

class Comfort final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Comfort";
  static constexpr const char* kReduceMotionKey = "reduceMotion";
  static constexpr const char* kStrongMarkKey = "strongMark";
  static constexpr const char* kLargerTextKey = "largerText";
  static constexpr const char* kVibrateKey = "vibrateOnFind";
  static constexpr float kLargerTextFactor = 1.25f;
  static constexpr int kFindBuzzMilliseconds = 40;

  bool reduceMotion = false;
  bool strongMark = false;
  bool largerText = false;
  bool vibrate = false;

  void Awake() override;
  // Reads the choices, once: when the component awakes, or earlier when the
  // profile load asks for them first (the tutorial guide starts within it).
  void LoadOnce();

  // The settings panel's toggles: each flips its choice and saves it at once.
  void ToggleReduceMotion();
  void ToggleStrongMark();
  void ToggleLargerText();
  void ToggleVibrate();

  // Whether the device can buzz at all; the vibration toggle shows only then.
  bool canVibrate() const;
  // A buzz for a find, when the player asked for one and the device can.
  void BuzzForFind() const;
  // How much larger the interface's texts are: 1 unless largerText.
  float textFactor() const { return largerText ? kLargerTextFactor : 1.0f; }
  // Counts the changes, so that what shows the choices knows to follow.
  std::uint32_t version() const { return version_; }

  static void Reflect(TypeBuilder<Comfort>& type) {
    type.Operation("ToggleReduceMotion", &Comfort::ToggleReduceMotion)
        .Operation("ToggleStrongMark", &Comfort::ToggleStrongMark)
        .Operation("ToggleLargerText", &Comfort::ToggleLargerText)
        .Operation("ToggleVibrate", &Comfort::ToggleVibrate);
  }

 private:
  void Toggle(bool& choice, const char* key);
  std::uint32_t version_ = 0;
  bool loaded_ = false;
};

// The scene's comfort setting, found once and kept; null when the scene has
// none (a scene built for a test), which reads as every choice off.
Comfort* FindComfort(Engine& engine);
// Whether the player asked for less motion.
bool ReducesMotion(Engine& engine);

}  // namespace ts
