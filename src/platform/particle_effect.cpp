/*
 * Tracks a burst by its start time alone, with no update per frame.
 */
#include "platform/particle_effect.h"

#include "platform/engine.h"

namespace ts {

void ParticleEffect::Play() {
  playing_ = true;
  startedAt_ = engine().time().time();
  ++playCount_;
}

void ParticleEffect::Stop() {
  playing_ = false;
}

bool ParticleEffect::isPlaying() const {
  // playing_ stays true after a burst runs out; the elapsed time ends it.
  return playing_ && engine().time().time() - startedAt_ < static_cast<double>(duration);
}

float ParticleEffect::progress() const {
  if (!isPlaying() || duration <= 0.0f) return 1.0f;
  // 0.15 s into a 0.6 s burst gives 0.25.
  return static_cast<float>((engine().time().time() - startedAt_) / static_cast<double>(duration));
}

Vec3 ParticleEffect::position() const {
  return transform().position();
}

}  // namespace ts
