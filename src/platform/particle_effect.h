// ParticleEffect: a short burst of particles at its object's position, such as
// the sparkle when an object is found. Play() starts it and it plays for
// `duration` seconds of game time (so it holds while the time scale is 0);
// Stop() ends it at once, and so does disabling it or its object. Nothing is
// simulated here: a renderer reads isPlaying(), position(), count and
// playCount() (which tells it that a new burst began).
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"

namespace ts {

class ParticleEffect final : public Component {
 public:
  static constexpr std::string_view kTypeName = "ParticleEffect";

  float duration = 0.6f;  // seconds of game time
  int count = 24;         // particles per burst

  // Starts a burst; playing again restarts it.
  void Play();
  void Stop();
  bool isPlaying() const;
  // How many times Play has been called.
  std::uint64_t playCount() const { return playCount_; }
  Vec3 position() const;
  // How far the running burst is, 0 at Play and 1 at its end; 1 when not playing.
  float progress() const;

  void OnDisable() override { Stop(); }

  static void Reflect(TypeBuilder<ParticleEffect>& type) {
    type.Field("duration", &ParticleEffect::duration)
        .Field("count", &ParticleEffect::count)
        .Operation("Play", &ParticleEffect::Play)
        .Operation("Stop", &ParticleEffect::Stop);
  }

 private:
  bool playing_ = false;
  double startedAt_ = 0.0;  // game time of the last Play
  std::uint64_t playCount_ = 0;
};

}  // namespace ts
