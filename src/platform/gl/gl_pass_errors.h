// ReportGlErrors: what glGetError holds after a pass of a renderer, reported
// through the engine's error log against the component that drew, with the
// pass named ("GL error 0x502 after the outline pass"), so that a wrong state
// or argument points at the pass that made it rather than at a later frame.
//
// Debug builds only: glGetError waits for the driver (in a browser it is a
// round trip to the GPU process), so release builds compile the calls away.
#pragma once

#include <string_view>

namespace ts {

class Component;
class Engine;

#ifndef NDEBUG
// Every error flag raised since the last look, each reported as "GL error
// 0x<code> <when>" (`when`: "after the lit pass"). Returns how many.
int ReportGlErrors(Engine& engine, const Component& drawer, std::string_view when);
#else
inline int ReportGlErrors(Engine&, const Component&, std::string_view) {
  return 0;
}
#endif

}  // namespace ts
