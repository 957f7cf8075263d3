// The OpenGL entry points the renderers use: OpenGL 3.3 core as Mesa's libGL
// exports it on the desktop, OpenGL ES 3.0 (WebGL 2) in the browser. Only the
// renderers and the backends that own a context include this.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#endif
