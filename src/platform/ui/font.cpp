#include "platform/ui/font.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/regular_file.h"
#include "platform/ui/file_bytes.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace ts {

struct Font::Face {
  std::filesystem::path file;
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
};

namespace {

std::uint32_t ReadU32(const std::vector<unsigned char>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

std::uint16_t ReadU16(const std::vector<unsigned char>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

// stb_truetype trusts the file; a cut-off or foreign file must be refused
// before it reads past the end. Returns the offset of the first face, or
// throws with the reason.
std::size_t FirstFaceOffset(const std::vector<unsigned char>& bytes) {
  const std::size_t size = bytes.size();
  if (size < 12) throw std::runtime_error("too short to be a font");
  std::size_t face = 0;
  if (std::memcmp(bytes.data(), "ttcf", 4) == 0) {
    if (size < 16 || ReadU32(bytes, 8) == 0)
      throw std::runtime_error("font collection without fonts");
  }
  const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
  if (offset < 0) throw std::runtime_error("not a TrueType or OpenType font");
  face = static_cast<std::size_t>(offset);
  if (face + 12 > size) throw std::runtime_error("font table directory is cut off");
  const std::size_t tables = ReadU16(bytes, face + 4);
  if (face + 12 + tables * 16 > size) throw std::runtime_error("font table directory is cut off");
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t entry = face + 12 + i * 16;
    const std::uint64_t start = ReadU32(bytes, entry + 8);
    const std::uint64_t length = ReadU32(bytes, entry + 12);
    if (start + length > size) throw std::runtime_error("font table lies outside the file");
  }
  return face;
}

}  // namespace

Font Font::FromFile(const std::filesystem::path& file) {
  auto face = std::make_unique<Face>();
  face->file = file;
  try {
    face->bytes = ReadFileBytes(file, file_limits::kFontFile);
    const std::size_t offset = FirstFaceOffset(face->bytes);
    if (stbtt_InitFont(&face->info, face->bytes.data(), static_cast<int>(offset)) == 0) {
      throw std::runtime_error("its tables cannot be used (no character map or outlines)");
    }
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
  return Font(std::move(face));
}

Font Font::FromCatalogue(const std::filesystem::path& assetsRoot) {
  const std::filesystem::path catalogue = assetsRoot / "Fonts" / "fonts.json";
  nlohmann::json document;
  try {
    const std::vector<unsigned char> bytes = ReadFileBytes(catalogue, file_limits::kDataFile);
    document = nlohmann::json::parse(bytes.begin(), bytes.end());
  } catch (const std::exception& error) {
    throw std::runtime_error(catalogue.string() + ": " + error.what());
  }
  const auto candidates = document.find("candidates");
  if (!document.is_object() || candidates == document.end() || !candidates->is_array()) {
    throw std::runtime_error(catalogue.string() + ": needs a \"candidates\" list of font files");
  }
  std::string tried;
  for (const nlohmann::json& entry : *candidates) {
    if (!entry.is_string()) {
      throw std::runtime_error(catalogue.string() + ": every candidate must be a file name");
    }
    std::filesystem::path file(entry.get<std::string>());
    if (file.is_relative()) file = assetsRoot / file;
    try {
      return FromFile(file);
    } catch (const std::runtime_error& error) {
      tried += std::string(tried.empty() ? "" : "; ") + error.what();
    }
  }
  throw std::runtime_error("no font could be loaded from " + catalogue.string() +
                           (tried.empty() ? ": it lists no files" : "; tried " + tried));
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {
  scale_ = stbtt_ScaleForMappingEmToPixels(&face_->info, kBasePixels);
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
  ascent_ = static_cast<float>(ascent) * scale_;
  descent_ = static_cast<float>(descent) * scale_;
  lineGap_ = static_cast<float>(lineGap) * scale_;
}

Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

const std::filesystem::path& Font::file() const {
  return face_->file;
}

int Font::GlyphIndex(char32_t codepoint) {
  if (auto it = glyphIndices_.find(codepoint); it != glyphIndices_.end()) return it->second;
  const int index =
      codepoint > 0x10FFFF ? 0 : stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
  glyphIndices_.emplace(codepoint, index);
  return index;
}

const GlyphPicture& Font::Glyph(int glyphIndex) {
  if (auto it = glyphs_.find(glyphIndex); it != glyphs_.end()) return it->second;
  GlyphPicture glyph;
  int advance = 0;
  int leftBearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, glyphIndex, &advance, &leftBearing);
  glyph.advance = static_cast<float>(advance) * scale_;
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  unsigned char* field = stbtt_GetGlyphSDF(
      &face_->info, scale_, glyphIndex, kSpreadPixels, static_cast<unsigned char>(kEdgeValue),
      static_cast<float>(kEdgeValue) / static_cast<float>(kSpreadPixels), &width, &height, &left,
      &top);
  if (field != nullptr) {
    const std::optional<AtlasSlot> slot = atlas_.Place(width, height, field);
    stbtt_FreeSDF(field, nullptr);
    if (slot) {
      const float page = static_cast<float>(atlas_.pageSize());
      glyph.hasPicture = true;
      glyph.page = slot->page;
      glyph.uvTopLeft = Vec2(static_cast<float>(slot->x), static_cast<float>(slot->y)) / page;
      glyph.uvBottomRight =
          Vec2(static_cast<float>(slot->x + width), static_cast<float>(slot->y + height)) / page;
      glyph.offset = Vec2(static_cast<float>(left), -static_cast<float>(top));
      glyph.size = Vec2(static_cast<float>(width), static_cast<float>(height));
    } else {
      // Not kept: the glyph gets its picture once the atlas starts afresh.
      atlasOverflowed_ = true;
      unplaced_ = glyph;
      return unplaced_;
    }
  }
  return glyphs_.emplace(glyphIndex, glyph).first->second;
}

float Font::Kerning(int leftGlyph, int rightGlyph) const {
  if (face_->info.kern == 0 && face_->info.gpos == 0) return 0.0f;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&face_->info, leftGlyph, rightGlyph)) *
         scale_;
}

void Font::BeginFrame() {
  if (!atlasOverflowed_) return;
  atlas_.Clear();
  glyphs_.clear();
  atlasOverflowed_ = false;
  ++generation_;
}

}  // namespace ts
