// The tap probe's measure of a made level's targets, for the editor's check
// (editor/tap_reach_probe.h): the target at this moment at the widest view,
// and at the closest zoom panned onto it when that is too small, as the
// level checker measures shipped levels.
#pragma once

namespace ts {

class Engine;

void InstallMadeLevelReach(Engine& engine);

}  // namespace ts
