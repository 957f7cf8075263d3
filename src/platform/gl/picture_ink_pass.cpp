#include "platform/gl/picture_ink_pass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/gl_program.h"

namespace ts {
namespace {

constexpr int kDirections = 16;

// One triangle over the whole target.
constexpr const char* kInkVertexShader = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Worked out per picture pixel from filtered reads of the canvas, each the
// mean of the canvas square of one pixel around the point read: the pixel's
// own colour and coverage (the mean of the canvas pixels under it), and how
// far each ring reaches into it, the most any of the ring's 16 shifts of the
// silhouette covers there. What the target leaves uncovered takes the ink
// as far as its ring reaches, then the rim. No early way out of the loop: a
// software rasteriser runs pixels side by side, and a branch taken by some
// of them costs the others as much.
constexpr const char* kInkFragmentShader = R"(
uniform sampler2D uCanvas;
uniform float uFactor;
uniform vec2 uDirections[16];
uniform vec3 uBackground;
uniform float uInkRadius;
uniform vec4 uInkColor;
uniform float uRimRadius;
uniform vec4 uRimColor;
out vec4 fragColor;

void main() {
  vec2 size = vec2(textureSize(uCanvas, 0));
  // Picture row 0 is the top, the canvas's top row its last.
  vec2 picture = vec2(gl_FragCoord.x, size.y / uFactor - gl_FragCoord.y);
  vec2 centre = picture * uFactor;
  vec4 drawn = texture(uCanvas, centre / size);
  float inkReach = 0.0;
  float rimReach = 0.0;
  for (int k = 0; k < 16; ++k) {
    inkReach = max(inkReach, texture(uCanvas, (centre - uDirections[k] * uInkRadius) / size).a);
    rimReach = max(rimReach, texture(uCanvas, (centre - uDirections[k] * uRimRadius) / size).a);
  }
  float uncovered = 1.0 - drawn.a;
  float ink = uInkRadius > 0.0 ? min(inkReach, uncovered) : 0.0;
  float rim = uRimRadius > 0.0 ? min(rimReach, uncovered) - ink : 0.0;
  vec3 inked = drawn.rgb + ink * (mix(uBackground, uInkColor.rgb, uInkColor.a) - uBackground) +
               max(rim, 0.0) * (mix(uBackground, uRimColor.rgb, uRimColor.a) - uBackground);
  fragColor = vec4(inked, 1.0);
}
)";

}  // namespace

PictureInkPass::PictureInkPass() : program_(LinkGlProgram(kInkVertexShader, kInkFragmentShader)) {
  canvasLocation_ = glGetUniformLocation(program_, "uCanvas");
  factorLocation_ = glGetUniformLocation(program_, "uFactor");
  backgroundLocation_ = glGetUniformLocation(program_, "uBackground");
  directionsLocation_ = glGetUniformLocation(program_, "uDirections");
  inkRadiusLocation_ = glGetUniformLocation(program_, "uInkRadius");
  inkColorLocation_ = glGetUniformLocation(program_, "uInkColor");
  rimRadiusLocation_ = glGetUniformLocation(program_, "uRimRadius");
  rimColorLocation_ = glGetUniformLocation(program_, "uRimColor");
  glGenVertexArrays(1, &noVertices_);
}

PictureInkPass::~PictureInkPass() {
  glDeleteVertexArrays(1, &noVertices_);
  glDeleteProgram(program_);
}

void PictureInkPass::Draw(GLuint canvas, int side, int factor, const PictureInk& ink,
                          Vec3 background) const {
  // The same 16 directions the outlines are drawn along.
  std::array<Vec2, kDirections> directions{};
  for (int step = 0; step < kDirections; ++step) {
    const float angle = static_cast<float>(step) * 6.2831853f / kDirections;
    directions[static_cast<std::size_t>(step)] = Vec2(std::cos(angle), std::sin(angle));
  }
  const bool inked = ink.width > 0.0f;
  // As the outlines do, a contour is at least a pixel wide.
  const float inkRadius = inked ? std::max(ink.width, 1.0f) : 0.0f;

  glViewport(0, 0, side, side);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, canvas);
  glUniform1i(canvasLocation_, 0);
  glUniform1f(factorLocation_, static_cast<float>(factor));
  glUniform3fv(backgroundLocation_, 1, glm::value_ptr(background));
  glUniform2fv(directionsLocation_, kDirections, glm::value_ptr(directions[0]));
  glUniform1f(inkRadiusLocation_, inkRadius);
  glUniform4fv(inkColorLocation_, 1, glm::value_ptr(ink.color));
  glUniform1f(rimRadiusLocation_, inked ? inkRadius + kRimPixels : 0.0f);
  glUniform4fv(rimColorLocation_, 1, glm::value_ptr(kRimColor));
  glBindVertexArray(noVertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
}

}  // namespace ts
