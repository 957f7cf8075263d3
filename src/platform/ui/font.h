// Font: one TrueType face (a .ttf, or the first face of a .ttc collection)
// and the pictures of its glyphs.
//
// Glyphs are drawn as signed distance fields, made once at `kBasePixels` per
// em and packed into a GlyphAtlas on first use; a renderer scales the same
// picture to any size and keeps the edges crisp by thresholding at
// `kEdgeValue`. All metrics here are in pixels of that base size: multiply
// by (font pixels / kBasePixels).
//
// A damaged file is refused when loaded (font_face_check.h) or, for a damaged
// glyph, drawn blank (glyph_outline_check.h); either way nothing outside the
// file is read. A glyph that cannot be drawn is remembered as blank, so it is
// never tried again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/ui/glyph_atlas.h"

namespace ts {

struct GlyphPicture {
  float advance = 0.0f;     // how far the pen moves on
  bool hasPicture = false;  // false for blanks, and when the atlas had no room
  int page = 0;
  Vec2 uvTopLeft{0.0f};
  Vec2 uvBottomRight{0.0f};
  Vec2 offset{0.0f};  // from the pen on the baseline to the picture's top left, y up
  Vec2 size{0.0f};
};

class Font {
 public:
  static constexpr float kBasePixels = 56.0f;
  // Distance-field value on the outline, out of 255, and the SDF pixels it
  // spreads outwards.
  static constexpr int kEdgeValue = 128;
  static constexpr int kSpreadPixels = 8;
  // Largest picture side: a glyph four em wide with its spread. A larger
  // one (a damaged or absurd bounding box) is drawn blank instead of making
  // an enormous distance field.
  static constexpr int kMaxGlyphPixels = 256;
  // Largest picture area times outline points: making a distance field
  // measures every pixel against every point. About five times the most
  // complex glyph of the fonts the game ships with.
  static constexpr long long kMaxFieldWork = 16ll << 20;

  // Reads `<assetsRoot>/Fonts/fonts.json`, {"candidates": [file, ...]}, and
  // loads the first candidate that exists and reads as a font; relative
  // entries are taken inside `assetsRoot`. Throws std::runtime_error naming
  // the catalogue's fault, or every file tried and why it was not used.
  static Font FromCatalogue(const std::filesystem::path& assetsRoot);
  // Throws std::runtime_error naming the file and the reason.
  static Font FromFile(const std::filesystem::path& file);
  // The font in `bytes`, read as if from `file` (named in the errors).
  static Font FromBytes(const std::filesystem::path& file, std::vector<unsigned char> bytes);

  Font(Font&&) noexcept;
  Font& operator=(Font&&) noexcept;
  ~Font();

  const std::filesystem::path& file() const;
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative: below the baseline
  float lineGap() const { return lineGap_; }
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }

  // 0 when the font has no glyph for the code point.
  int GlyphIndex(char32_t codepoint);
  // Makes the glyph's picture on first use; a damaged or oversized glyph
  // gets none (it is blank) but keeps its advance.
  const GlyphPicture& Glyph(int glyphIndex);
  float Kerning(int leftGlyph, int rightGlyph) const;

  // Called between frames: when the atlas ran out of room, starts it afresh
  // so that this frame's glyphs fit again.
  void BeginFrame();
  const GlyphAtlas& atlas() const { return atlas_; }
  // Changes whenever earlier glyph pictures stop being valid.
  std::uint64_t generation() const { return generation_; }
  // How many glyph pictures were made so far.
  std::uint64_t rasterisedGlyphs() const { return rasterisedGlyphs_; }

 private:
  struct Face;
  explicit Font(std::unique_ptr<Face> face);

  std::unique_ptr<Face> face_;
  float scale_ = 1.0f;  // font units to base pixels
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineGap_ = 0.0f;
  std::unordered_map<char32_t, int> glyphIndices_;
  std::unordered_map<int, GlyphPicture> glyphs_;
  GlyphAtlas atlas_;
  bool atlasOverflowed_ = false;
  GlyphPicture unplaced_;  // handed out while a glyph waits for room
  std::uint64_t generation_ = 0;
  std::uint64_t rasterisedGlyphs_ = 0;
};

}  // namespace ts
