// Particle bursts as overlay quads: each playing ParticleEffect, seen by the
// main camera, throws `count` sparkles out from its screen point. They fly
// fast and slow down, shrink and fade as the burst runs from 0 to 1, with a
// short flash at the centre first. Directions, speeds and sizes come from the
// particle's index and the burst's playCount, so the same burst always looks
// the same and a new one looks different.
#pragma once

#include <vector>

#include "platform/backend.h"
#include "platform/ui/ui_quad.h"

namespace ts {

class Engine;

inline constexpr int kMaxBurstParticles = 256;

// Appends the quads of every burst in flight (none without a main camera, and
// none for a burst behind it).
void AppendParticleBursts(Engine& engine, ScreenSize screen, std::vector<UiQuad>& quads);

}  // namespace ts
