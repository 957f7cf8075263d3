// The global listener volume: how loud all of the game's sound plays, 0 to 1.
// Sound sources multiply by it; muting and advertisements set it.
#pragma once

namespace ts {

class Engine;

struct AudioListener {
  float volume = 1.0f;
  static AudioListener& Of(Engine& engine);
};

}  // namespace ts
