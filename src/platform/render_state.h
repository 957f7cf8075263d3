// RenderState: switches that apply to every draw of the renderer, one per
// engine, reached as engine.Context<RenderState>().
//
// Components change them around a camera's rendering (in OnPreRender and
// OnPostRender of the camera's object); backends read them in RenderCamera when
// they draw. The engine itself never changes them: a switch stays as it was set
// until someone sets it again.
#pragma once

namespace ts {

struct RenderState {
  // Cull front faces instead of back faces. A projection that mirrors the image
  // (an odd number of negative axis scales) turns the winding of every
  // triangle around; with this on, the faces that point at the camera stay visible.
  bool invertCulling = false;
};

}  // namespace ts
