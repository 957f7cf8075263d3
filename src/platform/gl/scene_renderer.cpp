#include "platform/gl/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/gl/draw_batches.h"
#include "platform/gl/gl_pass_errors.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/kept_map_rebuild.h"
#include "platform/gl/kept_scene.h"
#include "platform/gl/kept_scene_buffer.h"
#include "platform/gl/kept_shadow_casters.h"
#include "platform/gl/light_frame.h"
#include "platform/gl/primitive_meshes.h"
#include "platform/gl/scene_draw_counts.h"
#include "platform/mesh_renderer.h"
#include "platform/outline.h"
#include "platform/render_state.h"
#include "platform/scene_light.h"

namespace ts {
namespace {

// The vertex attributes of the instanced shapes (see DrawBatches): the mesh's
// position and normal, and per instance its matrices, colour and glow.
constexpr const char* kInstanceAttributes = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalToWorld;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec3 aEmission;
uniform mat4 uViewProjection;
)";

// After kInstanceAttributes: each object's matrices, colour and glow are
// vertex attributes that advance once per instance (see DrawBatches). The light's projection is
// orthographic (w stays 1), so the shadow map's coordinates interpolate
// exactly. The diffuse light is worked out per pixel from the interpolated
// facing, as the kept scene's lighting pass does (kept_scene.h), so that an
// object looks the same drawn either way.
constexpr const char* kLitVertexShader = R"(
uniform mat4 uLightViewProjection;
out vec3 vShadowCoord;
out vec3 vNormal;
flat out vec4 vColor;
flat out vec3 vEmission;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vNormal = aNormalToWorld * aNormal;
  vec4 light = uLightViewProjection * world;
  vShadowCoord = light.xyz / light.w * 0.5 + 0.5;
  vColor = aColor;
  vEmission = aEmission;
  gl_Position = uViewProjection * world;
}
)";

// The light at a pixel: ambient and glow, and the direct light's share dimmed
// where the shadow map says it is shadowed (one hardware-compared, filtered
// lookup). The light's colour and strength and the ambient light come from
// the scene (SceneLight). Shared by the lit pass and the kept scene's lighting.
constexpr const char* kLightAtPixel = R"(
uniform vec3 uTowardLight;
uniform vec3 uDirectLight;
uniform vec3 uAmbientLight;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
vec3 LightAt(vec3 shadowCoord, vec3 normal, vec3 albedo, vec3 glow) {
  vec3 p = shadowCoord;
  bool inMap = p.x >= 0.0 && p.x <= 1.0 && p.y >= 0.0 && p.y <= 1.0 && p.z <= 1.0;
  float lit = inMap ? texture(uShadowMap, p) : 1.0;
  float diffuse = max(dot(normalize(normal), uTowardLight), 0.0);
  vec3 direct = albedo * uDirectLight * diffuse;
  return albedo * uAmbientLight + glow + direct * (1.0 - uShadowStrength * (1.0 - lit));
}
)";

// After kLightAtPixel.
constexpr const char* kLitFragmentShader = R"(
in vec3 vShadowCoord;
in vec3 vNormal;
flat in vec4 vColor;
flat in vec3 vEmission;
out vec4 fragColor;
void main() {
  fragColor = vec4(LightAt(vShadowCoord, vNormal, vColor.rgb, vEmission), vColor.a);
}
)";

// After kInstanceAttributes. The kept scene's objects into its buffer (kept_scene_buffer.h):
// colour, glow and facing, folded onto an octahedron, unlit.
constexpr const char* kKeptVertexShader = R"(
out vec3 vNormal;
flat out vec3 vColor;
flat out vec3 vEmission;
void main() {
  vNormal = aNormalToWorld * aNormal;
  vColor = aColor.rgb;
  vEmission = aEmission;
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

constexpr const char* kKeptFragmentShader = R"(
in vec3 vNormal;
flat in vec3 vColor;
flat in vec3 vEmission;
layout(location = 0) out vec4 albedo;
layout(location = 1) out vec4 glow;
vec2 Folded(vec3 n) {
  n /= abs(n.x) + abs(n.y) + abs(n.z);
  vec2 signs = vec2(n.x >= 0.0 ? 1.0 : -1.0, n.y >= 0.0 ? 1.0 : -1.0);
  vec2 folded = n.z >= 0.0 ? n.xy : (1.0 - abs(n.yx)) * signs;
  return folded * 0.5 + 0.5;
}
void main() {
  vec2 facing = Folded(normalize(vNormal));
  albedo = vec4(vColor, facing.x);
  glow = vec4(min(vEmission, vec3(1.0)), facing.y);
}
)";

// After kLightAtPixel. The kept scene lit: one triangle over the whole target, each pixel read
// from the kept buffer, its place in the world worked back from its depth.
// Where no kept object is, the pixel is left to the clear (and to what is
// drawn over it next); elsewhere the depth is written as the objects'
// would have been, so that the rest is hidden behind them as it should.
constexpr const char* kKeptLightingVertexShader = R"(
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr const char* kKeptLightingFragmentShader = R"(
uniform sampler2D uAlbedo;
uniform sampler2D uGlow;
uniform highp sampler2D uDepth;
uniform mat4 uClipToLight;
uniform vec2 uPixels;
out vec4 fragColor;
vec3 Unfolded(vec2 e) {
  e = e * 2.0 - 1.0;
  vec3 n = vec3(e, 1.0 - abs(e.x) - abs(e.y));
  float t = max(-n.z, 0.0);
  n.x += n.x >= 0.0 ? -t : t;
  n.y += n.y >= 0.0 ? -t : t;
  return n;
}
void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  float depth = texelFetch(uDepth, texel, 0).r;
  if (depth >= 1.0) discard;
  vec4 albedo = texelFetch(uAlbedo, texel, 0);
  vec4 glow = texelFetch(uGlow, texel, 0);
  // The light's projection is affine, so the camera's division can wait
  // until the light's coordinates are known.
  vec4 light = uClipToLight * vec4(gl_FragCoord.xy / uPixels * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
  vec3 shadowCoord = light.xyz / light.w * 0.5 + 0.5;
  vec3 normal = Unfolded(vec2(albedo.a, glow.a));
  fragColor = vec4(LightAt(shadowCoord, normal, albedo.rgb, glow.rgb), 1.0);
  gl_FragDepth = depth;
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

}  // namespace

struct SceneRenderer::Frame {
  Engine& engine;
  Camera& camera;
  ScreenSize pixels;
  bool clearColor;
  GLuint target;  // the framebuffer drawn into
  PixelRows shown;
  SceneLight light;
  Mat4 viewProjection;
  // viewProjection narrowed to the rows shown: what may show there, seen
  // through the same pixels per metre.
  Mat4 shownViewProjection;
  Mat4 wantedLightView;  // the light's view this frame's casters ask for
  GLuint shadowMap = 0;  // what the lit pass samples, through Gpu::shownLightView
  SceneDrawCounts& counts;
};

struct SceneRenderer::Gpu {
  struct Mesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    GLsizei vertexCount = 0;
  };

  // A program that lights what it draws (kLightAtPixel), and its uniforms.
  struct LightingProgram {
    GLuint program = 0;
    GLint viewProjection = -1;  // the lit pass's
    GLint lightViewProjection = -1;
    GLint towardLight = -1;
    GLint directLight = -1;
    GLint ambientLight = -1;
    GLint shadowStrength = -1;
    GLint shadowMap = -1;
    // The kept scene's lighting's.
    GLint albedo = -1;
    GLint glow = -1;
    GLint depth = -1;
    GLint clipToLight = -1;
    GLint pixels = -1;

    LightingProgram(const std::string& vertexSource, const char* fragmentSource) {
      const std::string fragment = std::string(kLightAtPixel) + fragmentSource;
      program = LinkGlProgram(vertexSource.c_str(), fragment.c_str());
      viewProjection = glGetUniformLocation(program, "uViewProjection");
      lightViewProjection = glGetUniformLocation(program, "uLightViewProjection");
      towardLight = glGetUniformLocation(program, "uTowardLight");
      directLight = glGetUniformLocation(program, "uDirectLight");
      ambientLight = glGetUniformLocation(program, "uAmbientLight");
      shadowStrength = glGetUniformLocation(program, "uShadowStrength");
      shadowMap = glGetUniformLocation(program, "uShadowMap");
      albedo = glGetUniformLocation(program, "uAlbedo");
      glow = glGetUniformLocation(program, "uGlow");
      depth = glGetUniformLocation(program, "uDepth");
      clipToLight = glGetUniformLocation(program, "uClipToLight");
      pixels = glGetUniformLocation(program, "uPixels");
    }

    // The scene's light, and the shadow map on texture unit 0.
    void SetLight(const SceneLight& light, const Mat4& lightView, GLuint map) const {
      glUniform3fv(towardLight, 1, glm::value_ptr(-light.forward));
      glUniform3fv(directLight, 1, glm::value_ptr(light.direct));
      glUniform3fv(ambientLight, 1, glm::value_ptr(light.ambient));
      glUniform1f(shadowStrength, kShadowStrength);
      glUniformMatrix4fv(lightViewProjection, 1, GL_FALSE, glm::value_ptr(lightView));
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, map);
      glUniform1i(shadowMap, 0);
    }
  };
  LightingProgram lit{std::string(kInstanceAttributes) + kLitVertexShader, kLitFragmentShader};
  // Made when the kept scene is first drawn: the first frame of a run never
  // uses it (the camera has no frame before to hold still against), so a
  // start need not wait for their compiling.
  std::optional<LightingProgram> keptLighting;

  // The kept scene (kept_scene.h): its objects unlit into keptBuffer.
  GLuint keptProgram = 0;
  GLint keptViewProjection = -1;
  KeptScene keptScene;
  KeptScene::Plan scenePlan;
  KeptSceneBuffer keptBuffer;
  LitBatches keptBatches;
  GLuint keptInstanceBuffer = 0;
  GLuint emptyVertexArray = 0;  // for the lighting's triangle, which has no attributes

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
  std::vector<const GameObject*> animated;
  LitBatches litBatches;
  ShadowBatches shadowBatches;
  std::vector<OutlinedObject> outlined;

  Gpu() {
    glGenBuffers(1, &keptInstanceBuffer);
    glGenVertexArrays(1, &emptyVertexArray);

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
    glDeleteVertexArrays(1, &emptyVertexArray);
    glDeleteBuffers(1, &keptInstanceBuffer);
    glDeleteProgram(keptProgram);
    if (keptLighting) glDeleteProgram(keptLighting->program);
    glDeleteProgram(lit.program);
  }

  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  // A depth texture of kShadowMapSize that the lit pass samples with
  // hardware comparison, and its framebuffer.
  static ShadowMap MakeShadowMap() {
    ShadowMap map;
    glGenTextures(1, &map.texture);
    glBindTexture(GL_TEXTURE_2D, map.texture);
    // Sixteen bits: a step of depth is a millimetre or so of a diorama, far
    // finer than the polygon offset, and half the memory of 24 (the renderer
    // keeps three such maps).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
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

  // From the resting state to the shadow passes' own (see scene_renderer.h)
  // and back.
  void BeginShadowDrawing() const {
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glCullFace(GL_FRONT);
    glUseProgram(depth);
  }
  static void EndShadowDrawing(GLuint target, ScreenSize pixels) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glUseProgram(0);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, pixels.width, pixels.height);
  }

  // Draws `casters` through `lightView` into `map`, cleared first if told,
  // between BeginShadowDrawing and EndShadowDrawing.
  void DrawShadows(const ShadowMap& map, bool clear, const std::vector<const DrawItem*>& casters,
                   const Mat4& lightView, PassDrawCounts& counts) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    glUniformMatrix4fv(depthLightViewProjection, 1, GL_FALSE, glm::value_ptr(lightView));
    DrawCasters(casters, ViewVolume(lightView, {kShadowMapSize, kShadowMapSize}), counts);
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
    gpu.vertexCount = static_cast<GLsizei>(mesh.vertices.size());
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
  void DrawCasters(const std::vector<const DrawItem*>& casters, const ViewVolume& light,
                   PassDrawCounts& counts) {
    if (casters.empty()) return;
    BuildShadowBatches(casters, light, shadowBatches);
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstanceBuffer);
    const std::vector<ShadowInstance>& instances = shadowBatches.instances;
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(instances.size() * sizeof(ShadowInstance)),
                 instances.data(), GL_STREAM_DRAW);
    for (const DrawBatch& batch : shadowBatches.batches) {
      // A closed shape casts from its faces that look away from the light:
      // half the triangles, and the lit side of a shape never lies behind
      // its own depth in the map, however coarse the mesh drawn there. A
      // plane has no far side, so both of its faces cast.
      if (batch.mesh == MeshShape::kPlane) {
        glDisable(GL_CULL_FACE);
      } else {
        glEnable(GL_CULL_FACE);
        glFrontFace(batch.mirrored ? GL_CW : GL_CCW);
      }
      glBindVertexArray(MeshOf(batch).vertexArray);
      PointShadowInstances(batch.first);
      DrawInstances(batch, counts);
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
  }

  void DrawInstances(const DrawBatch& batch, PassDrawCounts& counts) const {
    const Mesh& mesh = MeshOf(batch);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
    counts.Add(batch.count, static_cast<std::uint64_t>(mesh.vertexCount),
               static_cast<std::uint64_t>(mesh.indexCount / 3));
  }

  // Uploads `batches`' instances into `instances` and draws them with the
  // program in use, each batch's front faces as its winding says. Leaves the
  // front faces counter-clockwise.
  void DrawLitBatches(const LitBatches& batches, GLuint instances, PassDrawCounts& counts) const {
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const std::vector<LitInstance>& shown = batches.instances;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shown.size() * sizeof(LitInstance)),
                 shown.data(), GL_STREAM_DRAW);
    for (const DrawBatch& batch : batches.batches) {
      glFrontFace(batch.mirrored ? GL_CW : GL_CCW);
      glBindVertexArray(MeshOf(batch).vertexArray);
      PointLitInstances(batch.first);
      DrawInstances(batch, counts);
    }
    glFrontFace(GL_CCW);
  }

  // The kept scene's objects, unlit, into keptBuffer, from the resting state
  // and back to it.
  void DrawKeptScene(const Frame& frame, const Mat4& view, const ViewVolume& volume,
                     bool invertCulling) {
    keptBuffer.Ensure(frame.pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, keptBuffer.framebuffer());
    // The pictures' alpha holds the facing: nothing may blend into it.
    glDisable(GL_BLEND);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(invertCulling ? GL_FRONT : GL_BACK);
    BuildLitBatches(scenePlan.kept, view, volume, keptBatches);
    if (keptProgram == 0) {
      keptProgram = LinkGlProgram((std::string(kInstanceAttributes) + kKeptVertexShader).c_str(),
                                  kKeptFragmentShader);
      keptViewProjection = glGetUniformLocation(keptProgram, "uViewProjection");
      keptLighting.emplace(std::string(kKeptLightingVertexShader), kKeptLightingFragmentShader);
    }
    glUseProgram(keptProgram);
    glUniformMatrix4fv(keptViewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    DrawLitBatches(keptBatches, keptInstanceBuffer, frame.counts.lit);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, frame.target);
  }

  // The kept scene lit into the target, with its depth, from the resting
  // state and back to it.
  void LightKeptScene(const Frame& frame, const Mat4& lightView) const {
    if (!keptLighting) return;  // never: the kept scene is drawn before it is lit
    const LightingProgram& lighting = *keptLighting;
    glUseProgram(lighting.program);
    lighting.SetLight(frame.light, lightView, frame.shadowMap);
    const std::array<std::pair<GLint, GLuint>, 3> pictures{{
        {lighting.albedo, keptBuffer.albedo()},
        {lighting.glow, keptBuffer.glow()},
        {lighting.depth, keptBuffer.depth()},
    }};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      glActiveTexture(static_cast<GLenum>(GL_TEXTURE1 + i));
      glBindTexture(GL_TEXTURE_2D, pictures[i].second);
      glUniform1i(pictures[i].first, static_cast<GLint>(1 + i));
    }
    const Mat4 clipToLight = lightView * glm::inverse(frame.viewProjection);
    glUniformMatrix4fv(lighting.clipToLight, 1, GL_FALSE, glm::value_ptr(clipToLight));
    glUniform2f(lighting.pixels, static_cast<float>(frame.pixels.width),
                static_cast<float>(frame.pixels.height));
    // Every pixel the kept objects cover takes their depth, whatever the
    // cleared depth says.
    glDepthFunc(GL_ALWAYS);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    frame.counts.lit.Add(1, 3, 1);
    glDepthFunc(GL_LESS);
    for (std::size_t i = pictures.size(); i > 0; --i) {
      glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + i));
      glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glUseProgram(0);
  }

  void Draw(const MeshRenderer& renderer, PassDrawCounts& counts) const {
    const Mesh& mesh = meshes[0].at(static_cast<std::size_t>(renderer.mesh));
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    counts.Add(1, static_cast<std::uint64_t>(mesh.vertexCount),
               static_cast<std::uint64_t>(mesh.indexCount / 3));
  }
};

SceneRenderer::SceneRenderer() : gpu_(std::make_unique<Gpu>()) {}
SceneRenderer::~SceneRenderer() = default;

namespace {

// The state every pass starts and ends in (see scene_renderer.h).
void EnterRestingState(GLuint target, ScreenSize pixels) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, pixels.width, pixels.height);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glUseProgram(0);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// `viewProjection` with the rows `shown` of a target `pixels` high stretched
// over the whole of clip space (x and z as they were).
Mat4 RowsOnly(const Mat4& viewProjection, PixelRows shown, ScreenSize pixels) {
  if (shown.count <= 0 || pixels.height <= 0) return viewProjection;
  const float height = static_cast<float>(pixels.height);
  const float low = static_cast<float>(shown.first) / height * 2.0f - 1.0f;
  const float high = static_cast<float>(shown.first + shown.count) / height * 2.0f - 1.0f;
  const float scale = 2.0f / (high - low);
  Mat4 rows(1.0f);
  rows[1][1] = scale;
  rows[3][1] = -(low + high) * 0.5f * scale;  // of w, which the clip coordinates carry
  return rows * viewProjection;
}

// Scissors the rows `shown` of `pixels`.
void ScissorRows(PixelRows shown, ScreenSize pixels) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, shown.first, pixels.width, shown.count);
}

GLuint BoundDrawFramebuffer() {
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  return static_cast<GLuint>(bound);
}

}  // namespace

void SceneRenderer::Render(Engine& engine, Camera& camera, ScreenSize pixels, bool clearColor,
                           std::optional<PixelRows> shownRows) {
  Gpu& gpu = *gpu_;
  ReportGlErrors(engine, camera, "before the scene's passes");
  CollectDrawItems(engine, gpu.items, gpu.animated);
  gpu.outlined.clear();
  for (const DrawItem& item : gpu.items) {
    if (item.outline == nullptr) continue;
    auto same = [&](const OutlinedObject& o) { return o.outline == item.outline; };
    auto group = std::find_if(gpu.outlined.begin(), gpu.outlined.end(), same);
    if (group == gpu.outlined.end())
      group = gpu.outlined.insert(gpu.outlined.end(), {item.outline, {}});
    group->parts.push_back(&item);
  }
  const SceneLight light = SceneLightOf(engine, camera);
  const PixelRows shown = shownRows.value_or(PixelRows{0, pixels.height});
  const Mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  Frame frame{engine,
              camera,
              pixels,
              clearColor,
              BoundDrawFramebuffer(),
              shown,
              light,
              viewProjection,
              RowsOnly(viewProjection, shown, pixels),
              gpu.lightFrame.For(gpu.items, light.forward),
              0,
              engine.Context<SceneDrawCounts>()};

  EnterRestingState(frame.target, pixels);
  KeptShadowPass(frame);
  ReportGlErrors(engine, camera, "after the kept shadow pass");
  FrameShadowPass(frame);
  ReportGlErrors(engine, camera, "after the frame shadow pass");
  LitPass(frame);
  ReportGlErrors(engine, camera, "after the lit pass");
  OutlinePass(frame);
  ReportGlErrors(engine, camera, "after the outline pass");
}

void SceneRenderer::KeptShadowPass(Frame& frame) {
  Gpu& gpu = *gpu_;
  const Mat4& wanted = frame.wantedLightView;
  if (!gpu.hasShownLightView) {
    gpu.shownLightView = wanted;
    gpu.hasShownLightView = true;
  }
  KeptShadowCasters::Split& split = gpu.casterSplit;
  gpu.keptCasters.SplitFrame(gpu.items, gpu.shownLightView, split);
  if (split.redrawKept) {
    // All of the kept map is drawn now anyway: through the view wanted.
    gpu.rebuild.Drop();
    if (gpu.keptCasters.Adopt(wanted, gpu.keptCasters.generation())) gpu.shownLightView = wanted;
    gpu.BeginShadowDrawing();
    gpu.DrawShadows(gpu.kept[gpu.shownKept], true, split.kept, gpu.shownLightView,
                    frame.counts.shadow);
    gpu.EndShadowDrawing(frame.target, frame.pixels);
    return;
  }
  KeptMapRebuild& rebuild = gpu.rebuild;
  if (rebuild.active() && rebuild.generation() != gpu.keptCasters.generation()) rebuild.Drop();
  if (!rebuild.active() && wanted != gpu.shownLightView) {
    rebuild.Start(wanted, gpu.keptCasters.generation());
  }
  if (!rebuild.active()) return;
  gpu.rebuildSlice.clear();
  for (const DrawItem* caster : split.kept) {
    if (KeptMapRebuild::InSlice(caster->renderer, rebuild.slice()))
      gpu.rebuildSlice.push_back(caster);
  }
  gpu.BeginShadowDrawing();
  gpu.DrawShadows(gpu.kept[1 - gpu.shownKept], rebuild.slice() == 0, gpu.rebuildSlice,
                  rebuild.target(), frame.counts.shadow);
  gpu.EndShadowDrawing(frame.target, frame.pixels);
  const Mat4 target = rebuild.target();
  if (rebuild.Advance() && gpu.keptCasters.Adopt(target, rebuild.generation())) {
    gpu.shownKept = 1 - gpu.shownKept;
    gpu.shownLightView = target;
  }
}

void SceneRenderer::FrameShadowPass(Frame& frame) {
  Gpu& gpu = *gpu_;
  const KeptShadowCasters::Split& split = gpu.casterSplit;
  const Gpu::ShadowMap& shown = gpu.kept[gpu.shownKept];
  if (split.moving.empty()) {
    frame.shadowMap = shown.texture;
    return;
  }
  frame.shadowMap = gpu.frameMap.texture;
  const Gpu::FrameMapSource source{gpu.shownKept, gpu.keptCasters.generation(), gpu.shownLightView};
  if (split.movingAsBefore && source == gpu.frameMapSource) return;
  gpu.frameMapSource = source;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, shown.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.frameMap.framebuffer);
  glBlitFramebuffer(0, 0, kShadowMapSize, kShadowMapSize, 0, 0, kShadowMapSize, kShadowMapSize,
                    GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  gpu.BeginShadowDrawing();
  gpu.DrawShadows(gpu.frameMap, false, split.moving, gpu.shownLightView, frame.counts.shadow);
  gpu.EndShadowDrawing(frame.target, frame.pixels);
}

void SceneRenderer::LitPass(Frame& frame) {
  Gpu& gpu = *gpu_;
  const bool invertCulling = frame.engine.Context<RenderState>().invertCulling;
  const Mat4 view = frame.camera.worldToCameraMatrix();
  if (frame.shown.count <= 0) return;  // the interface covers it all
  ScissorRows(frame.shown, frame.pixels);
  const ViewVolume volume(frame.shownViewProjection, {frame.pixels.width, frame.shown.count});
  KeptScene::Plan& plan = gpu.scenePlan;
  gpu.keptScene.PlanFrame(gpu.items, frame.shownViewProjection, frame.pixels, invertCulling, plan);
  if (plan.useKept && plan.redrawKept) gpu.DrawKeptScene(frame, view, volume, invertCulling);

  if (frame.clearColor) {
    const Vec4 background = frame.light.sky;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  if (plan.useKept) gpu.LightKeptScene(frame, gpu.shownLightView);

  glEnable(GL_CULL_FACE);
  glCullFace(invertCulling ? GL_FRONT : GL_BACK);
  BuildLitBatches(plan.rest, view, volume, gpu.litBatches);
  const Gpu::LightingProgram& lit = gpu.lit;
  glUseProgram(lit.program);
  lit.SetLight(frame.light, gpu.shownLightView, frame.shadowMap);
  glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  gpu.DrawLitBatches(gpu.litBatches, gpu.litInstanceBuffer, frame.counts.lit);
  // Back to the resting state.
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::OutlinePass(const Frame& frame) {
  Gpu& gpu = *gpu_;
  if (gpu.outlined.empty() || frame.shown.count <= 0) return;
  ScissorRows(frame.shown, frame.pixels);
  // Each outlined object marks its pixels in the stencil, then its
  // silhouette shifted around a circle fills the ring outside them with the
  // colour and a dark rim beyond it. Drawn over the scene, never hidden by it.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_STENCIL_TEST);
  glUseProgram(gpu.outline);
  glUniform2f(gpu.outlineViewport, static_cast<float>(std::max(frame.pixels.width, 1)),
              static_cast<float>(std::max(frame.pixels.height, 1)));
  for (const OutlinedObject& object : gpu.outlined) {
    auto drawParts = [&](Vec2 offset) {
      glUniform2f(gpu.outlineOffset, offset.x, offset.y);
      for (const DrawItem* part : object.parts) {
        glUniformMatrix4fv(gpu.outlineModelViewProjection, 1, GL_FALSE,
                           glm::value_ptr(frame.viewProjection * part->model));
        gpu.Draw(*part->renderer, frame.counts.outline);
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
      glUniform4fv(gpu.outlineColor, 1, glm::value_ptr(color));
      constexpr int kDirections = 16;
      for (int step = 0; step < kDirections; ++step) {
        const float angle = static_cast<float>(step) * 6.2831853f / kDirections;
        drawParts(Vec2(std::cos(angle), std::sin(angle)) * radius);
      }
    }
  }
  // Back to the resting state.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace ts
