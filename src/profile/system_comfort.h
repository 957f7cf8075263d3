// SystemComfort: what the player's device says about comfort before the game
// scene loads, handed in by the host that runs the game (the page passes the
// browser's reduced-motion preference and its vibration). Kept per engine
// (Engine::Context), read by the Comfort setting when it awakes.
#pragma once

#include <functional>

namespace ts {

struct SystemComfort {
  // The system asks for less motion: the first run's default for the setting.
  bool reducesMotion = false;
  // Buzzes the device for that many milliseconds; empty where it cannot.
  std::function<void(int milliseconds)> vibrate;
};

}  // namespace ts
