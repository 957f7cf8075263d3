// PlayerView: puts the player's camera where a player's own fingers could:
// the widest view, as a level starts, or the closest zoom the pinch reaches
// (the controller's viewMin), panned as near a point as the pan range lets it.
// It sets the camera directly, as the controller's zoom would, so that what
// the tap probe sees at this moment of the timeline is that view.
#pragma once

#include "platform/math.h"

namespace ts {

class PlayerController;

void ShowWidestView(PlayerController& controller);
void ShowClosestViewOf(PlayerController& controller, Vec3 point);

}  // namespace ts
