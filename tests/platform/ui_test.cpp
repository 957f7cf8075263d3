// The interface: element layout, canvas groups, and pointer events reaching
// the topmost control.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::EngineTest;

// Counts what the controls call on it.
class Receiver final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Receiver";
  std::vector<std::string> calls;
  void Pressed() { calls.push_back("pressed"); }
  void Held(bool held) { calls.push_back(held ? "held" : "let go"); }
  // std::to_string gives six decimals, so the first four characters keep two of them: 0.25 becomes
  // "0.250000" and is logged as "moved 0.25".
  void Moved(float value) { calls.push_back("moved " + std::to_string(value).substr(0, 4)); }
  // The names registered here are the ones the bindings in kScreen look up, so renaming an
  // operation means changing the JSON too.
  static void Reflect(TypeBuilder<Receiver>& type) {
    type.Operation("Pressed", &Receiver::Pressed)
        .Operation("Held", &Receiver::Held)
        .Operation("Moved", &Receiver::Moved);
  }
};

// Later siblings lie on top, so Veil covers Play and Time once it is switched on. Locked has the
// same size and place as Play, which puts two buttons under one point.
constexpr const char* kScreen = R"({"roots": [
  { "name": "Receiver", "components": [{ "type": "Receiver" }] },
  { "name": "Canvas", "components": [{ "type": "Canvas", "referenceHeight": 1920 },
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }],
    "children": [
      { "name": "Play", "components": [
          { "type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [400, 200] },
          { "type": "Image" },
          { "type": "Button", "onClick": [{ "target": "Receiver", "component": "Receiver", "operation": "Pressed" }] }] },
      { "name": "Time", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
            "anchoredPosition": [0, 100], "sizeDelta": [-80, 100] },
          { "type": "Image" },
          { "type": "Slider", "value": 0.5,
            "onValueChanged": [{ "target": "Receiver", "component": "Receiver", "operation": "Moved" }],
            "onPointerDown": [{ "target": "Receiver", "component": "Receiver", "operation": "Held", "argument": true }],
            "onPointerUp": [{ "target": "Receiver", "component": "Receiver", "operation": "Held", "argument": false }] }] },
      { "name": "Veil", "active": false, "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          { "type": "CanvasGroup", "interactable": false },
          { "type": "Image", "color": [0, 0, 0, 0.5] }],
        "children": [
          { "name": "Locked", "components": [
              { "type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [400, 200] },
              { "type": "Image" },
              { "type": "Button", "onClick": [{ "target": "Receiver", "component": "Receiver", "operation": "Pressed" }] }] }] }
    ] }
]})";

// Loads kScreen at half its reference height and runs one frame before each test body. Tests then
// feed pointer states a frame at a time and read the outcome from the Receiver's log.
class Interface : public EngineTest {
 protected:
  // Component types are registered before the template is read, because reading already checks
  // that each binding's component and operation exist. The screen size is set before the first
  // Step, so the layout the tests see is made for 540 x 960.
  Interface() {
    RegisterUiComponents(engine->registry());
    engine->registry().Register<Receiver>();
    EventSystem::Of(*engine);
    backend.SetScreenSize({540, 960});  // half the reference screen
    scene = ReadTemplate(*engine, nlohmann::json::parse(kScreen), "screen.json");
    engine->LoadScene(*scene);
    Step();
  }
  // Under the canvas, active or not.
  GameObject& Element(std::string_view name) {
    // Only direct children of the canvas are searched. Veil is found, but Locked, one level
    // deeper, would throw.
    Transform& canvas = engine->Find("Canvas")->transform();
    for (int i = 0; i < canvas.childCount(); ++i) {
      if (canvas.GetChild(i).gameObject().name() == name) return canvas.GetChild(i).gameObject();
    }
    throw std::logic_error("no element " + std::string(name));
  }
  Receiver& receiver() { return *engine->Find("Receiver")->GetComponent<Receiver>(); }
  Rect ScreenRect(const char* name) { return engine->Find(name)->GetComponent<RectTransform>()->screenRect(); }
  // Each call is one frame. A press or a release is therefore a change of held between two calls,
  // and a drag is a run of calls with held true.
  void Pointer(Vec2 at, bool held) {
    backend.QueueInput(InputFrame{at, held, {}, 0.0f, {}});
    Step();
  }
  std::unique_ptr<Template> scene;
};

// The scale is 960 / 1920 = 0.5, making the canvas 1080 x 1920 units. Time is 1080 - 80 = 1000
// units wide from x = 40 and spans y from 100 to 200, which halves to (20, 50) and (520, 100).
TEST_F(Interface, ElementsAreLaidOutFromTheirAnchorsAndScaledToTheScreen) {
  const Rect play = ScreenRect("Play");  // 400 x 200 reference units in the middle
  EXPECT_EQ(play.min, Vec2(170, 430));
  EXPECT_EQ(play.max, Vec2(370, 530));
  const Rect time = ScreenRect("Time");  // stretched along the bottom, 40 units in on each side
  EXPECT_EQ(time.min, Vec2(20, 50));
  EXPECT_EQ(time.max, Vec2(520, 100));
  engine->Find("Play")->transform().SetLocalScale(Vec3(0.0f));  // scaled away: no size, no hits
  EXPECT_EQ(ScreenRect("Play").size(), Vec2(0.0f));
  EXPECT_EQ(EventSystem::Of(*engine).HitTest(Vec2(270, 480)), nullptr);
}

TEST_F(Interface, AButtonClicksWhenLetGoOverIt) {
  Pointer(Vec2(270, 480), true);
  EXPECT_TRUE(receiver().calls.empty());
  Pointer(Vec2(270, 480), false);
  Pointer(Vec2(270, 480), true);
  // The release lands outside Play's rectangle, so the second press leaves no entry and the log
  // still holds the one click.
  Pointer(Vec2(10, 900), false);  // dragged off first: no click
  EXPECT_THAT(receiver().calls, ElementsAre("pressed"));
}

// Time covers x from 20 to 520 on the screen, so the value is (x - 20) / 500: 125 / 500 = 0.25 at
// x = 145 and 375 / 500 = 0.75 at x = 395.
TEST_F(Interface, ASliderFollowsThePointerWhileHeld) {
  Pointer(Vec2(145, 75), true);   // a quarter of the way along
  Pointer(Vec2(395, 75), true);   // dragged to three quarters
  Pointer(Vec2(900, 75), true);   // past the end: clamped
  Pointer(Vec2(900, 75), false);
  // The order matters: pointer down is reported before the first value. The release still reaches
  // the slider although the pointer has left its rectangle, and it adds no further move.
  EXPECT_THAT(receiver().calls,
              ElementsAre("held", "moved 0.25", "moved 0.75", "moved 1.00", "let go"));
  Slider& slider = *engine->Find("Time")->GetComponent<Slider>();
  slider.SetValue(1.0f);  // no change, no call
  // Setting from code clamps as dragging does and also calls onValueChanged, with the clamped
  // value and not the -3 passed in.
  slider.SetValue(-3.0f);
  EXPECT_EQ(slider.value(), 0.0f);
  EXPECT_EQ(receiver().calls.back(), "moved 0.00");
}

// A group that is not interactable still takes the press, so nothing falls through to the controls
// below. Neither Locked inside the veil nor Play and Time under it may report anything.
TEST_F(Interface, TheTopmostElementTakesThePressAndGroupsCanLockIt) {
  Element("Veil").SetActive(true);  // over everything, not interactable
  Pointer(Vec2(270, 480), true);
  Pointer(Vec2(270, 480), false);
  Pointer(Vec2(145, 75), true);  // the veil's image hides the slider too
  Pointer(Vec2(145, 75), false);
  EXPECT_TRUE(receiver().calls.empty());
  Element("Veil").GetComponent<CanvasGroup>()->interactable = true;
  Pointer(Vec2(270, 480), true);
  Pointer(Vec2(270, 480), false);
  EXPECT_THAT(receiver().calls, ElementsAre("pressed"));
  // Play and Locked log the same word, so the log alone can't tell which one was clicked; the hit
  // test does.
  EXPECT_EQ(EventSystem::Of(*engine).HitTest(Vec2(270, 480)), engine->Find("Locked"));
}

struct BadBinding {
  const char* name;
  // Raw JSON, spliced into the onClick list as it stands. That lets a case supply a plain string
  // where an object belongs.
  const char* binding;
  const char* reason;
};

class BadBindings : public Interface, public ::testing::WithParamInterface<BadBinding> {};

TEST_P(BadBindings, AreRefusedWhenTheFileIsRead) {
  // The template has two roots: Receiver, a valid target, and B, which carries the button. A
  // binding can thus name a real object that lacks the component, as NoComponent does by pointing
  // at B itself.
  const std::string text = std::string(R"({"roots": [{ "name": "Receiver", "components": [{ "type": "Receiver" }] },
    { "name": "B", "components": [{ "type": "Button", "onClick": [)") + GetParam().binding + "] }] }]}";
  try {
    ReadTemplate(*engine, nlohmann::json::parse(text), "bad.json");
    FAIL() << "expected an AssetError";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), HasSubstr(GetParam().reason));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadBindings,
    ::testing::Values(
        BadBinding{"NoObject", R"({"target": "Nobody", "component": "Receiver", "operation": "Pressed"})",
                   "no object at path 'Nobody'"},
        BadBinding{"NoComponent", R"({"target": "B", "component": "Receiver", "operation": "Pressed"})",
                   "object 'B' has no Receiver"},
        BadBinding{"NoOperation", R"({"target": "Receiver", "component": "Receiver", "operation": "Jump"})",
                   "Receiver has no operation 'Jump'"},
        BadBinding{"NotABinding", R"("Receiver.Pressed")", "a binding is"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
