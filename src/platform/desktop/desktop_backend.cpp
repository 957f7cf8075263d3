#include "platform/desktop/desktop_backend.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/desktop/primitive_meshes.h"
#include "platform/desktop/screenshot.h"
#include "platform/engine.h"
#include "platform/mesh_renderer.h"
#include "platform/render_state.h"

namespace ts {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModelViewProjection;
uniform mat3 uNormalToWorld;
out vec3 vNormal;
void main() {
  vNormal = uNormalToWorld * aNormal;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uTowardLight;
uniform float uAmbient;
out vec4 fragColor;
void main() {
  float diffuse = max(dot(normalize(vNormal), uTowardLight), 0.0);
  fragColor = vec4(uColor.rgb * (uAmbient + (1.0 - uAmbient) * diffuse), uColor.a);
}
)";

// Without a "Light" object: light from above, slightly from the front.
const Vec3 kDefaultLightForward = glm::normalize(Vec3(0.3f, -1.0f, 0.5f));

GLuint CompileShader(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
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

GLuint LinkProgram() {
  const GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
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

DesktopBackend* BackendOf(GLFWwindow* window) {
  return static_cast<DesktopBackend*>(glfwGetWindowUserPointer(window));
}

// Every active and enabled MeshRenderer under `transform`, depth first.
void VisitRenderers(const Transform& transform, const std::function<void(MeshRenderer&)>& visit) {
  const GameObject& object = transform.gameObject();
  if (!object.activeInHierarchy()) return;
  for (MeshRenderer* renderer : object.GetComponents<MeshRenderer>()) {
    if (renderer->isActiveAndEnabled()) visit(*renderer);
  }
  for (int i = 0; i < transform.childCount(); ++i) VisitRenderers(transform.GetChild(i), visit);
}

}  // namespace

struct DesktopBackend::Renderer {
  struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
  };

  GLuint program = 0;
  GLint modelViewProjection = -1;
  GLint normalToWorld = -1;
  GLint color = -1;
  GLint towardLight = -1;
  GLint ambient = -1;
  std::array<GpuMesh, 6> meshes{};

  Renderer() {
    program = LinkProgram();
    modelViewProjection = glGetUniformLocation(program, "uModelViewProjection");
    normalToWorld = glGetUniformLocation(program, "uNormalToWorld");
    color = glGetUniformLocation(program, "uColor");
    towardLight = glGetUniformLocation(program, "uTowardLight");
    ambient = glGetUniformLocation(program, "uAmbient");
    for (std::size_t i = 0; i < meshes.size(); ++i) Upload(static_cast<MeshShape>(i), meshes[i]);
  }

  ~Renderer() {
    for (GpuMesh& mesh : meshes) {
      glDeleteBuffers(1, &mesh.vertexBuffer);
      glDeleteBuffers(1, &mesh.indexBuffer);
      glDeleteVertexArrays(1, &mesh.vertexArray);
    }
    glDeleteProgram(program);
  }

  static void Upload(MeshShape shape, GpuMesh& gpu) {
    const PrimitiveMesh& mesh = PrimitiveMeshFor(shape);
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(PrimitiveVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveVertex),
                          reinterpret_cast<const void*>(offsetof(PrimitiveVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveVertex),
                          reinterpret_cast<const void*>(offsetof(PrimitiveVertex, normal)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  }
};

DesktopBackend::DesktopBackend(const DesktopWindowOptions& options) {
  if (glfwInit() != GLFW_TRUE) {
    throw std::runtime_error("cannot start GLFW (is there a display? try xvfb-run)");
  }
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  glfwWindowHint(GLFW_COCOA_RETINA_FRAMEBUFFER, GLFW_TRUE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  window_ =
      glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
  if (window_ == nullptr) {
    glfwTerminate();
    throw std::runtime_error("cannot open a window with OpenGL 3.3 core");
  }
  glfwSetWindowUserPointer(window_, this);
  glfwSetMouseButtonCallback(window_, &DesktopBackend::OnMouseButton);
  glfwSetScrollCallback(window_, &DesktopBackend::OnScroll);
  glfwSetWindowIconifyCallback(window_, &DesktopBackend::OnIconify);
  glfwSetWindowFocusCallback(window_, &DesktopBackend::OnFocus);
  glfwMakeContextCurrent(window_);
  glfwSwapInterval(options.vsync ? 1 : 0);
  try {
    renderer_ = std::make_unique<Renderer>();
  } catch (...) {
    glfwDestroyWindow(window_);
    glfwTerminate();
    throw;
  }
}

DesktopBackend::~DesktopBackend() {
  renderer_.reset();  // while the context is still current
  glfwDestroyWindow(window_);
  glfwTerminate();
}

ScreenSize DesktopBackend::screenSize() const {
  ScreenSize size;
  glfwGetFramebufferSize(window_, &size.width, &size.height);
  return size;
}

bool DesktopBackend::shouldClose() const {
  return glfwWindowShouldClose(window_) == GLFW_TRUE;
}

void DesktopBackend::OnMouseButton(GLFWwindow* window, int button, int action, int) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  DesktopBackend& self = *BackendOf(window);
  if (action == GLFW_PRESS) {
    self.buttonDown_ = true;
    self.pressedSinceLastFrame_ = true;
  } else if (action == GLFW_RELEASE) {
    self.buttonDown_ = false;
  }
}

void DesktopBackend::OnScroll(GLFWwindow* window, double, double y) {
  BackendOf(window)->scroll_ += static_cast<float>(y);
}

void DesktopBackend::OnIconify(GLFWwindow* window, int iconified) {
  BackendOf(window)->notifications_.push_back(iconified == GLFW_TRUE ? Notification::kPaused
                                                                     : Notification::kResumed);
}

void DesktopBackend::OnFocus(GLFWwindow* window, int focused) {
  BackendOf(window)->notifications_.push_back(focused == GLFW_TRUE ? Notification::kFocused
                                                                   : Notification::kUnfocused);
}

void DesktopBackend::PollEvents(Engine& engine) {
  glfwPollEvents();
  // Delivered after polling: the callbacks run inside glfwPollEvents.
  const std::vector<Notification> notifications = std::move(notifications_);
  notifications_.clear();
  for (Notification notification : notifications) {
    switch (notification) {
      case Notification::kPaused:
        engine.NotifyApplicationPause(true);
        break;
      case Notification::kResumed:
        engine.NotifyApplicationPause(false);
        break;
      case Notification::kFocused:
        engine.NotifyApplicationFocus(true);
        break;
      case Notification::kUnfocused:
        engine.NotifyApplicationFocus(false);
        break;
    }
  }

  InputFrame frame;
  double cursorX = 0.0;
  double cursorY = 0.0;
  glfwGetCursorPos(window_, &cursorX, &cursorY);
  int windowWidth = 0;
  int windowHeight = 0;
  glfwGetWindowSize(window_, &windowWidth, &windowHeight);
  const ScreenSize pixels = screenSize();
  if (windowWidth > 0 && windowHeight > 0) {
    const double scaleX = static_cast<double>(pixels.width) / windowWidth;
    const double scaleY = static_cast<double>(pixels.height) / windowHeight;
    frame.pointerPosition = Vec2(static_cast<float>(cursorX * scaleX),
                                 static_cast<float>((windowHeight - cursorY) * scaleY));
  }
  frame.primaryHeld = buttonDown_ || pressedSinceLastFrame_;
  pressedSinceLastFrame_ = false;
  frame.scroll = scroll_;
  scroll_ = 0.0f;
  engine.input().BeginFrame(std::move(frame));
}

void DesktopBackend::RenderCamera(Engine& engine, Camera& camera) {
  const ScreenSize pixels = screenSize();
  glViewport(0, 0, pixels.width, pixels.height);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  if (!clearedThisFrame_) {
    glClearColor(kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    clearedThisFrame_ = true;
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  glCullFace(engine.Context<RenderState>().invertCulling ? GL_FRONT : GL_BACK);

  const GameObject* light = engine.FindWithTag("Light");
  const Vec3 lightForward =
      light != nullptr ? glm::normalize(light->transform().forward()) : kDefaultLightForward;

  const Mat4 view = camera.worldToCameraMatrix();
  const Mat4 viewProjection = camera.projectionMatrix() * view;
  glUseProgram(renderer_->program);
  glUniform3fv(renderer_->towardLight, 1, glm::value_ptr(-lightForward));
  glUniform1f(renderer_->ambient, kAmbient);

  auto draw = [&](MeshRenderer& renderer) {
    const Mat4 model = renderer.transform().localToWorldMatrix();
    // The meshes wind counter-clockwise outwards in plain coordinates; a
    // mirroring view (the camera's z flip) or negative scale turns that round
    // on the screen.
    const bool mirrored = glm::determinant(glm::mat3(view * model)) < 0.0f;
    glFrontFace(mirrored ? GL_CW : GL_CCW);
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(renderer_->modelViewProjection, 1, GL_FALSE,
                       glm::value_ptr(viewProjection * model));
    glUniformMatrix3fv(renderer_->normalToWorld, 1, GL_FALSE, glm::value_ptr(normalToWorld));
    glUniform4fv(renderer_->color, 1, glm::value_ptr(renderer.color));
    const Renderer::GpuMesh& mesh = renderer_->meshes.at(static_cast<std::size_t>(renderer.mesh));
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  };
  for (GameObject* root : engine.roots()) VisitRenderers(root->transform(), draw);
  glBindVertexArray(0);
  glFrontFace(GL_CCW);
}

void DesktopBackend::Present(Engine&) {
  if (!clearedThisFrame_) {
    // No camera drew: show the background rather than last frame's leftovers.
    const ScreenSize pixels = screenSize();
    glViewport(0, 0, pixels.width, pixels.height);
    glClearColor(kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (captureFile_) {
    const ScreenSize pixels = screenSize();
    glReadBuffer(GL_BACK);
    lastCaptureSucceeded_ = WriteFramebufferPng(*captureFile_, pixels.width, pixels.height);
    captureFile_.reset();
  }
  glfwSwapBuffers(window_);
  clearedThisFrame_ = false;
  ++framesPresented_;
}

}  // namespace ts
