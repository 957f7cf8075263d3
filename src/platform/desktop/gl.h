// The OpenGL 3.3 core entry points, as Mesa's libGL exports them. Only the
// desktop backend's own files include this.
#pragma once

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
