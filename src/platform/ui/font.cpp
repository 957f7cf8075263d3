/*
 * Loads a font, has its tables checked, and then serves glyph pictures and metrics from caches.
 * FromCatalogue tries files through FromFile, which reads the bytes and passes them to FromBytes;
 * that runs CheckFontFace before stb_truetype sees them. Glyph draws a distance field on first
 * use, copies it into the atlas and remembers the result. When the atlas is full, the glyph is
 * returned without being remembered, and BeginFrame later empties the atlas and raises the
 * generation, so picture coordinates kept from before must be fetched again.
 */
#include "platform/ui/font.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/data_json.h"
#include "platform/regular_file.h"
#include "platform/ui/file_bytes.h"
#include "platform/ui/font_face_check.h"
#include "platform/ui/glyph_outline_check.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace ts {

// Held by pointer, so moving a Font leaves the face where it is. Both `tables` and `info` point
// into `bytes`, which must therefore live as long as they do and not be resized.
struct Font::Face {
  std::filesystem::path file;
  std::vector<unsigned char> bytes;
  FontFaceTables tables;  // views into `bytes`, which never moves once read
  stbtt_fontinfo info{};
};

Font Font::FromFile(const std::filesystem::path& file) {
  std::vector<unsigned char> bytes;
  try {
    bytes = ReadFileBytes(file, file_limits::kFontFile);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
  return FromBytes(file, std::move(bytes));
}

Font Font::FromBytes(const std::filesystem::path& file, std::vector<unsigned char> bytes) {
  auto face = std::make_unique<Face>();
  face->file = file;
  face->bytes = std::move(bytes);
  try {
    // The renderer keeps offsets in 32-bit ints.
    if (face->bytes.size() > file_limits::kFontFile) {
      // FromFile has already applied this limit while reading, but a caller of FromBytes may pass
      // a buffer of any size.
      throw std::runtime_error("too large for a font");
    }
    face->tables = CheckFontFace(face->bytes);
    // CheckFontFace asks for everything stb_truetype's start needs.
    if (stbtt_InitFont(&face->info, face->bytes.data(),
                       static_cast<int>(face->tables.faceOffset)) == 0) {
      // A logic_error is not a runtime_error, so neither the handler below nor the candidate loop
      // in FromCatalogue catches it: a disagreement between checks and renderer ends the search
      // instead of moving on to the next font.
      throw std::logic_error("a font that passed the checks is refused by the glyph renderer");
    }
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
  // Kerning tables that did not pass are left unused: the text is set
  // without kerning rather than refused.
  if (!face->tables.gposUsable) face->info.gpos = 0;
  // A zero offset is how stb_truetype marks an absent table; with both at zero, Kerning returns 0
  // without asking it.
  if (!face->tables.kernUsable) face->info.kern = 0;
  return Font(std::move(face));
}

Font Font::FromCatalogue(const std::filesystem::path& assetsRoot) {
  const std::filesystem::path catalogue = assetsRoot / "Fonts" / "fonts.json";
  nlohmann::json document;
  try {
    // Read and parsed as every data file is, so its errors name it already.
    document = ParseDataJson(ReadRegularFile(catalogue, file_limits::kDataFile), catalogue.string());
  } catch (const FileReadError& error) {
    throw std::runtime_error(error.what());
  }
  const auto candidates = document.find("candidates");
  // On a document that is not an object, find returns end() rather than throwing. The end() test
  // must stay ahead of is_array, which dereferences the iterator.
  if (!document.is_object() || candidates == document.end() || !candidates->is_array()) {
    throw std::runtime_error(catalogue.string() + ": needs a \"candidates\" list of font files");
  }
  std::string tried;
  // Entries are looked at in order and the first font that loads ends the loop, so a malformed
  // entry is reported only when no earlier candidate loaded.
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
  // Pixels per font unit: with 2048 units per em the scale is 56 / 2048 = 0.0273, so an advance of
  // 1024 units becomes 28 pixels. CheckFontFace has already ruled out zero units per em.
  scale_ = stbtt_ScaleForMappingEmToPixels(&face_->info, kBasePixels);
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
  ascent_ = static_cast<float>(ascent) * scale_;
  descent_ = static_cast<float>(descent) * scale_;
  lineGap_ = static_cast<float>(lineGap) * scale_;
}

// Defaulted here rather than in the header because destroying the unique_ptr needs the complete
// Face.
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

const std::filesystem::path& Font::file() const {
  return face_->file;
}

// Misses are cached as 0 as well, so an unsupported character is looked up only once.
int Font::GlyphIndex(char32_t codepoint) {
  if (auto it = glyphIndices_.find(codepoint); it != glyphIndices_.end()) return it->second;
  int index =
      codepoint > 0x10FFFF ? 0 : stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
  // A character map may name glyphs the font does not have.
  if (index < 0 || index >= face_->tables.glyphCount) index = 0;
  glyphIndices_.emplace(codepoint, index);
  return index;
}

// The reference stays valid while other glyphs are added, but BeginFrame may erase its entry. A
// glyph that found no room comes back in unplaced_, which the next such glyph overwrites.
const GlyphPicture& Font::Glyph(int glyphIndex) {
  if (auto it = glyphs_.find(glyphIndex); it != glyphs_.end()) return it->second;
  GlyphPicture glyph;
  if (glyphIndex < 0 || glyphIndex >= face_->tables.glyphCount) {
    return glyphs_.emplace(glyphIndex, glyph).first->second;
  }
  int advance = 0;
  int leftBearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, glyphIndex, &advance, &leftBearing);
  glyph.advance = static_cast<float>(advance) * scale_;
  // Kept blank from here on: a damaged outline, or a picture too large to
  // make or to ever fit the atlas.
  const std::optional<int> points = GlyphOutlinePoints(face_->tables, glyphIndex);
  if (!points) return glyphs_.emplace(glyphIndex, glyph).first->second;
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  stbtt_GetGlyphBitmapBox(&face_->info, glyphIndex, scale_, scale_, &x0, &y0, &x1, &y1);
  // The spread is added on both sides: a 40 by 50 box becomes 56 by 66. The sums are 64-bit so
  // that extreme boxes cannot overflow before they are compared.
  const long long boxWidth = static_cast<long long>(x1) - x0 + 2 * kSpreadPixels;
  const long long boxHeight = static_cast<long long>(y1) - y0 + 2 * kSpreadPixels;
  // A 56 by 66 picture has 3696 pixels and may have up to 4539 outline points under kMaxFieldWork;
  // at the full 256 by 256 only 256 are allowed.
  if (boxWidth > kMaxGlyphPixels || boxHeight > kMaxGlyphPixels ||
      boxWidth * boxHeight * *points > kMaxFieldWork ||
      !atlas_.Fits(static_cast<int>(boxWidth), static_cast<int>(boxHeight))) {
    return glyphs_.emplace(glyphIndex, glyph).first->second;
  }
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  ++rasterisedGlyphs_;
  // Values change by 128 / 8 = 16 per pixel of distance: 3 pixels outside the outline gives 80, 3
  // pixels inside gives 176, and 8 pixels outside reaches 0.
  unsigned char* field = stbtt_GetGlyphSDF(
      &face_->info, scale_, glyphIndex, kSpreadPixels, static_cast<unsigned char>(kEdgeValue),
      static_cast<float>(kEdgeValue) / static_cast<float>(kSpreadPixels), &width, &height, &left,
      &top);
  // A glyph with an empty box, such as a space, yields no field; it is remembered below with its
  // advance and no picture.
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
      // The renderer measures `top` downwards from the baseline, so a picture starting 48 pixels
      // above it has top -48 and offset y +48.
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

// Clearing the pages, forgetting the pictures and raising the generation belong together: a
// remembered picture would otherwise point at blank or reused pixels. glyphIndices_ survives
// because it does not depend on the atlas.
void Font::BeginFrame() {
  if (!atlasOverflowed_) return;
  atlas_.Clear();
  // Blanks (spaces, and glyphs that cannot be drawn) have no picture to lose.
  std::erase_if(glyphs_, [](const auto& entry) { return entry.second.hasPicture; });
  atlasOverflowed_ = false;
  ++generation_;
}

}  // namespace ts
