// Pieces of the interface that the answers make and remove in code: a picture
// on a rectangle, placed by its centre, that takes no taps, and the way from a
// screen point to a layer's canvas units.
#pragma once

#include <string>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace ts {

// An Image named `name` under `parent` (a UI element), anchored at the
// parent's bottom left corner with its centre `centre` canvas units from
// there. It never takes a tap: what lies under it still gets it.
Image& AddUiPicture(GameObject& parent, std::string name, const ImageRef& sprite, Vec2 centre,
                    Vec2 size, Vec4 color = Vec4(1.0f));

// Where a screen point (pixels, origin bottom left) lies in canvas units,
// measured from the bottom left corner of `layer`.
Vec2 LayerPointOf(const RectTransform& layer, Vec2 screenPoint);

// The centre of `rect`, in canvas units from the bottom left corner of `layer`.
Vec2 LayerPointOf(const RectTransform& layer, const RectTransform& rect);

}  // namespace ts
