// Interface text: UTF-8 decoding, the glyph atlas, loading the font and
// setting text in a box.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/font.h"
#include "platform/ui/font_face_check.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/glyph_outline_check.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/utf8.h"
#include "support/engine_test.h"
#include "support/file_bytes.h"
#include "support/tiny_font.h"

namespace ts {
namespace {

using testing::EngineTest;
using testing::FontBytes;
using ::testing::HasSubstr;
using testing::Put16;
using testing::ScratchDir;
using testing::TinyFont;

// System fonts that need not be present. Tests that depend on one of them check for the file and
// skip themselves without it.
const std::filesystem::path kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const std::filesystem::path kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// ---------------------------------------------------------------- UTF-8

struct Utf8Case {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores
  // and must be unique in the list.
  const char* name;
  std::string bytes;
  std::u32string expected;
};

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, ReadsCodePointsAndReplacesBrokenBytes) {
  std::vector<char32_t> decoded;
  // The decoder fills a vector given by the caller; it is copied into a u32string here so that one
  // comparison covers both length and content.
  DecodeUtf8(GetParam().bytes, decoded);
  EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), GetParam().expected);
}

// A sequence that starts properly but is incomplete, overlong, a surrogate or past U+10FFFF gives
// one U+FFFD for all its bytes: ED A0 80 becomes one mark. Bytes that can't start a sequence give
// one each, so FF FE becomes two. The byte that interrupts a sequence is still read: E7 8E x gives
// a mark and then x. The literal after \x80 is split because a hex escape would otherwise take in
// the b.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8Decoding,
                         ::testing::Values(Utf8Case{"Ascii", "Tap", U"Tap"},
                                           Utf8Case{"Chinese", "现在", U"现在"},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x8C\x9F", U"\U0001F31F"},
                                           Utf8Case{"StrayContinuation",
                                                    "a\x80"
                                                    "b",
                                                    U"a\uFFFDb"},
                                           Utf8Case{"CutOffAtTheEnd", "ok\xE7\x8E", U"ok\uFFFD"},
                                           Utf8Case{"CutOffByAnAscii",
                                                    "\xE7\x8E"
                                                    "x",
                                                    U"\uFFFDx"},
                                           Utf8Case{"Overlong", "\xC0\xAF", U"\uFFFD"},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", U"\uFFFD"},
                                           Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD"},
                                           Utf8Case{"InvalidLead", "\xFF\xFE", U"\uFFFD\uFFFD"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- atlas

TEST(GlyphAtlasPacking, FillsPagesThenRefusesUntilCleared) {
  // Two pages of 64 x 64. With a gap of one pixel around the pictures a row takes 1 + 3 * 21 = 64,
  // so each page holds three rows of three and both pages together 18. The nineteenth Place
  // returns nothing, which ends the loop.
  GlyphAtlas atlas(64, 2);
  const std::vector<std::uint8_t> picture(20 * 20, 200);
  std::vector<AtlasSlot> slots;
  while (auto slot = atlas.Place(20, 20, picture.data())) slots.push_back(*slot);
  // Three by three pictures of 20 (with gaps) fit a page of 64.
  ASSERT_EQ(slots.size(), 18u);
  EXPECT_EQ(slots.front().page, 0);
  EXPECT_EQ(slots.back().page, 1);
  // Compares each pair once. Two pictures on a page are apart when one ends, on either axis, at or
  // before the place where the other starts; pictures on different pages can't overlap.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    for (std::size_t j = i + 1; j < slots.size(); ++j) {
      if (slots[i].page != slots[j].page) continue;
      const bool apart = slots[i].x + 20 <= slots[j].x || slots[j].x + 20 <= slots[i].x ||
                         slots[i].y + 20 <= slots[j].y || slots[j].y + 20 <= slots[i].y;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
  const AtlasSlot first = slots.front();
  // A page is stored row by row with one byte per pixel, so the pixel at (x, y) has index y * 64 +
  // x. The slot's x and y name the picture's own first pixel, not the gap before it.
  EXPECT_EQ(atlas.pages()[0].pixels[static_cast<std::size_t>(first.y) * 64 + first.x], 200);
  EXPECT_FALSE(atlas.Place(80, 10, picture.data()));  // wider than a page
  // Fits tells a picture that no fresh start would make room for.
  EXPECT_TRUE(atlas.Fits(62, 62));
  // The gap on both sides counts: 62 + 2 = 64 just fits, 63 + 2 = 65 does not. An empty picture is
  // refused as well.
  EXPECT_FALSE(atlas.Fits(63, 10));
  EXPECT_FALSE(atlas.Fits(0, 10));

  // The revision has to rise on Clear, since the pixels change without any picture being placed.
  // Whoever keeps a copy of a page can compare revisions to notice that the copy is out of date.
  const std::uint64_t revision = atlas.pages()[0].revision;
  atlas.Clear();
  EXPECT_GT(atlas.pages()[0].revision, revision);
  EXPECT_EQ(atlas.pages()[0].pixels[static_cast<std::size_t>(first.y) * 64 + first.x], 0);
  const auto again = atlas.Place(20, 20, picture.data());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->page, 0);
}

// ---------------------------------------------------------------- font files

class FontCatalogue : public ::testing::Test {
 protected:
  void WriteCatalogue(const std::string& text) {
    std::filesystem::create_directories(assets.path() / "Fonts");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before a font is loaded from it. Writing again replaces the earlier catalogue, which lets
    // one test go through several.
    std::ofstream(assets.path() / "Fonts" / "fonts.json") << text;
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    // Binary mode keeps font bytes as they are on platforms that translate line ends.
    std::ofstream(assets.path() / name, std::ios::binary) << bytes;
  }
  // Turns the expected exception into its message. If the load succeeds, the failure is recorded
  // without ending the test, and the empty string makes the caller's own check fail too.
  std::string LoadError() {
    try {
      Font::FromCatalogue(assets.path());
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    ADD_FAILURE() << "the font loaded";
    return "";
  }
  ScratchDir assets;
};

TEST_F(FontCatalogue, TheFirstReadableCandidateWins) {
  if (!std::filesystem::exists(kLatinFont)) GTEST_SKIP() << kLatinFont << " is not installed";
  WriteFile("not-a-font.ttf", "hello, I am text");
  // A missing file and a file that is no font come first, so the load succeeds only if both are
  // passed over. The last entry is an absolute path and is used as it is.
  WriteCatalogue(R"({"candidates": ["/no/such/font.ttf", "not-a-font.ttf", ")" +
                 kLatinFont.string() + R"("]})");
  const Font font = Font::FromCatalogue(assets.path());
  EXPECT_EQ(font.file(), kLatinFont);
  EXPECT_GT(font.ascent(), 0.0f);
  // Heights are measured upwards from the baseline, so the descent is negative. The layout tests
  // below add it, rather than subtract it, to find the bottom of a line.
  EXPECT_LT(font.descent(), 0.0f);
}

TEST_F(FontCatalogue, NoUsableFontNamesEveryFileTriedAndWhy) {
  WriteFile("not-a-font.ttf", "hello, I am text");
  WriteFile("empty.ttf", "");
  WriteCatalogue(R"({"candidates": ["/no/such/font.ttf", "not-a-font.ttf", "empty.ttf"]})");
  // One message has to carry all three refusals, each with its file and its own reason. Relative
  // names appear in it with the assets folder in front.
  const std::string error = LoadError();
  EXPECT_THAT(error, HasSubstr("/no/such/font.ttf: cannot open"));
  EXPECT_THAT(error, HasSubstr((assets.path() / "not-a-font.ttf").string() + ": not a TrueType"));
  EXPECT_THAT(error, HasSubstr((assets.path() / "empty.ttf").string() + ": too short"));
}

TEST_F(FontCatalogue, ACutOffFontIsRefusedNotRead) {
  if (!std::filesystem::exists(kLatinFont)) GTEST_SKIP() << kLatinFont << " is not installed";
  std::ifstream whole(kLatinFont, std::ios::binary);
  // The first 4096 bytes keep the table directory whole while tables it lists lie beyond the cut.
  // The refusal therefore comes from comparing those entries with the file size, not from a
  // directory that is too short.
  std::string head(4096, '\0');
  whole.read(head.data(), static_cast<std::streamsize>(head.size()));
  WriteFile("cut.ttf", head);
  WriteCatalogue(R"({"candidates": ["cut.ttf"]})");
  EXPECT_THAT(LoadError(), HasSubstr("outside the file"));
}

// Goes through the catalogue's failures in the order a load meets them: no file, JSON that doesn't
// parse, no candidates key, and a list with nothing in it. The first check must run before
// anything is written.
TEST_F(FontCatalogue, AMissingOrMalformedCatalogueIsNamed) {
  EXPECT_THAT(LoadError(), HasSubstr("fonts.json: cannot open"));
  WriteCatalogue("{\"candidates\": ");
  EXPECT_THAT(LoadError(), HasSubstr("fonts.json: "));
  WriteCatalogue(R"({"fonts": []})");
  EXPECT_THAT(LoadError(), HasSubstr("needs a \"candidates\" list"));
  WriteCatalogue(R"({"candidates": []})");
  EXPECT_THAT(LoadError(), HasSubstr("lists no files"));
}

TEST_F(FontCatalogue, ADamagedCandidateIsNamedAndTheNextOneLoads) {
  TinyFont damaged;
  // The damaged file is still a well-formed container, and only its character map points outside
  // its table. It shows that the contents of a candidate are checked before it is chosen, not just
  // its header.
  testing::Put32(damaged.tables["cmap"], TinyFont::kSubtableOffset, 0x7FFFFFF0);
  const FontBytes bytes = damaged.Bytes();
  WriteFile("damaged.ttf", std::string(bytes.begin(), bytes.end()));
  const FontBytes good = TinyFont().Bytes();
  WriteFile("good.ttf", std::string(good.begin(), good.end()));
  WriteCatalogue(R"({"candidates": ["damaged.ttf", "good.ttf"]})");
  EXPECT_EQ(Font::FromCatalogue(assets.path()).file(), assets.path() / "good.ttf");
  WriteCatalogue(R"({"candidates": ["damaged.ttf"]})");
  EXPECT_THAT(LoadError(), HasSubstr((assets.path() / "damaged.ttf").string() +
                                     ": character map: subtable lies outside"));
}

// Uses the real assets folder and has no skip, so it fails on a machine where none of the game's
// candidates can be loaded.
TEST(GameFonts, TheCatalogueOfTheGameLoads) {
  EXPECT_NO_THROW(Font::FromCatalogue(EngineTest::AssetsPath()));
}

// ---------------------------------------------------------------- damaged font files

FontBytes Damaged(const std::function<void(TinyFont&)>& damage) {
  TinyFont font;
  damage(font);
  return font.Bytes();
}

// Changes the finished bytes instead, for damage to the directory or to the file's length. The
// font is handed over as well, so that the change can ask it where a table's record ended up.
FontBytes DamagedFile(const std::function<void(const TinyFont&, FontBytes&)>& damage) {
  const TinyFont font;
  FontBytes bytes = font.Bytes();
  damage(font, bytes);
  return bytes;
}

// One damaged font and what should become of it: either a refusal with its reason, or a font that
// loads and leaves certain letters blank.
struct DamagedFontCase {
  const char* name;
  // A function rather than the bytes, so each font is built when its test runs and not while the
  // list of cases is set up.
  std::function<FontBytes()> make;
  const char* refusal;        // the reason given; nullptr when the font loads
  std::u32string blank = {};  // of "AB", the characters then drawn blank

  // Without this, GoogleTest would describe a failing case by dumping the bytes of the struct. It
  // is found through the argument's type, so it has to be a friend or stand in the same namespace.
  friend void PrintTo(const DamagedFontCase& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedFonts : public ::testing::TestWithParam<DamagedFontCase> {
 protected:
  ScratchDir folder;
};

TEST_P(DamagedFonts, AreRefusedWithTheirNameOrDrawnWithoutTheDamagedGlyphs) {
  const DamagedFontCase& damage = GetParam();
  const std::filesystem::path file = folder.path() / "damaged.ttf";
  const FontBytes bytes = damage.make();
  testing::Put(file, std::string(bytes.begin(), bytes.end()));
  // A refused font ends the test here. The message must hold the file's path directly followed by
  // the reason, so a right reason without the file does not pass.
  if (damage.refusal != nullptr) {
    try {
      Font::FromFile(file);
      ADD_FAILURE() << "the font loaded";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(file.string() + ": " + damage.refusal));
    }
    return;
  }
  Font font = Font::FromFile(file);
  std::size_t pictures = 0;
  for (const char32_t c : std::u32string(U"AB")) {
    const bool blank = damage.blank.find(c) != std::u32string::npos;
    const int glyph = font.GlyphIndex(c);
    const bool drawn = glyph != 0 && font.Glyph(glyph).hasPicture;
    EXPECT_EQ(drawn, !blank) << static_cast<char>(c);
    if (drawn) ++pictures;
  }
  TextLayout laid;
  // Each letter occurs twice and the space draws nothing, so two glyphs are expected for each
  // letter that has a picture. With B blank that is 2 * 1 = 2, and with both blank 0, while the
  // layout itself still has to succeed.
  TextLayouter(font).Layout("AB BA", 30.0f, Vec2(400.0f, 100.0f), TextAlignment::kCenter, laid);
  EXPECT_EQ(laid.glyphs.size(), 2 * pictures);
}

// A is the plain square outline and B a composite that places it. Damage to the square's outline
// therefore blanks both letters, while damage to the composite's own record blanks only B.
// CutInsideTheDirectory keeps 40 bytes: the 12 byte header, one record of 16 and 12 bytes of the
// next.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFonts,
    ::testing::Values(
        DamagedFontCase{"Intact", [] { return TinyFont().Bytes(); }, nullptr},
        DamagedFontCase{"IntactCollection", [] { return TinyFont().CollectionBytes(); }, nullptr},
        DamagedFontCase{"CollectionFaceOutsideTheFile",
                        [] {
                          FontBytes bytes = TinyFont().CollectionBytes();
                          // A collection's header holds the number of faces at byte 8 and the
                          // offset of the first face at byte 12. The offset 0x10000 is 65536, past
                          // the end of this small file.
                          testing::Put32(bytes, 12, 0x10000);
                          return bytes;
                        },
                        "font table directory is cut off"},
        DamagedFontCase{"CollectionWithoutFonts",
                        [] {
                          FontBytes bytes = TinyFont().CollectionBytes();
                          testing::Put32(bytes, 8, 0);
                          return bytes;
                        },
                        "font collection without fonts"},
        DamagedFontCase{"Truncated",
                        [] {
                          return DamagedFile([](const TinyFont&, FontBytes& bytes) {
                            // The directory still gives the old sizes, so the table at the end now
                            // reaches 20 bytes further than the file.
                            bytes.resize(bytes.size() - 20);
                          });
                        },
                        "font table lies outside the file"},
        DamagedFontCase{
            "CutInsideTheDirectory",
            [] { return DamagedFile([](const TinyFont&, FontBytes& bytes) { bytes.resize(40); }); },
            "font table directory is cut off"},
        DamagedFontCase{"TableRecordOutsideTheFile",
                        [] {
                          return DamagedFile([](const TinyFont& font, FontBytes& bytes) {
                            // A directory record is tag, checksum, offset and length, four bytes
                            // each, so byte 12 is the length. The offset stays right and only the
                            // sum of the two leaves the file.
                            testing::Put32(bytes, font.RecordOf("glyf") + 12, 0x00FFFFFF);
                          });
                        },
                        "font table lies outside the file"},
        DamagedFontCase{"CharacterMapSubtablePastTheEnd",
                        [] {
                          return Damaged([](TinyFont& font) {
                            testing::Put32(font.tables["cmap"], TinyFont::kSubtableOffset,
                                           0x7FFFFFF0);
                          });
                        },
                        "character map: subtable lies outside the table"},
        DamagedFontCase{"SegmentGlyphArrayPastTheEnd",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // In this format a range offset is counted in bytes from the place
                            // where it is stored. A value of 0xFFF0 therefore leads about 65,000
                            // bytes on, far past this small table.
                            Put16(font.tables["cmap"], TinyFont::kFirstRangeOffset, 0xFFF0);
                          });
                        },
                        "character map: segment map glyph array lies outside the table"},
        DamagedFontCase{"SegmentSearchReachingPastTheSegments",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // The range shift is derived from the number of segments and steers
                            // the binary search through them. A wrong one could start the search
                            // beyond the last segment although the segments themselves are intact.
                            Put16(font.tables["cmap"], TinyFont::kRangeShift, 0xFFFE);
                          });
                        },
                        "character map: segment map search header is not consistent"},
        DamagedFontCase{"CharacterMapFormatTheRendererCannotRead",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // kSubtable is where the subtable starts, and its first two bytes are
                            // the format number. kSubtableOffset, used above, is the field that
                            // points to it.
                            Put16(font.tables["cmap"], TinyFont::kSubtable, 2);
                          });
                        },
                        "character map: subtable format 2 cannot be read"},
        DamagedFontCase{
            "NoUnicodeCharacterMap",
            [] { return Damaged([](TinyFont& font) { Put16(font.tables["cmap"], 4, 1); }); },
            "character map: no Unicode subtable"},
        DamagedFontCase{
            "LocaEntryPastGlyf",
            [] { return Damaged([](TinyFont& font) { font.SetLocation(2, 0x100000); }); },
            "loca entry 2 lies past glyf"},
        DamagedFontCase{"MoreGlyphsThanMetrics",
                        [] {
                          return Damaged([](TinyFont& font) {
                            Put16(font.tables["maxp"], TinyFont::kGlyphCount, 500);
                          });
                        },
                        "hmtx table is cut off"},
        DamagedFontCase{"MoreGlyphsThanLocations",
                        [] {
                          return Damaged([](TinyFont& font) {
                            Put16(font.tables["maxp"], TinyFont::kGlyphCount, 500);
                            // A glyph's metrics take at most four bytes, so 500 * 4 = 2000 bytes
                            // satisfy the hmtx check. Without this the load would stop there, as
                            // in the case before, and the loca check would never be reached.
                            font.tables["hmtx"].resize(2000);
                          });
                        },
                        "loca table is cut off"},
        DamagedFontCase{"NoAdvances",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // Glyphs past the end of the advance list reuse its last entry, so the
                            // list needs at least one.
                            Put16(font.tables["hhea"], TinyFont::kAdvanceCount, 0);
                          });
                        },
                        "hhea table lists no advances"},
        DamagedFontCase{"ZeroUnitsPerEm",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // Font units are scaled to pixels by dividing by this number, which
                            // makes zero unusable. The case after it, 65535, breaks the upper
                            // bound of the same range.
                            Put16(font.tables["head"], TinyFont::kUnitsPerEm, 0);
                          });
                        },
                        "units per em (0) outside 16 to 16384"},
        DamagedFontCase{"HugeUnitsPerEm",
                        [] {
                          return Damaged([](TinyFont& font) {
                            Put16(font.tables["head"], TinyFont::kUnitsPerEm, 0xFFFF);
                          });
                        },
                        "units per em (65535) outside 16 to 16384"},
        DamagedFontCase{"UnknownLocationFormat",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // The format defines two values, 0 for short entries and 1 for long
                            // ones. With any other the size of a loca entry is unknown.
                            Put16(font.tables["head"], TinyFont::kLocationFormat, 2);
                          });
                        },
                        "unknown glyph location format"},
        DamagedFontCase{"CffOutlines",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // Table tags have four characters, hence the space at the end of the
                            // name. The copy has to come before the erase, which destroys the
                            // source.
                            font.tables["CFF "] = font.tables["glyf"];
                            font.tables.erase("glyf");
                          });
                        },
                        "CFF outlines are not supported"},
        // Damage inside one glyph: the font loads, that glyph (and any
        // composite placing it) is drawn blank.
        DamagedFontCase{"AbsurdContourCount",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // The count is a signed 16 bit number and a negative one marks a
                            // composite. 0x7FFF is thus the largest count that still reads as a
                            // simple outline.
                            Put16(font.tables["glyf"], TinyFont::kSquare + TinyFont::kContourCount,
                                  0x7FFF);
                          });
                        },
                        nullptr, U"AB"},
        DamagedFontCase{"PointCountPastTheGlyph",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // A contour is given by the index of its last point, so 0xFFF0 claims
                            // 65521 points in a glyph that has room for only a few.
                            Put16(font.tables["glyf"],
                                  TinyFont::kSquare + TinyFont::kFirstContourEnd, 0xFFF0);
                          });
                        },
                        nullptr, U"AB"},
        DamagedFontCase{"LoneContourPointOffTheCurve",
                        [] {
                          return Damaged([](TinyFont& font) {
                            FontBytes& glyf = font.tables["glyf"];
                            // An end index of 0 leaves a contour with the single point 0, and a
                            // flag of 0 has the on-curve bit clear. Such a contour has no point on
                            // the curve to start drawing from.
                            Put16(glyf, TinyFont::kSquare + TinyFont::kFirstContourEnd, 0);
                            glyf[TinyFont::kSquare + TinyFont::kSquareFlags] = 0;
                          });
                        },
                        nullptr, U"AB"},
        DamagedFontCase{"GlyphShorterThanItsHeader",
                        [] { return Damaged([](TinyFont& font) { font.SetLocation(1, 30); }); },
                        nullptr, U"AB"},
        DamagedFontCase{"GlyphEndingBeforeItStarts",
                        [] { return Damaged([](TinyFont& font) { font.SetLocation(1, 40); }); },
                        nullptr, U"AB"},
        DamagedFontCase{"CompositePlacingItself",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // The composite is glyph 2 and now names itself as its part. Following
                            // parts without a limit would never end.
                            Put16(font.tables["glyf"],
                                  TinyFont::kComposite + TinyFont::kComponentGlyph, 2);
                          });
                        },
                        nullptr, U"B"},
        DamagedFontCase{"CompositeMatchingPoints",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // Only the bit for two-byte arguments stays set. With the bit for x
                            // and y offsets clear, the arguments are point numbers to be matched,
                            // and a composite of that kind is drawn blank.
                            Put16(font.tables["glyf"],
                                  TinyFont::kComposite + TinyFont::kComponentFlags, 0x0001);
                          });
                        },
                        nullptr, U"B"},
        DamagedFontCase{"CompositeMovedBeyondSixteenBits",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // The glyph header takes 10 bytes and the component's flags and glyph
                            // index 4 more, so byte 14 is the x offset. Moving the square by 32767
                            // units pushes its coordinates over the signed 16 bit limit.
                            Put16(font.tables["glyf"], TinyFont::kComposite + 14, 0x7FFF);
                          });
                        },
                        nullptr, U"B"},
        DamagedFontCase{"HugeBoundingBox",
                        [] {
                          return Damaged([](TinyFont& font) {
                            FontBytes& glyf = font.tables["glyf"];
                            // Only the square's declared box changes, not its points. B has a box
                            // of its own and is still drawn, so A alone goes blank here.
                            Put16(glyf, TinyFont::kSquare + TinyFont::kBoxXMin,
                                  static_cast<std::uint16_t>(-32000));
                            Put16(glyf, TinyFont::kSquare + TinyFont::kBoxYMax, 32000);
                          });
                        },
                        nullptr, U"A"},
        // 2048 points, all at the origin, in a box of some 150 pixels: each
        // pixel of the field would be measured against every point.
        DamagedFontCase{"TooManyPointsForItsPicture",
                        [] {
                          return Damaged([](TinyFont& font) {
                            Put16(font.tables["head"], TinyFont::kUnitsPerEm, 250);
                            FontBytes& glyf = font.tables["glyf"];
                            // Points are counted from 0, so a last index of 2047 means 2048
                            // points.
                            Put16(glyf, TinyFont::kSquare + TinyFont::kFirstContourEnd, 2047);
                            for (std::size_t pair = 0; pair < 8; ++pair) {
                              // The flag 0x39 sets on-curve, repeat, same x and same y. The next
                              // byte, 255, repeats it that many times, so one pair covers 256
                              // points and eight pairs 8 * 256 = 2048. Points with unchanged x and
                              // y take no coordinate bytes, which is how so many fit into a small
                              // glyph.
                              glyf[TinyFont::kSquareFlags + 2 * pair] = 0x39;  // on, same x, y
                              glyf[TinyFont::kSquareFlags + 2 * pair + 1] = 255;
                            }
                          });
                        },
                        nullptr, U"AB"},
        DamagedFontCase{"CharacterMapNamingGlyphsTheFontLacks",
                        [] {
                          return Damaged([](TinyFont& font) {
                            // The glyph is the character code plus the delta. With 100 - 65 = 35,
                            // A maps to 65 + 35 = 100 and B to 101, neither of which exists in the
                            // font.
                            Put16(font.tables["cmap"], TinyFont::kFirstDelta, 100 - 'A');
                          });
                        },
                        nullptr, U"AB"}),
    [](const auto& info) { return std::string(info.param.name); });

struct KerningCase {
  const char* name;
  std::function<void(TinyFont&)> damage;
  float units;  // A then B, in font units

  friend void PrintTo(const KerningCase& kerning, std::ostream* out) { *out << kerning.name; }
};

// Kerning is optional, so damage to its tables must not keep a font from loading. Each case
// changes GPOS, kern or both and names the kerning that should be left for A followed by B.
class DamagedKerning : public ::testing::TestWithParam<KerningCase> {};

TEST_P(DamagedKerning, TablesReachingOutsideThemselvesAreLeftUnused) {
  ScratchDir folder;
  const FontBytes bytes = Damaged(GetParam().damage);
  testing::Put(folder.path() / "font.ttf", std::string(bytes.begin(), bytes.end()));
  Font font = Font::FromFile(folder.path() / "font.ttf");
  // The test font has 1000 units to the em and Font measures at kBasePixels, so -200 units should
  // come out as -0.2 * kBasePixels.
  const float unitsToPixels = Font::kBasePixels / 1000.0f;
  EXPECT_NEAR(font.Kerning(font.GlyphIndex(U'A'), font.GlyphIndex(U'B')),
              GetParam().units * unitsToPixels, 0.01f);
}

// The two tables hold different values, -200 in GPOS and -100 in kern, so the result tells which
// one was used. GPOS goes first when it is intact; if it is absent or refused, kern takes over;
// with neither usable the kerning is 0.
INSTANTIATE_TEST_SUITE_P(
    Tables, DamagedKerning,
    ::testing::Values(KerningCase{"PairAdjustments", [](TinyFont&) {}, -200.0f},
                      KerningCase{"KernAlone", [](TinyFont& font) { font.tables.erase("GPOS"); },
                                  -100.0f},
                      KerningCase{"KernPairsOutside",
                                  [](TinyFont& font) {
                                    font.tables.erase("GPOS");
                                    Put16(font.tables["kern"], TinyFont::kPairCount, 1000);
                                  },
                                  0.0f},
                      KerningCase{"PairSetOutsideWithoutKern",
                                  [](TinyFont& font) {
                                    font.tables.erase("kern");
                                    Put16(font.tables["GPOS"], TinyFont::kPairSetCount, 1000);
                                  },
                                  0.0f},
                      // 1100 lookups, all the one pair adjustment: too many to walk for
                      // every pair of glyphs.
                      KerningCase{"TooManyLookupsKernKept",
                                  [](TinyFont& font) {
                                    constexpr std::size_t kLookups = 1100;
                                    // The lookup list starts at byte 10, right after the table's
                                    // header. With one lookup it is four bytes long, a count and
                                    // one offset, so the rest of the table begins at 14 and is
                                    // copied before the resize below.
                                    constexpr std::size_t kList = 10;
                                    FontBytes& gpos = font.tables["GPOS"];
                                    // What followed the list of one lookup, moved past the longer
                                    // list.
                                    const FontBytes rest(gpos.begin() + kList + 4, gpos.end());
                                    gpos.resize(kList + 2 + 2 * kLookups);
                                    Put16(gpos, kList, kLookups);
                                    for (std::size_t i = 0; i < kLookups; ++i) {
                                      // Offsets count from the start of the list. 2 + 2 * 1100 =
                                      // 2202 is the length of the new list, so all 1100 entries
                                      // lead to the one lookup put back right behind it. Offsets
                                      // inside that lookup count from the lookup itself and stay
                                      // right after the move.
                                      Put16(gpos, kList + 2 + 2 * i, 2 + 2 * kLookups);
                                    }
                                    gpos.insert(gpos.end(), rest.begin(), rest.end());
                                  },
                                  -100.0f},
                      KerningCase{"PairSetOutsideKernKept",
                                  [](TinyFont& font) {
                                    Put16(font.tables["GPOS"], TinyFont::kPairSetCount, 1000);
                                  },
                                  -100.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A glyph too large for the atlas must be remembered as having no picture. Trying again on each
// frame would cost time, and clearing the atlas to make room would throw out the pictures of other
// glyphs for nothing.
TEST(DamagedFontGlyphs, AnOversizedGlyphIsRasterisedAtMostOnce) {
  // On an em of 16 units the square is over 2000 pixels wide.
  ScratchDir folder;
  const FontBytes bytes =
      Damaged([](TinyFont& font) { Put16(font.tables["head"], TinyFont::kUnitsPerEm, 16); });
  testing::Put(folder.path() / "font.ttf", std::string(bytes.begin(), bytes.end()));
  Font font = Font::FromFile(folder.path() / "font.ttf");
  const int square = font.GlyphIndex(U'A');
  const std::uint64_t generation = font.generation();
  // Six lookups over three frames. The advance is still given without a picture, so text
  // containing the glyph keeps its spacing.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(font.Glyph(square).hasPicture);
    EXPECT_GT(font.Glyph(square).advance, 0.0f);
    font.BeginFrame();
  }
  // The size rules the glyph out before any drawing starts, so the counter stays at zero.
  EXPECT_EQ(font.rasterisedGlyphs(), 0u);
  EXPECT_EQ(font.generation(), generation);  // the atlas never started afresh for it
}

// The checks must pass every glyph of the fonts the game ships with.
class SystemFontChecks : public ::testing::TestWithParam<std::filesystem::path> {};

// Runs the checks directly rather than through Font, which makes it possible to visit all the
// glyphs without rasterising them. It guards against a check that grows too strict and silently
// blanks characters in a good font.
TEST_P(SystemFontChecks, PassEveryGlyphAndTheKerning) {
  if (!std::filesystem::exists(GetParam())) GTEST_SKIP() << GetParam() << " is not installed";
  const std::string text = testing::Slurp(GetParam());
  const FontBytes bytes(text.begin(), text.end());
  const FontFaceTables face = CheckFontFace(bytes);
  EXPECT_TRUE(face.gposUsable);
  // Counted rather than asserted glyph by glyph, so a check that goes wrong gives one number and
  // not thousands of failures.
  int unreadable = 0;
  for (int glyph = 0; glyph < face.glyphCount; ++glyph) {
    if (!GlyphOutlinePoints(face, glyph)) ++unreadable;
  }
  EXPECT_EQ(unreadable, 0);
}

INSTANTIATE_TEST_SUITE_P(Installed, SystemFontChecks, ::testing::Values(kLatinFont, kChineseFont),
                         [](const auto& info) {
                           std::string name = info.param.stem().string();
                           // GoogleTest allows no hyphen in a test name, so wqy-microhei becomes
                           // wqymicrohei.
                           std::erase(name, '-');
                           return name;
                         });

// ---------------------------------------------------------------- layout

class TextSetting : public ::testing::Test {
 protected:
  // Runs once for this suite and once more for TextAlignments, which inherits it.
  // TearDownTestSuite drops the font in between, so the two suites never hold one at the same
  // time. The Chinese font is preferred because it also serves the Latin tests.
  static void SetUpTestSuite() {
    const std::filesystem::path file =
        std::filesystem::exists(kChineseFont) ? kChineseFont : kLatinFont;
    if (std::filesystem::exists(file)) font = std::make_unique<Font>(Font::FromFile(file));
  }
  static void TearDownTestSuite() { font.reset(); }
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so the bodies can use the font without
    // checking the pointer.
    if (font == nullptr) GTEST_SKIP() << "no font installed";
  }
  // Returns a reference to the fixture's one layout, so the next call overwrites what an earlier
  // result shows. Finish the checks on one text before setting another, or use a separate
  // TextLayout as the Chinese test does.
  const TextLayout& Set(std::string_view text, float pixels, Vec2 box,
                        TextAlignment alignment = TextAlignment::kCenter) {
    TextLayouter(*font).Layout(text, pixels, box, alignment, layout);
    return layout;
  }
  float LineHeight(const TextLayout& laid) const {
    // The font's measures are taken at kBasePixels, while the text may have been shrunk. The scale
    // therefore comes from the size used, not from the size asked for.
    return font->lineHeight() * laid.fontPixels / Font::kBasePixels;
  }

  // Shared by the suite: glyph pictures take a while to make.
  static std::unique_ptr<Font> font;
  TextLayout layout;
};
std::unique_ptr<Font> TextSetting::font;

constexpr const char* kSentence =
    "Drag the time slider to move the scene through time, then tap the object in the picture.";

TEST_F(TextSetting, LongTextWrapsAtSpacesWithinTheWidth) {
  // The box is tall enough for the text at 24 pixels, so the size must stay exactly as asked and
  // wrapping alone has to make it fit.
  const TextLayout& laid = Set(kSentence, 24.0f, Vec2(300.0f, 400.0f), TextAlignment::kLeft);
  EXPECT_EQ(laid.fontPixels, 24.0f);
  EXPECT_TRUE(laid.fits);
  ASSERT_GE(laid.lines.size(), 3u);
  for (const TextLine& line : laid.lines) {
    EXPECT_EQ(line.left, 0.0f);
    EXPECT_LE(line.right, 300.0f);
  }
  // Every letter drawn: the sentence without its spaces.
  const auto letters =
      std::count_if(kSentence, kSentence + std::strlen(kSentence), [](char c) { return c != ' '; });
  // Spaces take up width but produce no glyph, whether inside a line or where it wraps.
  // Punctuation counts as letters here.
  EXPECT_EQ(static_cast<long>(laid.glyphs.size()), letters);
  // Lines run downwards, one line height apart.
  for (std::size_t i = 1; i < laid.lines.size(); ++i) {
    // Heights grow upwards, so a later line has the smaller baseline and the difference is
    // positive. The tolerance leaves room for baselines placed on whole pixels.
    EXPECT_NEAR(laid.lines[i - 1].baseline - laid.lines[i].baseline, LineHeight(laid), 1.0f);
  }
}

TEST_F(TextSetting, TextTooTallForTheBoxShrinksUntilItFits) {
  const Vec2 box(300.0f, 80.0f);
  const TextLayout& laid = Set(kSentence, 40.0f, box);
  EXPECT_LT(laid.fontPixels, 40.0f);
  EXPECT_GE(laid.fontPixels, kMinFontPixels);
  EXPECT_TRUE(laid.fits);
  // Checked with the size the layout ended on: lines times line height must stay within 80 pixels,
  // with half a pixel allowed for rounding.
  EXPECT_LE(LineHeight(laid) * static_cast<float>(laid.lines.size()), box.y + 0.5f);
  for (const TextLine& line : laid.lines) EXPECT_LE(line.right - line.left, box.x);
}

// The box is lower than a single readable line, so no size would do. The text is still set at the
// smallest size and only the fits flag reports that it overflows.
TEST_F(TextSetting, ShrinkingStopsAtTheSmallestSize) {
  const TextLayout& laid = Set(kSentence, 40.0f, Vec2(60.0f, 10.0f));
  EXPECT_EQ(laid.fontPixels, kMinFontPixels);
  EXPECT_FALSE(laid.fits);
  EXPECT_FALSE(laid.glyphs.empty());
}

TEST_F(TextSetting, AWordWiderThanTheBoxShrinksRatherThanBreak) {
  const TextLayout& laid = Set("RESTART", 60.0f, Vec2(120.0f, 100.0f));
  EXPECT_LT(laid.fontPixels, 60.0f);
  // There is no space to break at, so a second line would mean that the word itself was cut.
  ASSERT_EQ(laid.lines.size(), 1u);
  EXPECT_LE(laid.lines[0].right - laid.lines[0].left, 120.0f);
}

TEST_F(TextSetting, NewLinesAlwaysBreak) {
  EXPECT_EQ(Set("No internet connection.\nConnect and return.", 20.0f, Vec2(1000.0f, 500.0f))
                .lines.size(),
            2u);
  // The empty line between the two breaks counts as a line of its own, which gives three.
  EXPECT_EQ(Set("a\n\nb", 20.0f, Vec2(1000.0f, 500.0f)).lines.size(), 3u);
}

struct AlignmentCase {
  const char* name;
  TextAlignment alignment;
  // 0 puts all the free room to the right of the line, 0.5 splits it evenly and 1 puts all of it
  // on the left.
  float expectedLeft;  // share of the free room left of the line
};

class TextAlignments : public TextSetting, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignments, PlaceTheLineAndCentreTheBlockVertically) {
  const Vec2 box(400.0f, 100.0f);
  const TextLayout& laid = Set("STEP 0/3", 30.0f, box, GetParam().alignment);
  ASSERT_EQ(laid.lines.size(), 1u);
  const TextLine line = laid.lines[0];
  // The box is wider than the text needs at this size, so there is room left over and the three
  // alignments give clearly different results.
  const float room = box.x - (line.right - line.left);
  EXPECT_NEAR(line.left, room * GetParam().expectedLeft, 1.0f);
  // The line's box (ascent to descent) sits in the middle of the height.
  const float scale = laid.fontPixels / Font::kBasePixels;
  // Heights run up from the bottom of the box, and the descent is negative. The space above is
  // measured from the top of the ascent, the space below from the bottom of the descent.
  const float above = box.y - (line.baseline + font->ascent() * scale);
  const float below = line.baseline + font->descent() * scale;
  // The line gap belongs to the block being centred and lies under the line. The space below is
  // therefore larger by one gap, which is added to the upper side before the two are compared.
  EXPECT_NEAR(above + font->lineGap() * scale, below, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Ways, TextAlignments,
                         ::testing::Values(AlignmentCase{"Left", TextAlignment::kLeft, 0.0f},
                                           AlignmentCase{"Center", TextAlignment::kCenter, 0.5f},
                                           AlignmentCase{"Right", TextAlignment::kRight, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextAlignmentNames, UnknownNamesCentre) {
  EXPECT_EQ(ParseTextAlignment("left"), TextAlignment::kLeft);
  EXPECT_EQ(ParseTextAlignment("right"), TextAlignment::kRight);
  EXPECT_EQ(ParseTextAlignment("center"), TextAlignment::kCenter);
  EXPECT_EQ(ParseTextAlignment("justify"), TextAlignment::kCenter);
}

TEST_F(TextSetting, ChineseGetsGlyphsAndBreaksBetweenCharacters) {
  if (font->file() != kChineseFont) GTEST_SKIP() << kChineseFont << " is not installed";
  EXPECT_EQ(Set("现在", 56.0f, Vec2(240.0f, 110.0f)).glyphs.size(), 2u);
  for (const LaidOutGlyph& glyph : layout.glyphs) EXPECT_GT(glyph.rect.size().x, 10.0f);

  // No spaces at all, yet the lines break, whole, within the width; the
  // closing comma never starts a line.
  const std::string text = "过去现在未来过去现在未来，过去现在未来过去现在未来";
  // Characters of this script are about as wide as the font size, so six of them, some 180 pixels,
  // fit a line of 200. The 25 characters then need at least four lines.
  const TextLayout& laid = Set(text, 30.0f, Vec2(200.0f, 1000.0f), TextAlignment::kLeft);
  EXPECT_EQ(laid.fontPixels, 30.0f);
  EXPECT_TRUE(laid.fits);
  EXPECT_GE(laid.lines.size(), 4u);
  for (const TextLine& line : laid.lines) EXPECT_LE(line.right, 200.0f);
  EXPECT_EQ(laid.glyphs.size(), 25u);
  // Wherever the width falls, the comma stays with the character before it.
  TextLayout comma;
  // Laid out alone only to learn where the comma's picture sits in the atlas. The same glyph of
  // the same font has the same texture corner, so that corner identifies the comma in the layouts
  // below.
  TextLayouter(*font).Layout("，", 30.0f, Vec2(100.0f), TextAlignment::kLeft, comma);
  ASSERT_EQ(comma.glyphs.size(), 1u);
  // The steps move the break across the text. The comma is the thirteenth character and ends near
  // 13 * 30 = 390 pixels, so at widths from about 360 up to there twelve characters fit and it
  // would start the next line if nothing held it back.
  for (float width = 100.0f; width <= 420.0f; width += 5.0f) {
    TextLayout narrow;
    TextLayouter(*font).Layout(text, 30.0f, Vec2(width, 1000.0f), TextAlignment::kLeft, narrow);
    for (const TextLine& line : narrow.lines) {
      // Makes sure that the line has a glyph before its first one is read; glyphEnd is one past
      // the last.
      ASSERT_LT(line.glyphBegin, line.glyphEnd);
      EXPECT_NE(narrow.glyphs[line.glyphBegin].uvTopLeft, comma.glyphs[0].uvTopLeft) << width;
    }
  }
}

TEST_F(TextSetting, BrokenBytesAndMissingCharactersDoNotStopTheRest) {
  // Broken UTF-8, a control character and a code point no font has.
  const std::string text = std::string("ok\xFF\xC0 \x01go") + "\xF3\xA0\x80\x80";
  // FF and C0 are each replaced by a mark, so the most there can be is the four letters and two
  // marks, six glyphs. The control character and U+E0000 at the end add none.
  const TextLayout& laid = Set(text, 30.0f, Vec2(400.0f, 100.0f));
  // "ok" and "go" at least; the replacement mark if the font has one.
  EXPECT_GE(laid.glyphs.size(), 4u);
  EXPECT_LE(laid.glyphs.size(), 6u);
  EXPECT_TRUE(Set("", 30.0f, Vec2(400.0f, 100.0f)).glyphs.empty());
  // A size of zero and a width that is not a number leave nothing to lay out. The result is empty,
  // and it also has to be cleared of the glyphs left from the earlier calls, since Set reuses one
  // layout.
  EXPECT_TRUE(Set("x", 0.0f, Vec2(400.0f, 100.0f)).glyphs.empty());
  EXPECT_TRUE(Set("x", 30.0f, Vec2(std::nanf(""), 100.0f)).glyphs.empty());
}

}  // namespace
}  // namespace ts
