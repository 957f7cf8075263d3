// Larger interface text: every label of the settings screen and the comfort
// panel a quarter larger, set in its box with the game's own font, stays
// inside its control, in English and in Chinese; turning it off gives every
// text its own size back.
#include "comfort/larger_text.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "locale/language.h"
#include "locale/localizer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text_layout.h"
#include "profile/comfort.h"
#include "support/engine_test.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::EngineTest;
using testing::GameFixture;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

// Layout rounds to whole pixels; an edge may touch its box's.
constexpr float kPixel = 1.0f;

// Walks depth first, a parent before its children. An inactive object ends the walk for its whole
// subtree, so the texts of a closed panel are never visited.
void VisitTexts(GameObject& object, const std::function<void(Text&)>& visit) {
  if (!object.activeInHierarchy()) return;
  if (auto* text = object.GetComponent<Text>()) visit(*text);
  for (int i = 0; i < object.transform().childCount(); ++i) {
    VisitTexts(object.transform().GetChild(i).gameObject(), visit);
  }
}

// The control a label belongs to: the nearest selectable at or above it.
const RectTransform* ControlOf(const Text& label) {
  for (const Transform* t = &label.transform(); t != nullptr; t = t->parent()) {
    if (t->gameObject().GetComponent<Selectable>() != nullptr) {
      return t->gameObject().GetComponent<RectTransform>();
    }
  }
  // Null marks a text that belongs to no control. The test drops such texts when it gathers
  // labels, so it can read the control's rectangle later without a check.
  return nullptr;
}

// An empty open list means the screen shows from the start. Otherwise the order matters: the
// comfort button lies in the settings, so the menu has to be pressed first.
struct Screen {
  const char* name;
  std::vector<const char*> open;  // buttons pressed, in order, to show it
  const char* root;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

class LargerTextOn : public ::testing::TestWithParam<std::tuple<Screen, Language>> {
 protected:
  LargerTextOn() : game({Sketch("Yard", {Target("Crate", {0, 0, 0})})}) {
    // Set before Start, so that the game comes up at this size and is not resized afterwards.
    game.session().headless().SetScreenSize({540, 960});
    game.Start();
    game.Step(3);
  }

  void Press(const std::string& path) {
    game.Tap(ObjectAt(game.engine(), path).GetComponent<RectTransform>()->screenRect().center());
  }

  GameFixture game;
};

TEST_P(LargerTextOn, KeepsEveryLabelInsideItsControl) {
  const auto& [screen, language] = GetParam();
  Engine& engine = game.engine();
  FindLocalizer(engine)->SetLanguage(language);
  // The language is already set here, so the screens open with the words that will be measured.
  for (const char* path : screen.open) Press(path);
  game.Step();
  std::vector<Text*> labels;
  VisitTexts(ObjectAt(engine, screen.root), [&](Text& text) {
    if (ControlOf(text) != nullptr && !text.text.empty()) labels.push_back(&text);
  });
  // Stops a wrong root or a screen that failed to open from passing with nothing to check.
  ASSERT_GE(labels.size(), 3u) << screen.name;
  std::vector<float> ownSizes;
  // Taken while the setting is still off. Entry i belongs to labels[i], and the loops below rely
  // on that pairing.
  for (const Text* label : labels) ownSizes.push_back(label->fontSize);

  FindComfort(engine)->largerText = true;
  game.Step();
  Font font = Font::FromCatalogue(EngineTest::AssetsPath());
  TextLayouter layouter(font);
  const auto& larger = *ObjectAt(engine, "Canvas").GetComponent<LargerText>();
  int grown = 0;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Text& label = *labels[i];
    const std::string path = label.gameObject().path();
    EXPECT_FLOAT_EQ(label.fontSize, ownSizes[i] * Comfort::kLargerTextFactor) << path;
    EXPECT_FLOAT_EQ(larger.OwnSizeOf(label), ownSizes[i]) << path;
    // Font sizes are in canvas units, while the boxes from screenRect are in screen pixels. The
    // scale brings both to pixels before the text is laid out.
    const float scale = CanvasOf(label.gameObject())->scaleFactor();
    const Rect box = label.gameObject().GetComponent<RectTransform>()->screenRect();
    const Rect control = ControlOf(label)->screenRect();
    TextLayout layout;
    layouter.Layout(label.text, label.fontSize * scale, box.size(),
                    ParseTextAlignment(label.alignment), layout);
    EXPECT_TRUE(layout.fits) << path << " \"" << label.text << "\"";
    // The layout may settle on a smaller size than asked for, so growth is judged by the size it
    // used. With an own size of 20 at scale 1, a text set at 20.4 does not count as grown and one
    // set at 21 does.
    if (layout.fontPixels > ownSizes[i] * scale + 0.5f) ++grown;
    // A glyph's picture reaches past its ink by the distance field's spread.
    const float spread =
        static_cast<float>(Font::kSpreadPixels) * layout.fontPixels / Font::kBasePixels;
    for (const LaidOutGlyph& glyph : layout.glyphs) {
      // Glyph rectangles are relative to the text's box, so its corner is added, and the spread is
      // taken off both sides. In a box starting at 100, a glyph from 10 to 30 with a spread of 2
      // has its ink from 112 to 128.
      const Rect ink{glyph.rect.min + box.min + Vec2(spread),
                     glyph.rect.max + box.min - Vec2(spread)};
      EXPECT_GE(ink.min.x, control.min.x - kPixel) << path << " \"" << label.text << "\"";
      EXPECT_LE(ink.max.x, control.max.x + kPixel) << path << " \"" << label.text << "\"";
      EXPECT_GE(ink.min.y, control.min.y - kPixel) << path << " \"" << label.text << "\"";
      EXPECT_LE(ink.max.y, control.max.y + kPixel) << path << " \"" << label.text << "\"";
    }
  }
  // The division drops the remainder: of 7 labels more than 3 must grow, so at least 4. Without
  // this, a layout that shrank the texts back to their old size would pass the checks above.
  EXPECT_GT(grown, static_cast<int>(labels.size()) / 2) << "most labels have room to grow";

  // The same Text objects are read again after the switch, so this shows that the sizes are
  // restored in place.
  FindComfort(engine)->largerText = false;
  game.Step();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_FLOAT_EQ(labels[i]->fontSize, ownSizes[i]) << labels[i]->gameObject().path();
  }
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LargerTextOn,
    ::testing::Combine(
        ::testing::Values(Screen{"Settings", {"Canvas/Console/Menu"}, "Canvas/Settings"},
                          Screen{"Comfort",
                                 {"Canvas/Console/Menu", "Canvas/Settings/ComfortButton"},
                                 "Canvas/Comfort"},
                          Screen{"Play", {}, "Canvas/Console"}),
        ::testing::Values(Language::kEnglish, Language::kChinese)),
    [](const auto& info) {
      // Joins screen and language into names such as SettingsChinese. GoogleTest wants these names
      // unique and made of letters and digits.
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == Language::kEnglish ? "English" : "Chinese");
    });

}  // namespace
}  // namespace ts
