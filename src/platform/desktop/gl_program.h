// Shader programs for the desktop renderers.
#pragma once

#include "platform/desktop/gl.h"

namespace ts {

// Compiles and links a vertex and a fragment shader; throws
// std::runtime_error with the driver's log when either fails.
GLuint LinkGlProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace ts
