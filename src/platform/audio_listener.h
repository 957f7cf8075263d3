// The global listener volume: how loud all of the game's sound plays, 0 to 1.
// Sound sources multiply by it.
//
// Two things decide it: the player's mute setting and a full-screen
// advertisement. While an advertisement holds the game silent the volume stays
// 0 whatever the mute setting does (the setting still changes, and applies when
// the advertisement lets go); afterwards it is what the mute setting calls for.
#pragma once

namespace ts {

class Engine;

struct AudioListener {
  float volume = 1.0f;
  bool heldSilent = false;  // an advertisement shows

  static AudioListener& Of(Engine& engine);

  // The mute setting changed: 0 when muted, 1 when not, unless held silent.
  void ApplyMute(bool mute) { volume = mute || heldSilent ? 0.0f : 1.0f; }
  // An advertisement starts: silence until Release.
  void HoldSilent() {
    heldSilent = true;
    volume = 0.0f;
  }
  // The advertisement closed: back to what the mute setting calls for.
  void Release(bool mute) {
    heldSilent = false;
    ApplyMute(mute);
  }
};

}  // namespace ts
