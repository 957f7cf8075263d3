// A target's clue written in the editor: the CLUE button of a chosen target,
// the sheet of one field per language, DONE and CANCEL, undo and redo, the
// clue kept in the level's file and shown on the clue line when the level is
// tried, in the player's language.
#include "editor/clue_editing.h"

#include <gtest/gtest.h>

#include "editor/made_levels_folder.h"
#include "editor_fixture.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "locale/localizer.h"
#include "platform/input.h"
#include "platform/ui/input_field.h"
#include "profile/save_file_system.h"

namespace ts {
namespace {

constexpr const char* kSheet = "Canvas/Editor/ClueSheet";
constexpr const char* kEnglish = "Canvas/Editor/ClueSheet/English";
constexpr const char* kChinese = "Canvas/Editor/ClueSheet/Chinese";
constexpr const char* kLine = "Canvas/Console/Clue";

class ClueEditor : public testing::EditorFixture {
 protected:
  // One cow, chosen and marked as the level's target.
  void OneTarget() {
    OpenEditor();
    PutDown("Cow", Middle());
    Press("Canvas/Editor/Bigger");
    Press("Canvas/Editor/Target");
    ASSERT_EQ(level().targets.size(), 1u);
  }
  InputField& FieldAt(const std::string& path) { return *At(path).GetComponent<InputField>(); }
  void TypeInto(const std::string& field, const std::string& text) {
    Press(field);
    game.session().headless().QueueText(text);
    game.Step();
  }
  void PressKey(Key key) {
    game.session().headless().QueueKey(key);
    game.Step();
  }
  std::optional<TargetClueText> Clue() { return level().targets.at(0).clue; }
  // TRY IT, built and checked, the first target sought.
  void TryIt() {
    Press("Canvas/Editor/Try");
    game.Step(40 * 2 + 40);
    ASSERT_FALSE(Shown("Canvas/Editor")) << TextOf("Canvas/Editor/Status");
    ASSERT_EQ(game.session().game().currentLevel->gameObject().name(), "MadeLevel");
  }
  void ReadIn(Language language) {
    FindLocalizer(game.engine())->SetLanguage(language);
    game.Step();
  }
};

TEST_F(ClueEditor, TheButtonShowsWhileATargetIsChosen) {
  OpenEditor();
  game.Step();
  EXPECT_FALSE(Shown("Canvas/Editor/Clue"));  // nothing chosen
  PutDown("Cow", Middle());
  EXPECT_EQ(editor().chosen(), "Cow1");
  EXPECT_FALSE(Shown("Canvas/Editor/Clue"));  // not a target
  Press("Canvas/Editor/Target");
  EXPECT_TRUE(Shown("Canvas/Editor/Clue"));
  Press("Canvas/Editor/Target");  // a target no more
  EXPECT_FALSE(Shown("Canvas/Editor/Clue"));
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(ClueEditor, AClueTypedIsOneEditUndoneRedoneAndKeptInTheFile) {
  OneTarget();
  Press("Canvas/Editor/Clue");
  ASSERT_TRUE(Shown(kSheet));
  EXPECT_FALSE(Shown("Canvas/Editor/Clue"));
  EXPECT_EQ(TextOf("Canvas/Editor/ClueSheet/Title"), "CLUE FOR TARGET 1");
  EXPECT_TRUE(Shown(std::string(kEnglish) + "/Placeholder"));
  EXPECT_FALSE(game.session().headless().textInputActive());

  TypeInto(kEnglish, "the cow that moos at noon");
  EXPECT_TRUE(game.session().headless().textInputActive());
  TypeInto(kChinese, "中午叫的牛牛");  // the tap ends the English edit
  EXPECT_FALSE(FieldAt(kEnglish).isFocused());
  // From one field to the next the keyboard stays up.
  EXPECT_EQ(game.session().headless().keyboardDrops(), 0);
  PressKey(Key::kBackspace);
  EXPECT_EQ(FieldAt(kChinese).text(), "中午叫的牛");
  Press("Canvas/Editor/ClueSheet/Done");
  EXPECT_FALSE(Shown(kSheet));
  EXPECT_FALSE(game.session().headless().textInputActive());
  const TargetClueText written{"the cow that moos at noon", "中午叫的牛"};
  EXPECT_EQ(Clue(), written);

  Press("Canvas/Editor/Undo");
  EXPECT_FALSE(Clue().has_value());
  Press("Canvas/Editor/Redo");
  EXPECT_EQ(Clue(), written);

  // Opened again it shows the clue; what CANCEL leaves is as it was.
  Press("Canvas/Editor/Clue");
  EXPECT_EQ(FieldAt(kEnglish).text(), written.en);
  EXPECT_EQ(FieldAt(kChinese).text(), written.zh);
  TypeInto(kEnglish, " and more");
  Press("Canvas/Editor/ClueSheet/Cancel");
  EXPECT_EQ(Clue(), written);
  // DONE with nothing changed is no edit: one undo takes the clue away.
  Press("Canvas/Editor/Clue");
  Press("Canvas/Editor/ClueSheet/Done");
  Press("Canvas/Editor/Undo");
  EXPECT_FALSE(Clue().has_value());
  Press("Canvas/Editor/Redo");

  TryIt();  // keeps the level in the data folder
  PosixSaveFileSystem files;
  MadeLevelsFolder folder(game.dataPath(), files);
  EXPECT_EQ(folder.Read(editor().levelId()).targets.at(0).clue, written);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(ClueEditor, EscapeEndsTheEditAndThenCancelsTheSheet) {
  OneTarget();
  Press("Canvas/Editor/Clue");
  TypeInto(kEnglish, "the cow");
  PressKey(Key::kEscape);
  EXPECT_FALSE(FieldAt(kEnglish).isFocused());
  EXPECT_TRUE(Shown(kSheet));
  PressKey(Key::kEscape);
  EXPECT_FALSE(Shown(kSheet));
  EXPECT_FALSE(Clue().has_value());
}

TEST_F(ClueEditor, LeavingTheEditorCancelsTheSheet) {
  OneTarget();
  Press("Canvas/Editor/Clue");
  TypeInto(kEnglish, "the cow");
  editor().Hide();
  game.Step();
  EXPECT_FALSE(game.session().headless().textInputActive());
  editor().Show();
  game.Step();
  EXPECT_FALSE(Shown(kSheet));
  EXPECT_FALSE(Clue().has_value());
}

TEST_F(ClueEditor, TheSheetKeepsTapsOffTheSceneBehindIt) {
  OneTarget();
  Press("Canvas/Editor/Clue");
  game.Tap(PointOf("Cow1") + Vec2(200.0f, 0.0f));  // on the sheet, over empty ground
  game.Step();
  EXPECT_EQ(editor().chosen(), "Cow1");
  EXPECT_TRUE(Shown(kSheet));
}

// What the maker writes in each language, and what the clue line says when
// the level is tried, in English and in Chinese.
struct WrittenClue {
  const char* name;
  const char* en;
  const char* zh;
  const char* lineInEnglish;
  const char* lineInChinese;
};

void PrintTo(const WrittenClue& clue, std::ostream* out) {
  *out << clue.name;
}

class ClueTried : public ClueEditor, public ::testing::WithParamInterface<WrittenClue> {};

TEST_P(ClueTried, ShowsOnTheClueLineInThePlayersLanguage) {
  OneTarget();
  Press("Canvas/Editor/Clue");
  if (*GetParam().en != '\0') TypeInto(kEnglish, GetParam().en);
  if (*GetParam().zh != '\0') TypeInto(kChinese, GetParam().zh);
  Press("Canvas/Editor/ClueSheet/Done");
  TryIt();
  game.Step(3);
  EXPECT_EQ(TextOf(kLine), GetParam().lineInEnglish);
  EXPECT_EQ(Shown(kLine), *GetParam().lineInEnglish != '\0');
  ReadIn(Language::kChinese);
  EXPECT_EQ(TextOf(kLine), GetParam().lineInChinese);
  ReadIn(Language::kEnglish);
  EXPECT_EQ(TextOf(kLine), GetParam().lineInEnglish);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ClueTried,
    ::testing::Values(WrittenClue{"Both", "the cow that moos at noon", "中午叫的牛",
                                  "the cow that moos at noon", "中午叫的牛"},
                      // One language only: the other reads it too, rather than nothing.
                      WrittenClue{"EnglishOnly", "the cow by the barn", "", "the cow by the barn",
                                  "the cow by the barn"},
                      WrittenClue{"ChineseOnly", "", "谷仓边的牛", "谷仓边的牛", "谷仓边的牛"},
                      WrittenClue{"None", "", "", "", ""}),
    [](const ::testing::TestParamInfo<WrittenClue>& info) { return std::string(info.param.name); });

TEST_F(ClueEditor, CluesShowOnlyOnceEveryTargetHasOneAndTheEditorSaysSo) {
  OneTarget();
  PutDown("Horse", Middle() + Vec2(-150.0f, -40.0f));
  Press("Canvas/Editor/Bigger");
  Press("Canvas/Editor/Target");
  ASSERT_EQ(level().targets.size(), 2u);
  Press("Canvas/Editor/Clue");
  TypeInto(kEnglish, "the horse that runs");
  Press("Canvas/Editor/ClueSheet/Done");
  EXPECT_EQ(TextOf("Canvas/Editor/Status"), "Clues show in play once every target has one");
  TryIt();
  game.Step(3);
  EXPECT_EQ(TextOf(kLine), "");
}

}  // namespace
}  // namespace ts
