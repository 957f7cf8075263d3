/*
 * Builds a GL program from two shader sources, putting the platform's header in front of each.
 * LinkGlProgram compiles both through CompileShader, and each failure path deletes the GL objects
 * made so far before it throws, so a caller only ever has the returned program to delete.
 */
#include "platform/gl/gl_program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace ts {
namespace {

// The renderers write their shaders once, in the common ground of GLSL 3.30
// and GLSL ES 3.00; the version line (and the precisions ES asks for) come
// from here.
#if defined(__EMSCRIPTEN__)
constexpr const char* kShaderHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2DShadow;\n";
#else
constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

GLuint CompileShader(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  // The header goes first because #version has to precede the rest of a shader; the null lengths
  // below make GL read both parts as null-terminated strings.
  const std::array<const char*, 2> parts{kShaderHeader, source};
  glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.data(), nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log.data());
  }
  return shader;
}

}  // namespace

GLuint LinkGlProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  // A fragment shader that fails is already deleted in CompileShader, which leaves just the vertex
  // shader to free here.
  try {
    fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // GL only marks an attached shader for deletion and frees it with the program, so both can be
  // let go before the link status is read.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteProgram(program);
    throw std::runtime_error(std::string("shader program does not link: ") + log.data());
  }
  return program;
}

}  // namespace ts
