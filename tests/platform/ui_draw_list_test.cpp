// What the interface overlay draws: order, fading, hidden elements, the
// looks of controls, the slider's handle, text and missing pictures, and the
// sparkle bursts.
#include "platform/ui/ui_draw_list.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/particle_effect.h"
#include "platform/scene_components.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/particle_bursts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "support/engine_test.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace ts {
namespace {

using ::testing::ElementsAre;
using testing::EngineTest;
using ::testing::HasSubstr;
using testing::ScratchDir;

// Sets up an engine with interface and scene components on a half-size screen, loads small scenes
// written as JSON and hands out the quads drawn for them.
class Overlay : public EngineTest {
 protected:
  Overlay() : font(Font::FromCatalogue(AssetsPath())) {
    // The component types must be registered before a scene is read, because the JSON refers to
    // them by type name.
    RegisterUiComponents(engine->registry());
    RegisterSceneComponents(engine->registry());
    EventSystem::Of(*engine);
    // The reference screen is thus 1080 x 1920, and one unit in the JSON comes out as half a
    // pixel.
    backend.SetScreenSize({540, 960});  // half the reference screen
    // Sorts the log by level, so that a test can check that a problem was reported as a warning
    // and not as an error. Whatever is not an error lands in the warnings.
    engine->log().SetSink([this](LogLevel level, std::string_view message) {
      (level == LogLevel::kError ? errors : warnings).emplace_back(message);
    });
  }
  // Takes the root objects as comma-separated JSON without the enclosing list. The template is
  // kept in a member, and one frame is stepped so that the tests start from a scene that has run.
  void Load(const std::string& rootsJson) {
    scene = ReadTemplate(*engine, nlohmann::json::parse("{\"roots\": [" + rootsJson + "]}"),
                         "screen.json");
    engine->LoadScene(*scene);
    Step();
  }
  // Returns the draw list's own quads, which the next build replaces. Callers that compare two
  // builds need copies, as QuadsOf makes.
  const std::vector<UiQuad>& Build() {
    drawList.Build(*engine, backend.screenSize());
    return drawList.quads();
  }
  // Builds anew on every call, so it shows the scene as it is at that moment, even without a step
  // in between. A bare particle or other quad without a source is passed over.
  std::vector<UiQuad> QuadsOf(std::string_view name) {
    std::vector<UiQuad> found;
    for (const UiQuad& quad : Build()) {
      if (quad.source != nullptr && quad.source->name() == name) found.push_back(quad);
    }
    return found;
  }
  // The names of the objects drawn, in order, each once per run of quads.
  std::vector<std::string> DrawnNames() {
    // Folding runs makes a text of several letters count once, while a name that comes back after
    // another one is listed again and so gives a wrong order away.
    std::vector<std::string> names;
    for (const UiQuad& quad : Build()) {
      if (names.empty() || names.back() != quad.source->name())
        names.push_back(quad.source->name());
    }
    return names;
  }
  // The input is read by the step that follows, so the press or release has taken effect when this
  // returns. Release the pointer with a second call; it stays where it was put.
  void Pointer(Vec2 at, bool held) {
    backend.QueueInput(InputFrame{at, held, {}, 0.0f, {}});
    Step();
  }

  Font font;
  SpriteLibrary sprites;
  // Declared after the font and the sprites because members are initialized in this order and the
  // draw list is given both.
  UiDrawList drawList{font, sprites};
  std::unique_ptr<Template> scene;
  std::vector<std::string> warnings;
};

// A full-screen canvas; `children` is the JSON of its child objects.
std::string CanvasJson(const std::string& name, int sortingOrder, const std::string& children,
                       const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "components": [{"type": "Canvas", "sortingOrder": )" +
         std::to_string(sortingOrder) + extra +
         R"(}, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
          "children": [)" +
         children + "]}";
}

// An element of `size` reference units at `at` from the parent's centre.
std::string ElementJson(const std::string& name, const std::string& components, Vec2 at = Vec2(0),
                        Vec2 size = Vec2(200), const std::string& rest = "") {
  return R"({"name": ")" + name +
         R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
         std::to_string(at.x) + ", " + std::to_string(at.y) + R"(], "sizeDelta": [)" +
         std::to_string(size.x) + ", " + std::to_string(size.y) + "]}" +
         (components.empty() ? "" : ", " + components) + "]" + rest + "}";
}

const std::string kImage = R"({"type": "Image"})";

// ---------------------------------------------------------------- order

TEST_F(Overlay, DrawsInTheOrderPressesAreHit) {
  // The canvas written first sorts on top; within a canvas later objects and
  // children draw over earlier ones.
  Load(CanvasJson("Top", 5, ElementJson("Badge", kImage, Vec2(150, 150), Vec2(300))) + ", " +
       CanvasJson("Bottom", 0,
                  ElementJson("Panel", kImage, Vec2(0), Vec2(800),
                              R"(, "children": [)" +
                                  ElementJson("Inset", kImage, Vec2(-100, 0), Vec2(400)) + "]") +
                      ", " + ElementJson("Note", kImage, Vec2(100, 100), Vec2(400))));
  // The lower sorting order comes first although it is written second. Within that canvas a parent
  // precedes its child, and the child precedes the parent's next sibling.
  EXPECT_THAT(DrawnNames(), ElementsAre("Panel", "Inset", "Note", "Badge"));
  // Across the screen, the last quad under a point is the element a press there reaches.
  const EventSystem& events = EventSystem::Of(*engine);
  // Visits 27 x 48 points. Their coordinates end in 5 while the elements' edges lie on multiples
  // of 10, so no point falls on an edge, where drawing and hit test might round differently.
  for (float x = 5.0f; x < 540.0f; x += 20.0f) {
    for (float y = 5.0f; y < 960.0f; y += 20.0f) {
      const GameObject* topmost = nullptr;
      // Keeps the last match, since later quads cover earlier ones. Where nothing is drawn it
      // stays null, and the hit test must find nothing either.
      for (const UiQuad& quad : drawList.quads()) {
        if (quad.rect.Contains(Vec2(x, y))) topmost = quad.source;
      }
      ASSERT_EQ(topmost, events.HitTest(Vec2(x, y))) << x << ", " << y;
    }
  }
}

// ---------------------------------------------------------------- fading and hiding

TEST_F(Overlay, CanvasGroupsMultiplyTheirAlphaIntoEveryQuad) {
  // Nests two groups and adds a disabled one, so that the factors from the parents, from the
  // element's own colour and from a group that must not count can be told apart.
  Load(CanvasJson(
      "Canvas", 0,
      ElementJson(
          "Fade", R"({"type": "CanvasGroup", "alpha": 0.5}, {"type": "Image"})", Vec2(0), Vec2(800),
          R"(, "children": [)" +
              ElementJson("Inner",
                          R"({"type": "CanvasGroup", "alpha": 0.4},
                                     {"type": "Image", "color": [1, 1, 1, 0.5]})",
                          Vec2(0), Vec2(600),
                          R"(, "children": [)" +
                              ElementJson("Label", R"({"type": "Text", "text": "NEXT"})") + "]") +
              ", " +
              ElementJson("Ignored",
                          R"({"type": "CanvasGroup", "alpha": 0.1, "enabled": false},
                                     {"type": "Image"})") +
              "]")));
  // Inner is 0.5 * 0.4 * 0.5 = 0.1, with the last factor from its own colour. That colour does not
  // pass to the label, which gets 0.5 * 0.4 = 0.2. The disabled group's 0.1 is left out, so its
  // element keeps the outer 0.5.
  const std::map<std::string, float> expected{
      {"Fade", 0.5f}, {"Inner", 0.1f}, {"Label", 0.2f}, {"Ignored", 0.5f}};
  for (const auto& [name, alpha] : expected) {
    const std::vector<UiQuad> quads = QuadsOf(name);
    // Without this check an element that drew nothing would pass, as the loop below would have no
    // quads to look at.
    ASSERT_FALSE(quads.empty()) << name;
    for (const UiQuad& quad : quads) EXPECT_NEAR(quad.color.a, alpha, 1e-5f) << name;
  }
  EXPECT_EQ(QuadsOf("Label").size(), 4u);  // one per letter
}

// Each element but the first is hidden in its own way: inactive itself or through its parent,
// scaled to zero, switched off, fully transparent by colour or by group, empty text, no height, or
// on a disabled canvas. Parents carry a child where the hiding has to reach down.
TEST_F(Overlay, HiddenElementsDrawNothing) {
  const std::string label =
      R"(, "children": [)" + ElementJson("PopupLabel", R"({"type": "Text", "text": "现在"})") + "]";
  Load(CanvasJson(
           "Canvas", 0,
           ElementJson("Shown", kImage) + ", " +
               ElementJson("Off", kImage, Vec2(0), Vec2(200), R"(, "active": false)") + ", " +
               ElementJson(
                   "OffParent", "", Vec2(0), Vec2(200),
                   R"(, "active": false, "children": [)" + ElementJson("UnderOff", kImage) + "]") +
               ", " +
               ElementJson("Popup", kImage, Vec2(0), Vec2(200), R"(, "scale": [0, 0, 0])" + label) +
               ", " + ElementJson("Switched", R"({"type": "Image", "enabled": false})") + ", " +
               ElementJson("Clear", R"({"type": "Image", "color": [1, 1, 1, 0]})") + ", " +
               ElementJson("Gone", R"({"type": "CanvasGroup", "alpha": 0}, {"type": "Image"})",
                           Vec2(0), Vec2(200),
                           R"(, "children": [)" + ElementJson("UnderGone", kImage) + "]") +
               ", " + ElementJson("Empty", R"({"type": "Text", "text": ""})") + ", " +
               ElementJson("Flat", kImage, Vec2(0), Vec2(200, 0))) +
       ", " +
       CanvasJson("DisabledCanvas", 3, ElementJson("OnDisabled", kImage), R"(, "enabled": false)"));
  EXPECT_THAT(DrawnNames(), ElementsAre("Shown"));
  // Scaled up from nothing, the popup and its label appear.
  engine->Find("Popup")->transform().SetLocalScale(Vec3(1.0f));
  // No frame is stepped after the scale changes, so the build has to work from the current
  // transforms and not from what an earlier frame left behind.
  EXPECT_THAT(DrawnNames(), ElementsAre("Shown", "Popup", "PopupLabel"));
}

// ---------------------------------------------------------------- controls

const std::string kButtonParts = R"({"type": "Image", "color": [0.25, 0.6, 0.35, 1]})";

// The label is a child named after the button with "Label" added, so a test can look at the quads
// of the two separately.
std::string ButtonJson(const std::string& name, Vec2 at, bool interactable) {
  return ElementJson(name,
                     kButtonParts + R"(, {"type": "Button", "interactable": )" +
                         (interactable ? "true" : "false") + "}",
                     at, Vec2(300, 150),
                     R"(, "children": [)" +
                         ElementJson(name + "Label", R"({"type": "Text", "text": "GO"})") + "]");
}

// The gap between the strongest and weakest channel, 0 for a pure grey; alpha does not count. The
// buttons' base colour has 0.6 - 0.25 = 0.35.
float Saturation(Vec4 color) {
  return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
}

// The buttons stand far apart in the four corners, so a press at the centre of one reaches no
// other.
TEST_F(Overlay, HeldAndUnusableButtonsLookDifferentFromNormalOnes) {
  Load(CanvasJson(
      "Canvas", 0,
      ButtonJson("Normal", Vec2(-300, 400), true) + ", " +
          ButtonJson("Held", Vec2(300, 400), true) + ", " +
          ButtonJson("Off", Vec2(-300, -400), false) + ", " +
          ElementJson("Locked", R"({"type": "CanvasGroup", "interactable": false})",
                      Vec2(300, -400), Vec2(400),
                      R"(, "children": [)" + ButtonJson("InLocked", Vec2(0), true) + "]")));
  // The rectangle is in screen pixels, the same space as the pointer, so its centre can be pressed
  // directly.
  const Rect held = engine->Find("Held")->GetComponent<RectTransform>()->screenRect();
  Pointer(held.center(), true);
  // Asserted first: if the press did not arrive, the colours checked below would say nothing about
  // the held look.
  ASSERT_EQ(EventSystem::Of(*engine).pressed(), engine->Find("Held")->GetComponent<Selectable>());

  const Vec4 base(0.25f, 0.6f, 0.35f, 1.0f);
  // A button's own image is its first quad; at() throws when the button drew nothing.
  const Vec4 normal = QuadsOf("Normal").at(0).color;
  EXPECT_EQ(normal, base);
  const Vec4 pressed = QuadsOf("Held").at(0).color;
  // A held button is darkened to three quarters, 0.6 * 0.75 = 0.45 for green, and stays opaque,
  // which sets it apart from an unusable one.
  EXPECT_NEAR(pressed.g, base.g * 0.75f, 1e-5f);
  EXPECT_LT(glm::length(Vec3(pressed)), glm::length(Vec3(normal)) * 0.8f);
  EXPECT_EQ(pressed.a, 1.0f);
  // One button is unusable by its own setting, the other through the group above it; both must
  // look the same.
  for (const char* name : {"Off", "InLocked"}) {
    const Vec4 disabled = QuadsOf(name).at(0).color;
    EXPECT_NEAR(disabled.a, 0.5f, 1e-5f) << name;
    // Greyed means less than 0.35 * 0.3 = 0.105 between the channels, so the green tint is nearly
    // gone.
    EXPECT_LT(Saturation(disabled), Saturation(base) * 0.3f) << name;
    // The label fades with its button.
    EXPECT_NEAR(QuadsOf(std::string(name) + "Label").at(0).color.a, 0.5f, 1e-5f) << name;
  }
  // The label of a usable button keeps its plain white, so fading is not applied to labels in
  // general.
  EXPECT_EQ(QuadsOf("NormalLabel").at(0).color, Vec4(1.0f));

  // Let go: the held button looks normal again.
  Pointer(held.center(), false);
  EXPECT_EQ(QuadsOf("Held").at(0).color, base);
}

// The slider runs from -2 to 2, so the fraction is (value + 2) / 4: the value -1 stands at 0.25.
struct HandleCase {
  float value;
  float fraction;  // of the track's width from its left end
};

class SliderHandle : public Overlay, public ::testing::WithParamInterface<HandleCase> {};

// Looks for the slider's parts among the quads of its one object and compares their places with
// the track's rectangle.
TEST_P(SliderHandle, StandsAtTheValueWithTheTrackFilledUpToIt) {
  // The track is anchored to both sides and 80 units narrower than the canvas: 1000 units, or 500
  // pixels on this screen.
  Load(CanvasJson("Canvas", 0,
                  R"({"name": "Time", "components": [
                      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                       "anchoredPosition": [0, 100], "sizeDelta": [-80, 140]},
                      {"type": "Image", "color": [0.1, 0.1, 0.2, 0.8]},
                      {"type": "Slider", "minValue": -2, "maxValue": 2}]})"));
  // Set after loading and without another step, so the quads have to follow the slider's current
  // value.
  engine->Find("Time")->GetComponent<Slider>()->SetValue(GetParam().value);
  const Rect track = engine->Find("Time")->GetComponent<RectTransform>()->screenRect();
  // With the track from 20 to 520, a fraction of 0.25 puts the handle at 20 + 0.25 * 500 = 145.
  const float x = track.min.x + GetParam().fraction * track.size().x;
  const std::vector<UiQuad> quads = QuadsOf("Time");
  // Three is the least even at fraction 0, where the fill is left out.
  ASSERT_GE(quads.size(), 3u);
  EXPECT_EQ(quads[0].rect.min, track.min);  // the track first, under the rest
  // The quads carry no part names, so the handle, and the fill further down, are found by the draw
  // list's own colours.
  const auto handle = std::find_if(quads.begin(), quads.end(), [](const UiQuad& quad) {
    return quad.color == UiDrawList::kHandle;
  });
  ASSERT_NE(handle, quads.end());
  EXPECT_NEAR(handle->rect.center().x, x, 0.01f);
  EXPECT_NEAR(handle->rect.center().y, track.center().y, 0.01f);
  // The knob with its border stands out above and below the track.
  const Rect knob = SliderPartsFor(track, GetParam().fraction).handleBorder;
  EXPECT_GT(knob.size().y, track.size().y);
  const auto fill = std::find_if(quads.begin(), quads.end(), [](const UiQuad& quad) {
    return quad.color == UiDrawList::kSliderFill;
  });
  if (GetParam().fraction == 0.0f) {
    EXPECT_EQ(fill, quads.end());  // nothing to fill yet
  } else {
    ASSERT_NE(fill, quads.end());
    EXPECT_EQ(fill->rect.min.x, track.min.x);
    // The fill ends at the middle of the handle, so no gap shows between the two.
    EXPECT_NEAR(fill->rect.max.x, x, 0.01f);
  }
}

// Both ends, the middle and a quarter. The ends are where a handle kept wholly inside the track
// would miss its place.
INSTANTIATE_TEST_SUITE_P(Values, SliderHandle,
                         ::testing::Values(HandleCase{-2.0f, 0.0f}, HandleCase{-1.0f, 0.25f},
                                           HandleCase{0.0f, 0.5f}, HandleCase{2.0f, 1.0f}));

// An opaque image halved in alpha gives 0.5. Checking every quad of the slider makes sure that
// fill and handle fade along with the track.
TEST_F(Overlay, AnUnusableSliderIsGreyedWithItsHandle) {
  Load(CanvasJson(
      "Canvas", 0,
      ElementJson("Time",
                  R"({"type": "Image"}, {"type": "Slider", "interactable": false, "value": 0.5})",
                  Vec2(0), Vec2(800, 100))));
  for (const UiQuad& quad : QuadsOf("Time")) EXPECT_LE(quad.color.a, 0.5f);
}

// ---------------------------------------------------------------- text and pictures

TEST_F(Overlay, TextIsSetInsideItsRectangleAtTheCanvasScale) {
  // Two checks share this scene: a long text that must wrap inside its box, and texts under a
  // parent at half scale.
  Load(CanvasJson(
      "Canvas", 0,
      ElementJson("Guide",
                  R"({"type": "Text", "fontSize": 46, "alignment": "left", "text":
                                  "Some things are only there at certain times. Look before and after."})",
                  Vec2(0), Vec2(600, 400)) +
          ", " +
          ElementJson(
              "Half", "", Vec2(0, -500), Vec2(400),
              R"(, "scale": [0.5, 0.5, 1], "children": [)" +
                  ElementJson("Small", R"({"type": "Text", "text": "SKIP", "fontSize": 48})") +
                  ", " + ElementJson("Big", R"({"type": "Text", "text": "SKIP", "fontSize": 96})") +
                  "]")));
  const Rect rect = engine->Find("Guide")->GetComponent<RectTransform>()->screenRect();
  const std::vector<UiQuad> glyphs = QuadsOf("Guide");
  ASSERT_FALSE(glyphs.empty());
  // The two start at opposite ends of the rectangle so that the first glyph replaces both. At 46
  // units the text is 23 pixels high here, so centres more than 20 pixels apart need a second
  // line.
  float lowest = rect.max.y;
  float highest = rect.min.y;
  for (const UiQuad& glyph : glyphs) {
    EXPECT_EQ(glyph.kind, UiQuadKind::kGlyph);
    EXPECT_TRUE(rect.Contains(glyph.rect.center()))
        << glyph.rect.center().x << ", " << glyph.rect.center().y;
    lowest = std::min(lowest, glyph.rect.center().y);
    highest = std::max(highest, glyph.rect.center().y);
  }
  EXPECT_GT(highest - lowest, 20.0f);  // more than one line
  // Under a parent at half scale, 96 units come out as 48 would at full scale.
  const std::vector<UiQuad> big = QuadsOf("Big");
  // The quads of "Big" are copies, so they survive this second scene, which takes the place of the
  // first.
  Load(CanvasJson("Canvas", 0,
                  ElementJson("Plain", R"({"type": "Text", "text": "SKIP", "fontSize": 48})")));
  const std::vector<UiQuad> plain = QuadsOf("Plain");
  // Asserted because the loop reads both lists by the same index. Equal widths are expected as 96
  // units at half scale equal 48 at full scale.
  ASSERT_EQ(big.size(), plain.size());
  for (std::size_t i = 0; i < big.size(); ++i)
    EXPECT_NEAR(big[i].rect.size().x, plain[i].rect.size().x, 0.01f);
}

// One sprite names a file that does not exist, the other a path that leads out of the assets
// folder. Both still draw a plain quad.
TEST_F(Overlay, AMissingPictureIsReportedOnceAndShowsItsColour) {
  Load(CanvasJson("Canvas", 0,
                  ElementJson("Star", R"({"type": "Image", "sprite": "Images/UI/NoSuchStar",
                                          "color": [1, 0.85, 0.2, 1]})") +
                      ", " +
                      ElementJson("Escape", R"({"type": "Image", "sprite": "../outside"})")));
  // Two builds in each round make six in all, so the two warnings counted afterwards show that a
  // failed sprite is not reported again with every build.
  for (int frame = 0; frame < 3; ++frame) {
    const std::vector<UiQuad> star = QuadsOf("Star");
    ASSERT_EQ(star.size(), 1u);
    EXPECT_EQ(star[0].kind, UiQuadKind::kSolid);
    EXPECT_EQ(star[0].color, Vec4(1.0f, 0.85f, 0.2f, 1.0f));
    EXPECT_EQ(QuadsOf("Escape").size(), 1u);
  }
  // One warning for each sprite, in drawing order. The first names both the sprite and the file
  // that was tried; the second is turned down as a path.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_THAT(warnings[0], HasSubstr("Images/UI/NoSuchStar"));
  EXPECT_THAT(warnings[0], HasSubstr("NoSuchStar.png"));
  EXPECT_THAT(warnings[0], HasSubstr("cannot open"));
  EXPECT_THAT(warnings[1], HasSubstr("'../outside' is not an asset path"));
  ExpectNoErrors();
}

// Pictures from a scratch assets folder: one that reads, one that does not.
class OverlayPictures : public ::testing::Test {
 protected:
  // The font still comes from the real assets; the engine below is pointed at the scratch folder,
  // so pictures are looked up there.
  OverlayPictures() : font(Font::FromCatalogue(EngineTest::AssetsPath())) {
    std::filesystem::create_directories(assets.path() / "Images");
    // 4 x 2 pixels of opaque red.
    const std::vector<unsigned char> red{255, 0,   0,   255, 255, 0,   0,   255, 255, 0,   0,
                                         255, 255, 0,   0,   255, 255, 0,   0,   255, 255, 0,
                                         0,   255, 255, 0,   0,   255, 255, 0,   0,   255};
    // The last argument is the length of a row in bytes: 4 pixels of 4 channels make 16.
    stbi_write_png((assets.path() / "Images" / "Wide.png").string().c_str(), 4, 2, 4, red.data(),
                   16);
    // The file exists and can be opened but holds plain text, unlike a sprite whose file is not
    // there. The temporary stream closes at the end of this statement, so the text is on disk
    // before the scene is read.
    std::ofstream(assets.path() / "Images" / "Broken.png") << "no picture here";
    backend.SetScreenSize({540, 960});
    EngineConfig config;
    config.assetsPath = assets.path();
    config.persistentDataPath = assets.path() / "data";
    engine = std::make_unique<Engine>(backend, std::move(config));
    // Messages of every level go into one list, so the counts in the tests cover errors as well as
    // warnings.
    engine->log().SetSink(
        [this](LogLevel, std::string_view message) { log.emplace_back(message); });
    RegisterUiComponents(engine->registry());
    scene = ReadTemplate(
        *engine,
        nlohmann::json::parse(
            "{\"roots\": [" +
            CanvasJson(
                "Canvas", 0,
                ElementJson("Kept",
                            R"({"type": "Image", "sprite": "Images/Wide", "preserveAspect": true})",
                            Vec2(0, 300)) +
                    ", " +
                    ElementJson("Stretched", R"({"type": "Image", "sprite": "Images/Wide"})") +
                    ", " +
                    ElementJson(
                        "Broken",
                        R"({"type": "Image", "sprite": "Images/Broken", "color": [0, 0, 1, 1]})",
                        Vec2(0, -300))) +
            "]}"),
        "pictures.json");
    engine->LoadScene(*scene);
    // A frame has to run before the tests ask for screen rectangles; building the draw list is
    // left to each test.
    engine->Frame(0.02f);
  }
  // Reads the quads of the last build and does not build itself, so a test calls Build first. A
  // name without a quad throws and fails the test with that name instead of returning an empty
  // quad.
  UiQuad QuadOf(std::string_view name) {
    for (const UiQuad& quad : drawList.quads()) {
      if (quad.source->name() == name) return quad;
    }
    throw std::logic_error("nothing drawn for " + std::string(name));
  }
  Rect RectOf(std::string_view name) {
    return engine->Find(name)->GetComponent<RectTransform>()->screenRect();
  }

  // Declared first and so destroyed last: the folder outlasts the engine that works in it.
  ScratchDir assets;
  HeadlessBackend backend;
  std::unique_ptr<Engine> engine;
  std::vector<std::string> log;
  Font font;
  SpriteLibrary sprites;
  UiDrawList drawList{font, sprites};
  std::unique_ptr<Template> scene;
};

// The wide picture is shown twice, once filling its square and once with its shape kept, and both
// uses must share one texture.
TEST_F(OverlayPictures, ShowThePictureStretchedOrKeptInShape) {
  drawList.Build(*engine, backend.screenSize());
  const UiQuad stretched = QuadOf("Stretched");
  EXPECT_EQ(stretched.kind, UiQuadKind::kSprite);
  EXPECT_EQ(stretched.rect.min, RectOf("Stretched").min);
  EXPECT_EQ(stretched.rect.max, RectOf("Stretched").max);
  const SpriteImage& picture = sprites.image(stretched.texture);
  EXPECT_EQ(picture.width, 4);
  EXPECT_EQ(picture.height, 2);
  // The first four bytes are one pixel in the order red, green, blue, alpha, the red that was
  // written to the file.
  EXPECT_THAT(std::vector<unsigned char>(picture.pixels.begin(), picture.pixels.begin() + 4),
              ElementsAre(255, 0, 0, 255));
  // Twice as wide as tall, centred in its square.
  const UiQuad kept = QuadOf("Kept");
  const Rect square = RectOf("Kept");
  EXPECT_EQ(kept.texture, stretched.texture);  // loaded once
  // The square is 200 units or 100 pixels wide, so a 4 x 2 picture comes out as 100 x 50.
  EXPECT_EQ(kept.rect.size(), Vec2(square.size().x, square.size().y / 2));
  EXPECT_EQ(kept.rect.center(), square.center());
}

// A renderer lets its copy of a picture go when it is not shown for a while;
// the picture is read again, as it was, when it shows once more, and a file
// that has gone by then is named and the image keeps its colour.
TEST_F(OverlayPictures, APictureLetGoIsReadAgainAsItWas) {
  drawList.Build(*engine, backend.screenSize());
  const int id = QuadOf("Stretched").texture;
  // Taken by reference so that the pixels can be dropped here and seen again after the reread,
  // which must fill this same entry and not a new one.
  SpriteImage& picture = sprites.image(id);
  const std::vector<std::uint8_t> first = picture.pixels;
  // Does by hand what a renderer does when it lets a picture go.
  picture.pixels = {};
  ASSERT_TRUE(sprites.Reread(*engine, id));
  EXPECT_EQ(picture.pixels, first);

  std::filesystem::remove(assets.path() / "Images" / "Wide.png");
  picture.pixels = {};
  // The build above has already logged the broken picture; clearing leaves just what the failed
  // reread reports.
  log.clear();
  EXPECT_FALSE(sprites.Reread(*engine, id));
  // A failed reread leaves the pixels empty, so a caller can't take old ones for a fresh result.
  EXPECT_TRUE(picture.pixels.empty());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log[0], HasSubstr("Images/Wide"));
}

// Once a renderer has its own copy, the decoded pixels go back to the system
// (not merely emptied, which keeps the buffer: a quarter of a megabyte for
// every target picture ever shown), while the size stays for the aspect; the
// picture still reads again as it was.
TEST_F(OverlayPictures, APictureReleasedKeepsItsSizeAndNoPixelBuffer) {
  drawList.Build(*engine, backend.screenSize());
  const int id = QuadOf("Kept").texture;
  const SpriteImage& picture = sprites.image(id);
  const std::vector<std::uint8_t> first = picture.pixels;
  // Makes sure there was a buffer to give back; otherwise the capacity of 0 below would prove
  // nothing.
  ASSERT_GT(picture.pixels.capacity(), 0u);

  sprites.ReleasePixels(id);
  EXPECT_EQ(picture.pixels.capacity(), 0u);
  EXPECT_EQ(picture.width, 4);
  EXPECT_EQ(picture.height, 2);
  // Builds again without pixels: keeping the shape needs nothing but the width and height, so the
  // quad must come out as before.
  drawList.Build(*engine, backend.screenSize());
  EXPECT_EQ(QuadOf("Kept").rect.size(), Vec2(RectOf("Kept").size().x, RectOf("Kept").size().y / 2));

  ASSERT_TRUE(sprites.Reread(*engine, id));
  EXPECT_EQ(picture.pixels, first);
}

// Three builds but one message: a picture that failed to decode is remembered as such. The good
// picture on the same canvas adds nothing to the log.
TEST_F(OverlayPictures, APictureThatDoesNotReadIsNamedOnceAndShowsItsColour) {
  for (int frame = 0; frame < 3; ++frame) drawList.Build(*engine, backend.screenSize());
  const UiQuad broken = QuadOf("Broken");
  EXPECT_EQ(broken.kind, UiQuadKind::kSolid);
  EXPECT_EQ(broken.color, Vec4(0, 0, 1, 1));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log[0], HasSubstr((assets.path() / "Images" / "Broken.png").string()));
  // The text tells a file that opened but could not be decoded from one that could not be opened
  // at all.
  EXPECT_THAT(log[0], HasSubstr("not a PNG"));
}

// ---------------------------------------------------------------- sparkle bursts

class Sparkles : public Overlay {
 protected:
  Sparkles() {
    // The effect has no position of its own and so sits at the origin, 10 units in front of the
    // camera and in the middle of its view.
    Load(R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera"}]},
            {"name": "Found", "components": [{"type": "ParticleEffect", "duration": 1.0, "count": 24}]})");
    effect = engine->Find("Found")->GetComponent<ParticleEffect>();
  }
  // Collects the bursts into a fresh list without the interface, so a test sees sparkles and
  // nothing else.
  std::vector<UiQuad> Burst() {
    std::vector<UiQuad> quads;
    AppendParticleBursts(*engine, backend.screenSize(), quads);
    return quads;
  }
  ParticleEffect* effect = nullptr;
};

struct BurstLook {
  float size = 0.0f;      // mean side of a sparkle
  float alpha = 0.0f;     // mean alpha
  float distance = 0.0f;  // mean distance from the burst's point
};

// Each quad adds its share of the mean. An empty list skips the loop, so nothing is divided by
// zero and the look stays all zeros.
BurstLook LookOf(const std::vector<UiQuad>& quads, Vec2 center) {
  BurstLook look;
  for (const UiQuad& quad : quads) {
    look.size += quad.rect.size().x / static_cast<float>(quads.size());
    look.alpha += quad.color.a / static_cast<float>(quads.size());
    look.distance += glm::length(quad.rect.center() - center) / static_cast<float>(quads.size());
  }
  return look;
}

// Samples one burst at several ages and compares means, since a single sparkle may differ from its
// neighbours.
TEST_F(Sparkles, FlyOutShrinkingAndFadingOnlyWhilePlaying) {
  EXPECT_TRUE(Burst().empty());
  effect->Play();
  const Vec2 center(270.0f, 480.0f);  // straight ahead of the camera
  std::vector<BurstLook> looks;
  // The quads are taken before each step, so the four looks are 0, 0.2, 0.4 and 0.6 s old, all
  // within the effect's one second.
  for (int step = 0; step < 4; ++step) {
    const std::vector<UiQuad> quads = Burst();
    ASSERT_GE(quads.size(), 24u) << step;
    for (const UiQuad& quad : quads) {
      EXPECT_EQ(quad.kind, UiQuadKind::kSparkle);
      EXPECT_EQ(quad.source, &effect->gameObject());
    }
    // The burst may put extra quads first, so the 24 sparkles, as many as the effect's count, are
    // taken from the end. Averaging a flash in with them would spoil the trend.
    std::vector<UiQuad> sparkles(quads.end() - 24, quads.end());  // after the flash, if any
    looks.push_back(LookOf(sparkles, center));
    Step(1, 0.2f);
  }
  // At age 0 all sparkles are still on the burst's point, which for this camera is the centre of
  // the screen.
  EXPECT_NEAR(looks[0].distance, 0.0f, 0.01f);
  for (std::size_t i = 1; i < looks.size(); ++i) {
    EXPECT_LT(looks[i].size, looks[i - 1].size) << i;
    EXPECT_LT(looks[i].alpha, looks[i - 1].alpha) << i;
    EXPECT_GT(looks[i].distance, looks[i - 1].distance) << i;
  }
  // The loop has used up 0.8 s; two more steps reach 1.2 s, past the duration.
  Step(2, 0.2f);  // past its second
  EXPECT_TRUE(Burst().empty());
}

// The pattern has to stay the same from one drawing to the next while the burst plays, yet change
// with the next play.
TEST_F(Sparkles, EachBurstHasItsOwnFixedPattern) {
  effect->Play();
  Step(1, 0.3f);
  const std::vector<UiQuad> first = Burst();
  EXPECT_EQ(Burst().size(), first.size());
  // Every comparison collects the burst anew at the same age, so a position drawn from fresh
  // random numbers each time would differ.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(Burst()[i].rect.min, first[i].rect.min);
  effect->Play();
  // Brings the second burst to the same age as the first, so that a difference in place comes from
  // the pattern and not from the time passed.
  Step(1, 0.3f);
  const std::vector<UiQuad> second = Burst();
  ASSERT_EQ(second.size(), first.size());
  int moved = 0;
  // A comparison adds 1 when the place differs. More than 12, half of the 24 sparkles, must have
  // moved; a few may land on the same spot.
  for (std::size_t i = 0; i < first.size(); ++i) moved += second[i].rect.min != first[i].rect.min;
  EXPECT_GT(moved, 12);
}

// No time is stepped in this test, so the burst is playing throughout, and an empty result comes
// from the camera alone.
TEST_F(Sparkles, NeedAMainCameraThatFacesThem) {
  effect->Play();
  // The camera stands at z = -10 and looks towards +z, so -20 is behind it. A projection that
  // ignored depth could still put such a point on the screen.
  effect->transform().SetPosition(Vec3(0, 0, -20));  // behind the camera
  EXPECT_TRUE(Burst().empty());
  effect->transform().SetPosition(Vec3(0));
  EXPECT_FALSE(Burst().empty());
  GameObject& camera = *engine->Find("Main Camera");
  // An inactive camera does not count as the main one, and without one there is no way to place a
  // burst on the screen.
  camera.SetActive(false);
  EXPECT_TRUE(Burst().empty());
  // The draw list puts them under the interface.
  camera.SetActive(true);
  // The first quad is the one drawn under all others, so sparkles at the front of the list lie
  // beneath the interface.
  EXPECT_EQ(Build().front().kind, UiQuadKind::kSparkle);
}

}  // namespace
}  // namespace ts
