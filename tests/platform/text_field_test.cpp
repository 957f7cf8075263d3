// The text field: what typing does to a line of UTF-8 text, and the field
// taking the keyboard with a tap and giving it up.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_editing.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using testing::EngineTest;

// ---------------------------------------------------------------- editing

// One thing done to the text: typing, or an editing key.
struct Stroke {
  std::string typed;
  std::optional<Key> key;
};
Stroke Type(std::string text) {
  return {std::move(text), std::nullopt};
}
Stroke Press(Key key) {
  return {{}, key};
}

struct EditCase {
  const char* name;
  // Counted in characters, not bytes; 0 sets no cap of its own and leaves kMostFieldCharacters as
  // the limit.
  std::size_t maxCharacters;
  std::vector<Stroke> strokes;
  std::string text;   // after the strokes
  std::size_t caret;  // bytes
};

// GoogleTest finds this by its name and signature to print a case; without it a failure would show
// the struct's raw bytes.
void PrintTo(const EditCase& edit, std::ostream* out) {
  *out << edit.name;
}

class Editing : public ::testing::TestWithParam<EditCase> {};

// The editing functions return the new caret, a byte offset that the next stroke starts from.
// RoomAgainAfterABackspace, with a cap of 2: "ab" puts the caret at 2, Backspace leaves "a" and 1,
// and of "猫狗" only 猫 fits, three bytes long, which gives "a猫" and 4.
TEST_P(Editing, GivesTheTextAndCaretAKeyboardWould) {
  const EditCase& edit = GetParam();
  std::string text;
  std::size_t caret = 0;
  for (const Stroke& stroke : edit.strokes) {
    caret = InsertTyped(text, caret, stroke.typed, edit.maxCharacters);
    if (stroke.key == Key::kBackspace) caret = EraseBefore(text, caret);
    if (stroke.key == Key::kLeft) caret = CaretLeft(text, caret);
    if (stroke.key == Key::kRight) caret = CaretRight(text, caret);
  }
  EXPECT_EQ(text, edit.text);
  EXPECT_EQ(caret, edit.caret);
}

// In TypedAtTheCaretAfterTheArrows the caret goes 6, 3, 6, 9 and then stays at 9, since the second
// Right is already at the end. Two literals are split because a hex escape takes in all the hex
// digits that follow it: the "d" after \x7f and the "b" after \x8c would become part of it.
// BrokenBytesDropped has a byte that UTF-8 never uses, a three-byte character cut short and an
// overlong form.
INSTANTIATE_TEST_SUITE_P(
    Strokes, Editing,
    ::testing::Values(
        EditCase{"Typed", 0, {Type("the hen"), Type(" that")}, "the hen that", 12},
        EditCase{"BackspaceTakesAWholeChineseCharacter",
                 0,
                 {Type("母鸡"), Press(Key::kBackspace)},
                 "母",
                 3},
        EditCase{
            "BackspaceTakesAFourByteCharacter", 0, {Type("a🐔"), Press(Key::kBackspace)}, "a", 1},
        EditCase{"BackspaceAtTheStartDoesNothing",
                 0,
                 {Type("猫"), Press(Key::kLeft), Press(Key::kBackspace)},
                 "猫",
                 0},
        EditCase{
            "TypedAtTheCaretAfterTheArrows",
            0,
            {Type("猫狗"), Press(Key::kLeft), Type("和"), Press(Key::kRight), Press(Key::kRight)},
            "猫和狗",
            9},
        EditCase{"ControlCharactersDropped",
                 0,
                 {Type("a\tb\nc\x07\x7f"
                       "d\r")},
                 "abcd",
                 4},
        EditCase{"LineBreaksOfUnicodeDropped", 0, {Type("a\u2028b\u0085c")}, "abc", 3},
        EditCase{"BrokenBytesDropped",
                 0,
                 {Type("a\xff\xe7\x8c"
                       "b\xc0\xaf")},
                 "ab",
                 2},
        EditCase{"CutAtTheCap", 3, {Type("abcdef")}, "abc", 3},
        EditCase{"CappedInCharactersNotBytes", 2, {Type("母鸡和"), Type("猫")}, "母鸡", 6},
        EditCase{"RoomAgainAfterABackspace",
                 2,
                 {Type("ab"), Press(Key::kBackspace), Type("猫狗")},
                 "a猫",
                 4},
        EditCase{"NoCapStillStopsAtTheMost",
                 0,
                 {Type(std::string(kMostFieldCharacters + 50, 'x'))},
                 std::string(kMostFieldCharacters, 'x'),
                 kMostFieldCharacters}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the field

// The end of an edit, as a scene binds it.
class EditEnds final : public Component {
 public:
  static constexpr std::string_view kTypeName = "EditEnds";
  int count = 0;
  void Ended() { ++count; }
  // Scene files name the operation by this string: the onEndEdit entry in kForm must match it to
  // reach Ended.
  static void Reflect(TypeBuilder<EditEnds>& type) { type.Operation("Ended", &EditEnds::Ended); }
};

// The Field's text holds a line break, written as a JSON escape, which must be gone after loading.
// Sizes are in canvas units, two to a pixel on the fixture's 960-pixel-high screen: the Field's
// 800 by 160 covers x 70 to 470 and y 440 to 520 around the centre, and Elsewhere, 600 units
// lower, is centred on y = 180.
constexpr const char* kForm = R"({"roots": [
  { "name": "Ends", "components": [{ "type": "EditEnds" }] },
  { "name": "Canvas", "components": [{ "type": "Canvas", "referenceHeight": 1920 },
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }],
    "children": [
      { "name": "Field", "components": [
          { "type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [800, 160] },
          { "type": "Image" },
          { "type": "InputField", "text": "ab\ncd", "maxLength": 8,
            "textComponent": "Canvas/Field/Text", "placeholder": "Canvas/Field/Hint",
            "onEndEdit": [{ "target": "Ends", "component": "EditEnds", "operation": "Ended" }] }],
        "children": [
          { "name": "Text", "components": [
              { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
              { "type": "Text" }] },
          { "name": "Hint", "components": [
              { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
              { "type": "Text", "text": "Write here" }] }] },
      { "name": "Elsewhere", "components": [
          { "type": "RectTransform", "anchoredPosition": [0, -600], "sizeDelta": [400, 200] },
          { "type": "Image" }] }
    ] }
]})";

// The helpers are public because the functions in Ending call them from outside the class.
class Field : public EngineTest {
 public:
  // The order matters: component types are registered before ReadTemplate meets them, the screen
  // has its size before the first frame, and the field is looked up only after the scene is
  // loaded.
  Field() {
    RegisterUiComponents(engine->registry());
    engine->registry().Register<EditEnds>();
    EventSystem::Of(*engine);
    backend.SetScreenSize({540, 960});
    scene = ReadTemplate(*engine, nlohmann::json::parse(kForm), "form.json");
    engine->LoadScene(*scene);
    Step();
    field_ = engine->Find("Field");
  }
  // Found while active, kept for when it is not.
  InputField& field() { return *field_->GetComponent<InputField>(); }
  GameObject& hint() { return *field_->transform().FindChild("Hint"); }
  // What is drawn, including the caret while that is lit; field().text() is the stored text
  // without it.
  const std::string& shown() {
    return field_->transform().FindChild("Text")->GetComponent<Text>()->text;
  }
  int ends() { return engine->Find("Ends")->GetComponent<EditEnds>()->count; }
  // Press and release are queued with a frame run after each, so a tap spans two frames.
  void Tap(Vec2 at) {
    backend.QueueInput(InputFrame{at, true, {}, 0.0f, {}});
    Step();
    backend.QueueInput(InputFrame{at, false, {}, 0.0f, {}});
    Step();
  }
  void TapField() { Tap(Vec2(270, 480)); }
  void TypeText(const std::string& text) {
    backend.QueueText(text);
    Step();
  }
  void PressKey(Key key) {
    backend.QueueKey(key);
    Step();
  }
  void NextFrame() { Step(); }
  std::unique_ptr<Template> scene;
  // A plain pointer, which dangles once the field is destroyed; from then on field(), hint() and
  // shown() must not be called.
  GameObject* field_ = nullptr;
};

TEST_F(Field, ASceneTextIsCleanedAndTheHintShowsOnlyWhenEmptyAndUnfocused) {
  EXPECT_EQ(field().text(), "abcd");
  EXPECT_EQ(shown(), "abcd");
  EXPECT_FALSE(hint().activeSelf());
  field().SetText("");
  EXPECT_TRUE(hint().activeSelf());
  TapField();
  EXPECT_FALSE(hint().activeSelf());  // the caret shows where typing goes
  EXPECT_EQ(shown(), InputField::kCaret);
}

TEST_F(Field, ATapGivesItTheKeyboardWithTheCaretAtTheEnd) {
  EXPECT_FALSE(field().isFocused());
  EXPECT_FALSE(backend.textInputActive());
  TypeText("zz");  // typing before the tap goes nowhere
  EXPECT_EQ(field().text(), "abcd");
  TapField();
  EXPECT_TRUE(field().isFocused());
  EXPECT_TRUE(backend.textInputActive());
  EXPECT_EQ(shown(), "abcd|");
  TypeText("猫");
  EXPECT_EQ(field().text(), "abcd猫");
  EXPECT_EQ(shown(), "abcd猫|");
}

TEST_F(Field, TheCaretBlinksAndAnEditLightsItAgain) {
  TapField();
  EXPECT_EQ(shown(), "abcd|");
  Step(26);  // 0.54 s on
  EXPECT_EQ(shown(), "abcd");
  // A frame is 0.02 s, so 27 of them are 0.54 s, and each further stretch crosses one more change
  // of the caret.
  Step(27);
  EXPECT_EQ(shown(), "abcd|");
  Step(27);
  EXPECT_EQ(shown(), "abcd");
  // Pressed while the caret is dark, so seeing it at once shows that the blink started over; it
  // has also moved one character left.
  PressKey(Key::kLeft);
  EXPECT_EQ(shown(), "abc|d");
}

TEST_F(Field, BackspaceOverChineseTakesWholeCharacters) {
  field().SetText("");
  TapField();
  TypeText("午饭后的猫");
  PressKey(Key::kBackspace);
  EXPECT_EQ(field().text(), "午饭后的");
  // Two presses queued before a single frame must both count, taking two characters.
  backend.QueueKey(Key::kBackspace);
  backend.QueueKey(Key::kBackspace);
  Step();
  EXPECT_EQ(field().text(), "午饭");
}

TEST_F(Field, ItHoldsAtMostItsMaximumLength) {
  TapField();
  TypeText("efghij");  // eight characters at most
  EXPECT_EQ(field().text(), "abcdefgh");
  // SetText is held to the same cap, again in characters: eight of these ten stay, which is 24
  // bytes.
  field().SetText("一二三四五六七八九十");
  EXPECT_EQ(field().text(), "一二三四五六七八");
}

TEST_F(Field, LettersTypedIntoItAreNoShortcuts) {
  TapField();
  // A keyboard reports a letter both as text and as a key, here within one frame. The field must
  // take the text and also hide R and M from GetKeyDown, or typing would set off shortcuts.
  backend.QueueText("rm");
  backend.QueueKey(Key::kR);
  backend.QueueKey(Key::kM);
  Step();
  EXPECT_EQ(field().text(), "abcdrm");
  EXPECT_FALSE(engine->input().GetKeyDown(Key::kR));
  EXPECT_FALSE(engine->input().GetKeyDown(Key::kM));
  EXPECT_TRUE(engine->input().typedText().empty());
}

// How an edit ends: each gives the keyboard up and calls onEndEdit once.
struct Ending {
  const char* name;
  std::function<void(Field&)> end;
};

class FieldEnding : public Field, public ::testing::WithParamInterface<Ending> {};

TEST_P(FieldEnding, GivesTheKeyboardUpOnce) {
  TapField();
  TypeText("e");
  GetParam().end(*this);
  EXPECT_FALSE(field().isFocused());
  EXPECT_FALSE(backend.textInputActive());
  EXPECT_EQ(ends(), 1);
  EXPECT_EQ(shown(), "abcde");  // no caret
  TypeText("f");                // typed after the end goes nowhere
  // Enter ends an edit, but with none going on it must not add a second call to onEndEdit.
  PressKey(Key::kEnter);
  EXPECT_EQ(field().text(), "abcde");
  EXPECT_EQ(ends(), 1);
}

// The point (270, 180) is the centre of Elsewhere; (10, 900) lies outside both it and the Field,
// so no element takes that tap and the edit must end all the same.
INSTANTIATE_TEST_SUITE_P(
    Ways, FieldEnding,
    ::testing::Values(Ending{"Enter", [](Field& f) { f.PressKey(Key::kEnter); }},
                      Ending{"Escape", [](Field& f) { f.PressKey(Key::kEscape); }},
                      Ending{"ATapOnAnotherElement", [](Field& f) { f.Tap(Vec2(270, 180)); }},
                      Ending{"ATapOnNothing", [](Field& f) { f.Tap(Vec2(10, 900)); }},
                      Ending{"TheFieldHidden",
                             [](Field& f) {
                               f.field().gameObject().SetActive(false);
                               f.NextFrame();
                             }}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(Field, ATapOnItAgainKeepsTheEditGoing) {
  TapField();
  TypeText("e");
  // This tap lands on the field that already has the keyboard, so neither its press nor its
  // release may end the edit.
  TapField();
  EXPECT_TRUE(field().isFocused());
  EXPECT_TRUE(backend.textInputActive());
  EXPECT_EQ(ends(), 0);
  TypeText("f");
  EXPECT_EQ(field().text(), "abcdef");
}

TEST_F(Field, AFieldThatCannotBeUsedTakesNoKeyboard) {
  field().interactable = false;
  TapField();
  EXPECT_FALSE(field().isFocused());
  EXPECT_FALSE(backend.textInputActive());
}

TEST_F(Field, ADestroyedFieldGivesTheKeyboardUp) {
  TapField();
  engine->Destroy(field().gameObject());
  Step(2);
  EXPECT_FALSE(backend.textInputActive());
  ExpectNoErrors();
}

}  // namespace
}  // namespace ts
