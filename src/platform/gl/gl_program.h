// Shader programs for the renderers.
#pragma once

#include "platform/gl/gl.h"

namespace ts {

// Compiles and links a vertex and a fragment shader, given without their
// #version line (see gl_program.cpp); throws
// std::runtime_error with the driver's log when either fails.
GLuint LinkGlProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace ts
