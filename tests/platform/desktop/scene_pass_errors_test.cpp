// The scene renderer's look at GL errors between its passes, in a real
// window under a virtual X display: an error is reported through the
// engine's error log against the camera, naming the pass after which it was
// seen, and the frame is still drawn to its end. Debug builds only; release
// builds do not look.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/gl/gl.h"
#include "platform/gl/scene_renderer.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Sketch;
using testing::Target;

struct PassErrorCase {
  const char* name;
  // Done to the context before the renderer draws; returns what to undo.
  std::function<std::function<void()>()> provoke;
  const char* reported;
};

// A framebuffer with nothing attached is incomplete: the shadow passes draw
// into framebuffers of their own, the lit pass is the first to clear and
// draw into the target.
std::function<void()> BindEmptyFramebuffer() {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  return [framebuffer] {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
  };
}

// An error some other drawing left unlooked at is not blamed on a pass.
std::function<void()> LeaveAnErrorPending() {
  glEnable(GL_NONE);
  return [] {};
}

const PassErrorCase kCases[] = {
    {"IncompleteTarget", BindEmptyFramebuffer, "render: GL error 0x506 after the lit pass"},
    {"ErrorLeftPending", LeaveAnErrorPending, "render: GL error 0x500 before the scene's passes"},
};

class ScenePassErrors : public ::testing::TestWithParam<PassErrorCase> {};

TEST_P(ScenePassErrors, AreReportedNamingThePass) {
#ifdef NDEBUG
  GTEST_SKIP() << "release builds do not look at GL errors";
#endif
  DesktopWindowOptions options;
  options.vsync = false;
  auto backend = std::make_unique<DesktopBackend>(options);
  const ScreenSize pixels = backend->screenSize();
  GameFixture game({Sketch("Yard", {Target("Crate", {0, 0, 0})})},
                   GameFixture::Profile::kReturningPlayer, std::move(backend));
  game.Start();
  game.Step(3);
  ASSERT_TRUE(game.errors.empty()) << game.errors.front();
  Camera* camera = Camera::main(game.engine());
  ASSERT_NE(camera, nullptr);

  SceneRenderer renderer;
  const std::function<void()> undo = GetParam().provoke();
  renderer.Render(game.engine(), *camera, pixels, true);
  undo();

  ASSERT_EQ(game.errors.size(), 1u) << (game.errors.empty() ? "" : game.errors.front());
  EXPECT_NE(game.errors.front().find(GetParam().reported), std::string::npos)
      << game.errors.front();
  EXPECT_NE(game.errors.front().find("(Camera)"), std::string::npos) << game.errors.front();

  // The renderer is left in working order: the next frame reports nothing.
  game.errors.clear();
  renderer.Render(game.engine(), *camera, pixels, true);
  game.Step(2);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, ScenePassErrors, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts
