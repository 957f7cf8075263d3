#include "platform/gl/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/gl/draw_batches.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/kept_map_rebuild.h"
#include "platform/gl/kept_shadow_casters.h"
#include "platform/gl/light_frame.h"
#include "platform/gl/primitive_meshes.h"
#include "platform/mesh_renderer.h"
#include "platform/outline.h"
#include "platform/render_state.h"
#include "platform/scene_light.h"

namespace ts {
namespace {

// Instanced: each object's matrices, colour and glow are vertex attributes
// that advance once per instance (see DrawBatches). The light is worked out
// per vertex and only the shadow per pixel: on a software rasteriser the
// pixels are what a frame costs, and the shapes are flat or finely divided
// (the coarser meshes only where they cover few pixels), so the diffuse light
// between vertices follows the surface as closely as the eye can tell. The
// light's projection is orthographic (w stays 1), so the shadow map's
// coordinates interpolate exactly.
constexpr const char* kLitVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalToWorld;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec3 aEmission;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uTowardLight;
uniform vec3 uDirectLight;
uniform vec3 uAmbientLight;
out vec3 vShadowCoord;
out vec3 vUnshadowed;
out vec3 vDirect;
flat out float vAlpha;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 normal = normalize(aNormalToWorld * aNormal);
  float diffuse = max(dot(normal, uTowardLight), 0.0);
  vec4 light = uLightViewProjection * world;
  vShadowCoord = light.xyz / light.w * 0.5 + 0.5;
  // The glow is in the part the shadow leaves alone.
  vUnshadowed = aColor.rgb * uAmbientLight + aEmission;
  vDirect = aColor.rgb * uDirectLight * diffuse;
  vAlpha = aColor.a;
  gl_Position = uViewProjection * world;
}
)";

// One hardware-compared, filtered shadow lookup per pixel. The light's
// colour and strength and the ambient light come from the scene (SceneLight).
constexpr const char* kLitFragmentShader = R"(
in vec3 vShadowCoord;
in vec3 vUnshadowed;
in vec3 vDirect;
flat in float vAlpha;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
void main() {
  vec3 p = vShadowCoord;
  bool inMap = p.x >= 0.0 && p.x <= 1.0 && p.y >= 0.0 && p.y <= 1.0 && p.z <= 1.0;
  float lit = inMap ? texture(uShadowMap, p) : 1.0;
  fragColor = vec4(vUnshadowed + vDirect * (1.0 - uShadowStrength * (1.0 - lit)), vAlpha);
}
)";

constexpr const char* kDepthVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * (aModel * vec4(aPosition, 1.0)); }
)";

constexpr const char* kDepthFragmentShader = R"(
void main() {}
)";

// The silhouette shifted by a screen offset in pixels, in one flat colour.
constexpr const char* kOutlineVertexShader = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModelViewProjection;
uniform vec2 uOffsetPixels;
uniform vec2 uViewportPixels;
void main() {
  vec4 clip = uModelViewProjection * vec4(aPosition, 1.0);
  clip.xy += uOffsetPixels * 2.0 / uViewportPixels * clip.w;
  gl_Position = clip;
}
)";

constexpr const char* kOutlineFragmentShader = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

constexpr int kShadowMapSize = 1024;
// The dark rim drawn outside the coloured outline, in pixels, so that the
// outline reads on light and dark backgrounds alike.
constexpr float kOutlineRimPixels = 2.0f;
constexpr Vec4 kOutlineRimColor{0.05f, 0.05f, 0.08f, 0.9f};

// The parts of one outlined object: its renderers and its children's.
struct OutlinedObject {
  const Outline* outline;
  std::vector<const DrawItem*> parts;
};

// The vertex attributes that advance per instance.
constexpr GLuint kModelAttribute = 2;          // four columns: 2..5
constexpr GLuint kNormalToWorldAttribute = 6;  // three columns: 6..8
constexpr GLuint kColorAttribute = 9;
constexpr GLuint kEmissionAttribute = 10;
constexpr GLuint kLastInstanceAttribute = 10;

const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

// A light-space box around everything drawn: every unit shape fits the
// unit cube, so its eight corners bound the object.
}  // namespace

struct SceneRenderer::Gpu {
  struct Mesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
  };

  GLuint lit = 0;
  GLint litViewProjection = -1;
  GLint litLightViewProjection = -1;
  GLint litTowardLight = -1;
  GLint litDirectLight = -1;
  GLint litAmbientLight = -1;
  GLint litShadowStrength = -1;
  GLint litShadowMap = -1;

  GLuint depth = 0;
  GLint depthLightViewProjection = -1;

  GLuint outline = 0;
  GLint outlineModelViewProjection = -1;
  GLint outlineOffset = -1;
  GLint outlineViewport = -1;
  GLint outlineColor = -1;

  // A depth map and the framebuffer that draws into it.
  struct ShadowMap {
    GLuint texture = 0;
    GLuint framebuffer = 0;
  };
  // The depth of the casters that stand still (KeptShadowCasters): the one
  // shown, and the other one that a rebuild for a new light view draws into
  // (KeptMapRebuild). A frame without moving casters samples the shown one
  // as it is; otherwise the frame's map starts as a copy of it and the moving
  // casters are drawn over that.
  std::array<ShadowMap, 2> kept{};
  int shownKept = 0;
  ShadowMap frameMap;
  // What the frame map was last drawn from: the shown kept map, its kept
  // set and light view. With the same moving casters where they were, it
  // holds as it is (a scene at rest draws no shadows at all).
  struct FrameMapSource {
    int kept = -1;
    std::uint64_t generation = 0;
    Mat4 lightView{0.0f};
    bool operator==(const FrameMapSource&) const = default;
  };
  FrameMapSource frameMapSource;
  // The light view the shown kept map (and so every frame's shadows) is
  // drawn through; none before the first frame.
  Mat4 shownLightView{1.0f};
  bool hasShownLightView = false;
  KeptShadowCasters keptCasters;
  KeptMapRebuild rebuild;
  LightFrame lightFrame;
  KeptShadowCasters::Split casterSplit;
  std::vector<const DrawItem*> rebuildSlice;
  // Refilled every frame: the lit pass's and the shadow pass's instances.
  GLuint litInstanceBuffer = 0;
  GLuint shadowInstanceBuffer = 0;
  // By detail level, then shape.
  std::array<std::array<Mesh, kMeshShapeCount>, kMeshDetailLevels> meshes{};

  // A frame's lists, kept between frames so that a steady scene allocates nothing.
  std::vector<DrawItem> items;
  LitBatches litBatches;
  ShadowBatches shadowBatches;
  std::vector<OutlinedObject> outlined;

  Gpu() {
    lit = LinkGlProgram(kLitVertexShader, kLitFragmentShader);
    litViewProjection = glGetUniformLocation(lit, "uViewProjection");
    litLightViewProjection = glGetUniformLocation(lit, "uLightViewProjection");
    litTowardLight = glGetUniformLocation(lit, "uTowardLight");
    litDirectLight = glGetUniformLocation(lit, "uDirectLight");
    litAmbientLight = glGetUniformLocation(lit, "uAmbientLight");
    litShadowStrength = glGetUniformLocation(lit, "uShadowStrength");
    litShadowMap = glGetUniformLocation(lit, "uShadowMap");

    depth = LinkGlProgram(kDepthVertexShader, kDepthFragmentShader);
    depthLightViewProjection = glGetUniformLocation(depth, "uLightViewProjection");

    outline = LinkGlProgram(kOutlineVertexShader, kOutlineFragmentShader);
    outlineModelViewProjection = glGetUniformLocation(outline, "uModelViewProjection");
    outlineOffset = glGetUniformLocation(outline, "uOffsetPixels");
    outlineViewport = glGetUniformLocation(outline, "uViewportPixels");
    outlineColor = glGetUniformLocation(outline, "uColor");

    for (ShadowMap& map : kept) map = MakeShadowMap();
    frameMap = MakeShadowMap();

    glGenBuffers(1, &litInstanceBuffer);
    glGenBuffers(1, &shadowInstanceBuffer);
    for (std::size_t level = 0; level < meshes.size(); ++level) {
      for (std::size_t i = 0; i < kMeshShapeCount; ++i) {
        Upload(PrimitiveMeshFor(static_cast<MeshShape>(i), level), meshes[level][i],
               litInstanceBuffer);
      }
    }
  }

  ~Gpu() {
    for (auto& level : meshes) {
      for (Mesh& mesh : level) {
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
        glDeleteVertexArrays(1, &mesh.vertexArray);
      }
    }
    glDeleteBuffers(1, &shadowInstanceBuffer);
    glDeleteBuffers(1, &litInstanceBuffer);
    for (ShadowMap* map : {&kept[0], &kept[1], &frameMap}) {
      glDeleteFramebuffers(1, &map->framebuffer);
      glDeleteTextures(1, &map->texture);
    }
    glDeleteProgram(outline);
    glDeleteProgram(depth);
    glDeleteProgram(lit);
  }

  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  // A depth texture of kShadowMapSize that the lit pass samples with
  // hardware comparison, and its framebuffer.
  static ShadowMap MakeShadowMap() {
    ShadowMap map;
    glGenTextures(1, &map.texture);
    glBindTexture(GL_TEXTURE_2D, map.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);  // the type ES 3.0 takes
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &map.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return map;
  }

  // Draws `casters` through `lightView` into `map`, cleared first if told.
  void DrawShadows(const ShadowMap& map, bool clear, const std::vector<const DrawItem*>& casters,
                   const Mat4& lightView) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    glUniformMatrix4fv(depthLightViewProjection, 1, GL_FALSE, glm::value_ptr(lightView));
    DrawCasters(casters, ViewVolume(lightView, {kShadowMapSize, kShadowMapSize}));
  }

  // The shadow pass: brings the kept maps up to date with this frame's
  // casters and light view (`wanted`), and returns the map the lit pass
  // samples, drawn through shownLightView.
  GLuint DrawShadowPass(const std::vector<DrawItem>& items, const Mat4& wanted) {
    if (!hasShownLightView) {
      shownLightView = wanted;
      hasShownLightView = true;
    }
    KeptShadowCasters::Split& split = casterSplit;
    keptCasters.SplitFrame(items, shownLightView, split);
    if (split.redrawKept) {
      // All of the kept map is drawn now anyway: through the view wanted.
      rebuild.Drop();
      if (keptCasters.Adopt(wanted, keptCasters.generation())) shownLightView = wanted;
      DrawShadows(kept[shownKept], true, split.kept, shownLightView);
    } else {
      if (rebuild.active() && rebuild.generation() != keptCasters.generation()) rebuild.Drop();
      if (!rebuild.active() && wanted != shownLightView) {
        rebuild.Start(wanted, keptCasters.generation());
      }
      if (rebuild.active()) {
        rebuildSlice.clear();
        for (const DrawItem* caster : split.kept) {
          if (KeptMapRebuild::InSlice(caster->renderer, rebuild.slice()))
            rebuildSlice.push_back(caster);
        }
        const ShadowMap& back = kept[1 - shownKept];
        DrawShadows(back, rebuild.slice() == 0, rebuildSlice, rebuild.target());
        const Mat4 target = rebuild.target();
        if (rebuild.Advance() && keptCasters.Adopt(target, rebuild.generation())) {
          shownKept = 1 - shownKept;
          shownLightView = target;
        }
      }
    }
    const ShadowMap& shown = kept[shownKept];
    if (split.moving.empty()) return shown.texture;
    const FrameMapSource source{shownKept, keptCasters.generation(), shownLightView};
    if (split.movingAsBefore && source == frameMapSource) return frameMap.texture;
    frameMapSource = source;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shown.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameMap.framebuffer);
    glBlitFramebuffer(0, 0, kShadowMapSize, kShadowMapSize, 0, 0, kShadowMapSize, kShadowMapSize,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    DrawShadows(frameMap, false, split.moving, shownLightView);
    return frameMap.texture;
  }

  // The shape's vertices and indices, and its per-instance attributes (which
  // every draw points at its own part of an instance buffer; until then at
  // `instances`, so that no enabled attribute is ever without a buffer).
  static void Upload(const PrimitiveMesh& mesh, Mesh& gpu, GLuint instances) {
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
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint attribute = kModelAttribute; attribute <= kLastInstanceAttribute; ++attribute) {
      glEnableVertexAttribArray(attribute);
      glVertexAttribDivisor(attribute, 1);
    }
    PointLitInstances(0);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  }

  // The bound vertex array's instance attributes at the lit instance `first`
  // of the buffer bound to GL_ARRAY_BUFFER.
  static void PointLitInstances(std::uint32_t first) {
    const std::size_t base = first * sizeof(LitInstance);
    for (GLuint column = 0; column < 4; ++column) {
      glVertexAttribPointer(
          kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(LitInstance),
          BufferOffset(base + offsetof(LitInstance, model) + column * sizeof(Vec4)));
    }
    for (GLuint column = 0; column < 3; ++column) {
      glVertexAttribPointer(
          kNormalToWorldAttribute + column, 3, GL_FLOAT, GL_FALSE, sizeof(LitInstance),
          BufferOffset(base + offsetof(LitInstance, normalToWorld) + column * sizeof(glm::vec3)));
    }
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(LitInstance),
                          BufferOffset(base + offsetof(LitInstance, color)));
    glVertexAttribPointer(kEmissionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(LitInstance),
                          BufferOffset(base + offsetof(LitInstance, emission)));
  }

  static void PointShadowInstances(std::uint32_t first) {
    const std::size_t base = first * sizeof(ShadowInstance);
    for (GLuint column = 0; column < 4; ++column) {
      glVertexAttribPointer(
          kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowInstance),
          BufferOffset(base + offsetof(ShadowInstance, model) + column * sizeof(Vec4)));
    }
  }

  const Mesh& MeshOf(const DrawBatch& batch) const {
    return meshes.at(batch.detail).at(static_cast<std::size_t>(batch.mesh));
  }

  // Uploads `casters` and draws them into the bound framebuffer with the
  // depth program in use.
  void DrawCasters(const std::vector<const DrawItem*>& casters, const ViewVolume& light) {
    if (casters.empty()) return;
    BuildShadowBatches(casters, light, shadowBatches);
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstanceBuffer);
    const std::vector<ShadowInstance>& instances = shadowBatches.instances;
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(instances.size() * sizeof(ShadowInstance)),
                 instances.data(), GL_STREAM_DRAW);
    for (const DrawBatch& batch : shadowBatches.batches) {
      glBindVertexArray(MeshOf(batch).vertexArray);
      PointShadowInstances(batch.first);
      DrawInstances(batch);
    }
  }

  void DrawInstances(const DrawBatch& batch) const {
    const Mesh& mesh = MeshOf(batch);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
  }

  void Draw(const MeshRenderer& renderer) const {
    const Mesh& mesh = meshes[0].at(static_cast<std::size_t>(renderer.mesh));
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  }
};

SceneRenderer::SceneRenderer() : gpu_(std::make_unique<Gpu>()) {}
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Render(Engine& engine, Camera& camera, ScreenSize pixels, bool clearColor) {
  Gpu& gpu = *gpu_;
  // The lit pass draws where the caller pointed: the screen, or a picture's framebuffer.
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  std::vector<DrawItem>& items = gpu.items;
  CollectDrawItems(engine, items);
  std::vector<OutlinedObject>& outlined = gpu.outlined;
  outlined.clear();
  for (const DrawItem& item : items) {
    if (item.outline == nullptr) continue;
    auto same = [&](const OutlinedObject& o) { return o.outline == item.outline; };
    auto group = std::find_if(outlined.begin(), outlined.end(), same);
    if (group == outlined.end()) group = outlined.insert(outlined.end(), {item.outline, {}});
    group->parts.push_back(&item);
  }

  const SceneLight light = SceneLightOf(engine, camera);
  const Vec3 lightForward = light.forward;
  const Mat4 wantedLightView = gpu.lightFrame.For(items, lightForward);

  // Shadow pass: depth as the light sees it. Both faces cast, offset by slope
  // so that lit faces do not shadow themselves.
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  glUseProgram(gpu.depth);
  const GLuint shadowMap = gpu.DrawShadowPass(items, wantedLightView);
  const Mat4 lightViewProjection = gpu.shownLightView;
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));

  // Lit pass.
  glViewport(0, 0, pixels.width, pixels.height);
  if (clearColor) {
    const Vec4 background = light.sky;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  glCullFace(engine.Context<RenderState>().invertCulling ? GL_FRONT : GL_BACK);

  const Mat4 view = camera.worldToCameraMatrix();
  const Mat4 viewProjection = camera.projectionMatrix() * view;
  BuildLitBatches(items, view, ViewVolume(viewProjection, pixels), gpu.litBatches);
  glUseProgram(gpu.lit);
  glUniform3fv(gpu.litTowardLight, 1, glm::value_ptr(-lightForward));
  glUniform3fv(gpu.litDirectLight, 1, glm::value_ptr(light.direct));
  glUniform3fv(gpu.litAmbientLight, 1, glm::value_ptr(light.ambient));
  glUniform1f(gpu.litShadowStrength, kShadowStrength);
  glUniformMatrix4fv(gpu.litViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix4fv(gpu.litLightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  glUniform1i(gpu.litShadowMap, 0);

  glBindBuffer(GL_ARRAY_BUFFER, gpu.litInstanceBuffer);
  const std::vector<LitInstance>& shown = gpu.litBatches.instances;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shown.size() * sizeof(LitInstance)),
               shown.data(), GL_STREAM_DRAW);
  for (const DrawBatch& batch : gpu.litBatches.batches) {
    glFrontFace(batch.mirrored ? GL_CW : GL_CCW);
    glBindVertexArray(gpu.MeshOf(batch).vertexArray);
    Gpu::PointLitInstances(batch.first);
    gpu.DrawInstances(batch);
  }
  glBindTexture(GL_TEXTURE_2D, 0);

  // Outlines: each outlined object marks its pixels in the stencil, then its
  // silhouette shifted around a circle fills the ring outside them with the
  // colour and a dark rim beyond it. Drawn over the scene, never hidden by it.
  if (!outlined.empty()) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glUseProgram(gpu_->outline);
    glUniform2f(gpu_->outlineViewport, static_cast<float>(std::max(pixels.width, 1)),
                static_cast<float>(std::max(pixels.height, 1)));
  }
  for (const OutlinedObject& object : outlined) {
    auto drawParts = [&](Vec2 offset) {
      glUniform2f(gpu_->outlineOffset, offset.x, offset.y);
      for (const DrawItem* part : object.parts) {
        glUniformMatrix4fv(gpu_->outlineModelViewProjection, 1, GL_FALSE,
                           glm::value_ptr(viewProjection * part->model));
        gpu_->Draw(*part->renderer);
      }
    };
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    drawParts(Vec2(0.0f));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Every ring pixel is drawn once: the colour first, then the rim in what
    // is still clear outside it.
    const float width = std::max(object.outline->width, 1.0f);
    const std::array<std::pair<float, Vec4>, 2> rings{
        {{width, object.outline->color}, {width + kOutlineRimPixels, kOutlineRimColor}}};
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const auto& [radius, color] : rings) {
      glUniform4fv(gpu_->outlineColor, 1, glm::value_ptr(color));
      constexpr int kDirections = 16;
      for (int step = 0; step < kDirections; ++step) {
        const float angle = static_cast<float>(step) * 6.2831853f / kDirections;
        drawParts(Vec2(std::cos(angle), std::sin(angle)) * radius);
      }
    }
  }
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glFrontFace(GL_CCW);
}

}  // namespace ts
