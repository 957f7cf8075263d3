// Fuzz target for the font reader.
//
// Every input is read as the bytes of a font file (Font::FromBytes, the same
// reading as Font::FromFile without the disk). A font that loads then sets a
// line of Latin and Chinese text, and a few characters named by the input's
// last bytes, at two sizes (every glyph's metrics, outline check, picture and
// the kerning between neighbours), draws the first glyphs by index whether or
// not a character leads to them, and starts a new frame in between.
//
// The reader may refuse any input, but only with std::runtime_error. Any
// other exception, a crash, a hang or a sanitizer report is a finding: the
// target prints the stage and what it saw and aborts, and libFuzzer keeps the
// input.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz_findings.h"
#include "platform/math.h"
#include "platform/ui/font.h"
#include "platform/ui/text_layout.h"

namespace {

// Latin with a descender and an accent, Chinese, a closing mark, a space,
// and the replacement mark.
constexpr const char* kText = "Ag\xC3\xA9 \xE7\x8E\xB0\xE5\x9C\xA8\xEF\xBC\x8C\xEF\xBF\xBD";
// Glyphs drawn by index beside those the text leads to.
constexpr int kGlyphsByIndex = 8;

// The font reader refuses an input only with std::runtime_error.
constexpr ts::fuzz::Findings<std::runtime_error> kFontReader{"font reader"};

// Up to three characters from the input's last six bytes, so that the
// fuzzer can steer lookups into any part of the character map.
std::string InputCharacters(const std::uint8_t* data, std::size_t size) {
  std::u32string characters;
  for (std::size_t i = 0; i + 1 < 6 && i + 1 < size; i += 2) {
    characters.push_back(static_cast<char32_t>((data[size - 1 - i] << 8) | data[size - 2 - i]));
  }
  std::string utf8;
  for (const char32_t c : characters) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // not a character
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

void SetText(ts::Font& font, const std::string& text) {
  ts::TextLayouter layouter(font);
  ts::TextLayout layout;
  layouter.Layout(text, 24.0f, ts::Vec2(120.0f, 60.0f), ts::TextAlignment::kLeft, layout);
  font.BeginFrame();
  layouter.Layout(text, 90.0f, ts::Vec2(2000.0f, 200.0f), ts::TextAlignment::kCenter, layout);
  for (int glyph = 0; glyph < kGlyphsByIndex; ++glyph) {
    (void)font.Glyph(glyph);
    (void)font.Kerning(glyph, kGlyphsByIndex - 1 - glyph);
  }
  font.BeginFrame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<ts::Font> font;
  if (kFontReader.Refuses("FromBytes", [&] {
        font.emplace(
            ts::Font::FromBytes("fuzz-input.ttf", std::vector<unsigned char>(data, data + size)));
      })) {
    return 0;
  }
  kFontReader.Succeeds("set text",
                       [&] { SetText(*font, std::string(kText) + InputCharacters(data, size)); });
  return 0;
}
