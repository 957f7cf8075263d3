/*
 * Turns the overlay's quad list into indexed draw calls of a single shader, blended over what the
 * bound framebuffer holds. Prepare may build the list ahead of the scene; Draw uses that list once
 * or builds its own, then updates the glyph pages, gathers the quads into vertices and batches,
 * and grows the index buffer if needed. The GL objects live in Gpu, so construction, drawing and
 * destruction need the context current. Textures are looked up by sprite id or atlas page, and a
 * frame counter decides when a resting sprite's texture is given back.
 */
#include "platform/gl/ui_renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/gl/gl_program.h"
#include "platform/ui/font.h"
#include "platform/ui/sprite_library.h"
#include "platform/ui/ui_draw_list.h"

namespace ts {
namespace {

// Positions arrive in pixels with y upwards and are mapped to clip space: x = 270 on a 1080 wide
// screen becomes 270 / 1080 * 2 - 1 = -0.5. The kind travels as a float, so adding 0.5 before
// truncating rounds it back to its whole number.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out int vKind;
void main() {
  vUv = aUv;
  vColor = aColor;
  vKind = int(aKind + 0.5);
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Kinds as in UiQuadKind: 0 flat, 1 sprite, 2 distance-field glyph, 3 sparkle.
// The glyph edge is softened over about one screen pixel: the texture's rate
// of change across the screen, in atlas texels, times the field's change per
// texel. On a software rasteriser every branch of a shader runs for every
// pixel (the branches only mask the results), so the texture is read once
// for all kinds (flat quads and sparkles read the 1x1 white one) and each
// kind's colour is picked from that one read.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
flat in int vKind;
uniform sampler2D uTexture;
uniform float uEdge;
uniform float uFieldPerTexel;
out vec4 fragColor;
void main() {
  vec2 dx = dFdx(vUv);
  vec2 dy = dFdy(vUv);
  vec4 texel = textureGrad(uTexture, vUv, dx, dy);
  vec4 color = vColor;
  if (vKind == 1) {
    color *= texel;
  } else if (vKind == 2) {
    vec2 texels = (abs(dx) + abs(dy)) * vec2(textureSize(uTexture, 0));
    float soft = max(max(texels.x, texels.y) * uFieldPerTexel * 0.6, 1.0 / 255.0);
    color.a *= smoothstep(uEdge - soft, uEdge + soft, texel.r);
  } else if (vKind == 3) {
    vec2 p = vUv * 2.0 - 1.0;
    float r = length(p);
    float fade = max(1.0 - r, 0.0);
    float rays = max(1.0 - abs(p.x * p.y) * 12.0, 0.0) * fade;
    float core = smoothstep(0.35, 0.05, r);
    color.rgb = mix(color.rgb, vec3(1.0, 0.98, 0.9), core * 0.5);
    color.a *= clamp(max(max(fade * fade * 0.9, rays), core), 0.0, 1.0);
  }
  fragColor = color;
}
)";

// One corner of a quad as the vertex buffer stores it. The attribute pointers set in Gpu's
// constructor follow this layout, so a changed field type or count must be changed there and in
// the vertex shader too.
struct Vertex {
  float x, y, u, v;
  std::uint8_t r, g, b, a;
  float kind;
};

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255. The
// value must lie in 0..1, since nothing is clamped here.
std::uint8_t Byte(float value) {
  return static_cast<std::uint8_t>(value * 255.0f + 0.5f);
}

// Returns a new texture that the caller owns, and leaves it bound on the active unit.
GLuint MakeTexture(GLint format, int width, int height, GLenum pixelFormat, const void* pixels,
                   bool mipmaps) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows are tightly packed; GL's default alignment of 4 would misread one-byte pixels whenever
  // the width is not a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, pixelFormat, GL_UNSIGNED_BYTE, pixels);
  // The filter must be set even without mipmaps: GL's default minifying filter expects them, and a
  // texture lacking them would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return texture;
}

}  // namespace

struct UiRenderer::Gpu {
  // A run of consecutive quads drawn by one call with one texture.
  struct Batch {
    GLuint texture = 0;  // 0: the quads need none
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
  };

  Font font;
  SpriteLibrary sprites;
  // Built from font and sprites, so it must stay declared after both.
  UiDrawList drawList{font, sprites};
  bool prepared = false;  // drawList holds this frame's overlay (Prepare)

  GLuint program = 0;
  GLint screen = -1;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  // How many quads the index buffer covers; it only grows.
  std::size_t indexedQuads = 0;
  GLuint white = 0;
  std::vector<GLuint> spriteTextures;  // by sprite id; 0 until uploaded
  // By sprite id: the frame its texture was last drawn. A picture not drawn
  // for a while (the last level's targets) gives its texture back and is
  // read again if it shows once more, so memory holds what is shown now.
  std::vector<std::uint64_t> spriteLastDrawn;
  // Counts the draws with a non-empty screen, not time, so sprite textures do not age while
  // nothing is drawn.
  std::uint64_t frame = 0;
  Engine* engine = nullptr;  // the one being drawn
  std::vector<GLuint> pageTextures;
  // Runs parallel to pageTextures: the revision of each page that its texture holds.
  std::vector<std::uint64_t> pageRevisions;
  // Kept between frames so that drawing does not allocate.
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;

  explicit Gpu(Font loaded) : font(std::move(loaded)) {
    program = LinkGlProgram(kVertexShader, kFragmentShader);
    screen = glGetUniformLocation(program, "uScreen");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    // The field's change per atlas texel, scaled to the 0..1 range the shader reads: it climbs to
    // the edge value over the spread, and the division by 255 matches how a byte texture is
    // sampled.
    glUniform1f(
        glGetUniformLocation(program, "uFieldPerTexel"),
        static_cast<float>(Font::kEdgeValue) / static_cast<float>(Font::kSpreadPixels) / 255.0f);
    glUniform1f(glGetUniformLocation(program, "uEdge"),
                static_cast<float>(Font::kEdgeValue) / 255.0f);
    glUseProgram(0);

    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array records this binding along with the attribute pointers, so it must be bound
    // while they are set up.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, kind)));
    glBindVertexArray(0);

    const std::uint8_t opaque[4] = {255, 255, 255, 255};
    white = MakeTexture(GL_RGBA8, 1, 1, GL_RGBA, opaque, false);
    glBindTexture(GL_TEXTURE_2D, 0);
  }

  ~Gpu() {
    // Slots that hold 0 need no check, as glDeleteTextures ignores that name. Adopted pictures sit
    // in the same vector and are deleted here too.
    for (GLuint texture : spriteTextures) glDeleteTextures(1, &texture);
    for (GLuint texture : pageTextures) glDeleteTextures(1, &texture);
    glDeleteTextures(1, &white);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
  }

  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  // Finds the texture for a sprite id, uploading it on first use or after it was given back, and
  // marks it as drawn this frame. An id out of range gets the white texture.
  GLuint SpriteTexture(int id) {
    if (id < 0 || id >= sprites.count()) return white;
    if (spriteTextures.size() <= static_cast<std::size_t>(id)) {
      spriteTextures.resize(static_cast<std::size_t>(id) + 1, 0);
    }
    if (spriteLastDrawn.size() < spriteTextures.size())
      spriteLastDrawn.resize(spriteTextures.size(), 0);
    GLuint& texture = spriteTextures[static_cast<std::size_t>(id)];
    spriteLastDrawn[static_cast<std::size_t>(id)] = frame;
    if (texture == 0) {
      SpriteImage& image = sprites.image(id);
      // When the pixels are gone and cannot be read again, the slot stays 0, so the white texture
      // stands in and the next draw tries once more.
      if (image.pixels.empty() && (engine == nullptr || !sprites.Reread(*engine, id))) return white;
      texture =
          MakeTexture(GL_RGBA8, image.width, image.height, GL_RGBA, image.pixels.data(), true);
      sprites.ReleasePixels(id);  // the GPU has its copy
    }
    return texture;
  }

  // Gives back the textures of pictures not drawn for kSpriteRestFrames.
  void ReleaseRestingSprites() {
    constexpr std::uint64_t kSpriteRestFrames = 180;
    for (std::size_t id = 0; id < spriteTextures.size() && id < spriteLastDrawn.size(); ++id) {
      if (sprites.image(static_cast<int>(id)).drawn) continue;  // no file to read it again from
      // A sprite last drawn in frame 100 keeps its texture through frame 280 and loses it in frame
      // 281, when the difference first exceeds 180.
      if (spriteTextures[id] != 0 && frame - spriteLastDrawn[id] > kSpriteRestFrames) {
        glDeleteTextures(1, &spriteTextures[id]);
        spriteTextures[id] = 0;
      }
    }
  }

  // Brings the atlas pages' textures up to date with the font's.
  void SyncAtlas() {
    const GlyphAtlas& atlas = font.atlas();
    const int size = atlas.pageSize();
    for (std::size_t i = 0; i < atlas.pages().size(); ++i) {
      const GlyphAtlas::Page& page = atlas.pages()[i];
      // Pages are visited in order, so one without a texture is always the next to append: with
      // two textures held, page 2 becomes the third.
      if (i == pageTextures.size()) {
        pageTextures.push_back(MakeTexture(GL_R8, size, size, GL_RED, page.pixels.data(), false));
        pageRevisions.push_back(page.revision);
      } else if (pageRevisions[i] != page.revision) {
        glBindTexture(GL_TEXTURE_2D, pageTextures[i]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size, size, GL_RED, GL_UNSIGNED_BYTE,
                        page.pixels.data());
        pageRevisions[i] = page.revision;
      }
    }
  }

  // A result of 0 means that the quad's colour does not depend on a texture, which lets Gather put
  // it in any batch. Glyph pages must have been synced first, or a new page's glyphs would fall
  // back to white.
  GLuint TextureOf(const UiQuad& quad) {
    switch (quad.kind) {
      case UiQuadKind::kSprite:
        return SpriteTexture(quad.texture);
      case UiQuadKind::kGlyph:
        return quad.texture >= 0 && static_cast<std::size_t>(quad.texture) < pageTextures.size()
                   ? pageTextures[static_cast<std::size_t>(quad.texture)]
                   : white;
      case UiQuadKind::kSolid:
      case UiQuadKind::kSparkle:
        break;
    }
    return 0;
  }

  void EnsureIndices(std::size_t quads) {
    if (quads <= indexedQuads) return;
    // At least doubling keeps rebuilds rare: with 100 quads covered, a need for 101 makes room for
    // 200.
    indexedQuads = std::max<std::size_t>(quads, indexedQuads * 2);
    // The element buffer binding belongs to the bound vertex array, so ours is bound first to
    // leave another's untouched.
    glBindVertexArray(vertexArray);
    std::vector<std::uint32_t> indices;
    indices.reserve(indexedQuads * 6);
    for (std::uint32_t q = 0; q < indexedQuads; ++q) {
      const std::uint32_t first = q * 4;
      // Two triangles sharing the diagonal from corner 0 to corner 2; quad 2 gets 8, 9, 10, 8, 10,
      // 11.
      for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  }

  // Quads in order, split wherever the texture must change.
  void Gather(const std::vector<UiQuad>& quads) {
    vertices.clear();
    batches.clear();
    for (std::size_t i = 0; i < quads.size(); ++i) {
      const UiQuad& quad = quads[i];
      const GLuint texture = TextureOf(quad);
      Batch* batch = batches.empty() ? nullptr : &batches.back();
      // Only two different real textures force a split. Sprite A, flat, sprite A, glyph page B,
      // flat makes two batches, of three and two quads. Quads are never reordered, because
      // blending depends on their order.
      if (batch == nullptr || (texture != 0 && batch->texture != 0 && batch->texture != texture)) {
        batches.push_back(Batch{texture, i, 0});
        batch = &batches.back();
      }
      // A batch begun by flat quads takes on the first real texture that follows.
      if (batch->texture == 0) batch->texture = texture;
      ++batch->quadCount;

      const Vec4 c = quad.color;
      const std::uint8_t r = Byte(c.r), g = Byte(c.g), b = Byte(c.b), a = Byte(c.a);
      const float kind = static_cast<float>(quad.kind);
      const Rect& at = quad.rect;
      const Vec2 uv0 = quad.uvTopLeft;
      const Vec2 uv1 = quad.uvBottomRight;
      // Corners run round the quad from its minimum, as the index pattern expects. The lower
      // corners take the bottom v, because screen y grows upwards while uvTopLeft belongs to the
      // upper edge.
      vertices.push_back({at.min.x, at.min.y, uv0.x, uv1.y, r, g, b, a, kind});
      vertices.push_back({at.max.x, at.min.y, uv1.x, uv1.y, r, g, b, a, kind});
      vertices.push_back({at.max.x, at.max.y, uv1.x, uv0.y, r, g, b, a, kind});
      vertices.push_back({at.min.x, at.max.y, uv0.x, uv0.y, r, g, b, a, kind});
    }
  }
};

// The font is loaded from the member, since the parameter has been moved from; assetsRoot_ must
// therefore stay declared before gpu_.
UiRenderer::UiRenderer(std::filesystem::path assetsRoot)
    : assetsRoot_(std::move(assetsRoot)),
      gpu_(std::make_unique<Gpu>(Font::FromCatalogue(assetsRoot_))) {}

// Defined here because unique_ptr needs the complete Gpu to delete it.
UiRenderer::~UiRenderer() = default;

void UiRenderer::AdoptPicture(std::string_view sprite, unsigned int texture, int width,
                              int height) {
  Gpu& gpu = *gpu_;
  const auto id = static_cast<std::size_t>(gpu.sprites.Adopt(sprite, width, height));
  if (gpu.spriteTextures.size() <= id) gpu.spriteTextures.resize(id + 1, 0);
  if (gpu.spriteLastDrawn.size() < gpu.spriteTextures.size())
    gpu.spriteLastDrawn.resize(gpu.spriteTextures.size(), 0);
  GLuint& shown = gpu.spriteTextures[id];
  // Adopting the same texture again must not delete it, so only a different predecessor is freed.
  if (shown != 0 && shown != texture) glDeleteTextures(1, &shown);
  shown = texture;
}

// Searches the sprites one by one for a drawn one of this name. The texture remains the
// renderer's, so the caller must not delete it.
UiRenderer::DrawnTexture UiRenderer::DrawnPicture(std::string_view sprite) const {
  const Gpu& gpu = *gpu_;
  for (int id = 0; id < gpu.sprites.count(); ++id) {
    const SpriteImage& image = gpu.sprites.image(id);
    // A sprite may have no slot yet, as slots are added only when one is drawn or adopted.
    if (image.drawn && image.path == sprite &&
        static_cast<std::size_t>(id) < gpu.spriteTextures.size()) {
      return {gpu.spriteTextures[static_cast<std::size_t>(id)], image.width, image.height};
    }
  }
  return {};
}

PixelRows UiRenderer::Prepare(Engine& engine, ScreenSize pixels) {
  Gpu& gpu = *gpu_;
  gpu.drawList.Build(engine, pixels);
  gpu.prepared = true;
  return RowsLeftShown(gpu.drawList.quads(), pixels);
}

void UiRenderer::Draw(Engine& engine, ScreenSize pixels) {
  Gpu& gpu = *gpu_;
  const bool prepared = gpu.prepared;
  // Cleared before the early returns, so that a list prepared for a skipped frame is not drawn in
  // a later one.
  gpu.prepared = false;
  if (pixels.width <= 0 || pixels.height <= 0) return;
  ++gpu.frame;
  gpu.engine = &engine;
  // Runs before Gather, so no batch can hold a texture deleted here; a sprite that shows again
  // this frame is simply uploaded anew.
  gpu.ReleaseRestingSprites();
  if (!prepared) gpu.drawList.Build(engine, pixels);
  const std::vector<UiQuad>& quads = gpu.drawList.quads();
  if (quads.empty()) return;
  gpu.SyncAtlas();
  gpu.Gather(quads);
  gpu.EnsureIndices(quads.size());

  // The list's order alone decides what lies on top. These switches are not restored afterwards,
  // so later drawing must set its own state.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(gpu.program);
  glUniform2f(gpu.screen, static_cast<float>(pixels.width), static_cast<float>(pixels.height));
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  // A fresh store each frame, so the driver need not wait for last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.vertices.size() * sizeof(Vertex)),
               gpu.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glActiveTexture(GL_TEXTURE0);
  for (const Gpu::Batch& batch : gpu.batches) {
    // The shader samples for every kind, so a batch of flat quads alone still gets a texture
    // bound.
    glBindTexture(GL_TEXTURE_2D, batch.texture != 0 ? batch.texture : gpu.white);
    // The offset is in bytes: a batch starting at quad 3 begins at 3 * 6 * 4 = 72.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstQuad * 6 * sizeof(std::uint32_t)));
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace ts
