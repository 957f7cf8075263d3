// KeptShadowCasters: which shadow casters the renderer may keep drawn in a
// shadow map of their own from one frame to the next (KeptDraws, of the
// draws that cast a shadow: CastsShadow).
//
// The depth of what stands still, as the light sees it, is the same every
// frame. The renderer keeps it in a depth map, copies that into the frame's
// shadow map and draws only the other casters over it; the nearest depth
// wins either way, so the map is the same as when every caster is drawn
// anew. The kept map is drawn again when the light's view changes or a kept
// caster changes or goes; the renderer may also draw the same kept casters
// through another light view on its own time and then say so (Adopt), so
// that a turning sun does not redraw the whole map in one frame
// (KeptMapRebuild). A caster's colour does not count: a depth map has none.
//
// No OpenGL here.
#pragma once

#include "platform/gl/kept_draws.h"

namespace ts {

class KeptShadowCasters : public KeptDraws {
 public:
  KeptShadowCasters() : KeptDraws(&CastsShadow, Looks::kIgnored) {}
};

}  // namespace ts
