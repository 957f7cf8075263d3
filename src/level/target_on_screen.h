// TargetOnScreen: where a target shows on the screen now, as the main camera
// sees it: the screen rectangle (pixels, origin bottom left) around its
// collider, or, without one, around its position. Nothing when it is not
// shown: inactive, behind the camera, or with its middle off the screen.
// And the middle of the target in the world, to bring into view.
#pragma once

#include <optional>

#include "platform/backend.h"
#include "platform/math.h"
#include "platform/ui/rect_transform.h"

namespace ts {

class Camera;
class GameObject;

std::optional<Rect> TargetOnScreen(const GameObject& target, const Camera& camera,
                                   ScreenSize screen);
// The same rectangle whether or not the target is shown now: where it stands
// (for a panel to keep clear of a target that comes at another moment).
std::optional<Rect> TargetPlaceOnScreen(const GameObject& target, const Camera& camera,
                                        ScreenSize screen);
Vec3 TargetMiddle(const GameObject& target);

}  // namespace ts
