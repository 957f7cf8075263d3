// The editor screen in the game: opened from the settings screen, kits
// placed from its shelf, undo and redo, its plain faults, and a level tried
// to its end by taps and back in the editor, the progression unmoved.
#include "editor/level_editor.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "profile/player_setting.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Levels;
using testing::ObjectAt;

class EditorScreen : public ::testing::Test {
 protected:
  EditorScreen() : game(Levels(2)) {
    std::filesystem::copy(testing::EngineTest::AssetsPath() / "Kits",
                          game.dataPath().parent_path() / "Kits");
    game.Start();
    game.Step(2);
  }
  void Press(const std::string& path) {
    game.Tap(ObjectAt(game.engine(), path).GetComponent<RectTransform>()->screenRect().center());
    game.Step();
  }
  bool Shown(const std::string& path) { return ObjectAt(game.engine(), path).activeInHierarchy(); }
  LevelEditor& editor() {
    return *ObjectAt(game.engine(), "Canvas/Editor").GetComponent<LevelEditor>();
  }
  std::string Status() {
    return ObjectAt(game.engine(), "Canvas/Editor/Status/Text").GetComponent<Text>()->text;
  }
  Vec2 PointOf(const std::string& target) {
    const GameObject& object = game.TargetObject(target);
    const Vec3 centre =
        object.transform().TransformPoint(object.GetComponent<BoxCollider>()->center);
    const Vec3 screen = Camera::main(game.engine())->WorldToScreenPoint(centre);
    return Vec2(screen.x, screen.y);
  }
  void Open() {
    Press("Canvas/Console/Menu");
    Press("Canvas/Settings/MakeLevel");
    ASSERT_TRUE(Shown("Canvas/Editor"));
    ASSERT_FALSE(Shown("Canvas/Settings"));
  }

  GameFixture game;
};

TEST_F(EditorScreen, ShelfPlacesKitsAndUndoRedoTakesThemBackAndForth) {
  Open();
  ASSERT_TRUE(Shown("Canvas/Editor/Shelf/KitCat"));
  ASSERT_TRUE(Shown("Canvas/Editor/Shelf/KitHouse"));
  Press("Canvas/Editor/Shelf/KitCat");
  Press("Canvas/Editor/Shelf/KitHouse");
  ASSERT_EQ(editor().edits().level().objects.size(), 2u);
  EXPECT_NE(editor().edits().level().objects[0].pose.position,
            editor().edits().level().objects[1].pose.position);  // each on its own spot
  Press("Canvas/Editor/Undo");
  EXPECT_EQ(editor().edits().level().objects.size(), 1u);
  Press("Canvas/Editor/Redo");
  EXPECT_EQ(editor().edits().level().objects.back().id, "House1");
  Press("Canvas/Editor/Target");
  ASSERT_EQ(editor().edits().level().targets.size(), 1u);
  Press("Canvas/Editor/Target");  // again: no target any more
  EXPECT_TRUE(editor().edits().level().targets.empty());
  Press("Canvas/Editor/Close");
  EXPECT_FALSE(Shown("Canvas/Editor"));
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(EditorScreen, SaysWhatToFixAndKeepsTheLevelInTheDataFolder) {
  Open();
  Press("Canvas/Editor/Shelf/KitCat");
  Press("Canvas/Editor/Try");
  EXPECT_TRUE(Shown("Canvas/Editor"));  // not tried: it has no target
  EXPECT_EQ(Status(), "Mark at least one object as a target.");
  EXPECT_TRUE(std::filesystem::is_regular_file(game.dataPath() / "levels" /
                                               (editor().levelId() + ".json")));
}

TEST_F(EditorScreen, ALevelMadeIsPlayedToItsEndAndTheEditorComesBack) {
  Open();
  Press("Canvas/Editor/Shelf/KitCat");
  Press("Canvas/Editor/Target");
  Press("Canvas/Editor/Shelf/KitDog");
  Press("Canvas/Editor/Target");
  Press("Canvas/Editor/Try");
  game.Step(3);
  ASSERT_FALSE(Shown("Canvas/Editor"));
  GameManager& manager = game.session().game();
  ASSERT_EQ(manager.currentLevel->gameObject().name(), "MadeLevel");
  ASSERT_EQ(manager.stepCount, 2);
  for (const char* target : {"Cat1", "Dog1"}) {
    game.Step(20);
    game.Tap(PointOf(target));
  }
  EXPECT_EQ(manager.stepIndex, 2);
  game.Step(90);  // the result can be tapped
  Press("Canvas/Result/Next");
  game.Step(3);
  EXPECT_TRUE(Shown("Canvas/Editor"));
  EXPECT_EQ(manager.currentLevel->gameObject().name(), "Level0");
  EXPECT_EQ(game.session().profile().levelNum, 0);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

}  // namespace
}  // namespace ts
