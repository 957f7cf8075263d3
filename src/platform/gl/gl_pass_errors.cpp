#include "platform/gl/gl_pass_errors.h"

#ifndef NDEBUG

#include <cstdio>
#include <string>

#include "platform/engine.h"
#include "platform/gl/gl.h"

namespace ts {

int ReportGlErrors(Engine& engine, const Component& drawer, std::string_view when) {
  // GL keeps one flag per kind of error; a lost context may keep answering,
  // so the look is bounded.
  constexpr int kMostFlags = 8;
  int count = 0;
  for (; count < kMostFlags; ++count) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) break;
    char code[16];
    std::snprintf(code, sizeof code, "0x%X", static_cast<unsigned>(error));
    engine.ReportError(&drawer, "render",
                       "GL error " + std::string(code) + " " + std::string(when));
  }
  return count;
}

}  // namespace ts

#endif
