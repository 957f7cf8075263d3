// EditorFixture: the game open on the editor screen, with the game's kits on
// its shelf, and the few moves its tests make: pressing a control, putting a
// kit down, finding where an object shows.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "editor/level_editor.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts::testing {

class EditorFixture : public ::testing::Test {
 protected:
  EditorFixture() : game(Levels(2)) {
    std::filesystem::copy(EngineTest::AssetsPath() / "Kits",
                          game.dataPath().parent_path() / "Kits");
    game.Start();
    game.Step(2);
  }
  GameObject& At(const std::string& path) { return ObjectAt(game.engine(), path); }
  Vec2 CentreOf(const std::string& path) {
    return At(path).GetComponent<RectTransform>()->screenRect().center();
  }
  void Press(const std::string& path) {
    game.Tap(CentreOf(path));
    game.Step();
  }
  bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
  std::string TextOf(const std::string& path) { return At(path).GetComponent<Text>()->text; }
  LevelEditor& editor() { return *At("Canvas/Editor").GetComponent<LevelEditor>(); }
  const MadeLevel& level() { return editor().edits().level(); }
  void OpenEditor() {
    Press("Canvas/Console/Menu");
    Press("Canvas/Settings/MakeLevel");
    ASSERT_TRUE(Shown("Canvas/Editor"));
  }
  // Takes the kit from the shelf (paging through it), puts it down at
  // `where` and empties the hand again.
  void PutDown(const std::string& kit, Vec2 where) {
    for (int page = 0; page < 8; ++page) {
      for (int i = 0; i < LevelEditor::kShelfPage; ++i) {
        const std::string tile = "Canvas/Editor/Kit" + std::to_string(i);
        if (Shown(tile) && TextOf(tile + "/Name") == kit) {
          Press(tile);
          game.Tap(where);
          game.Step();
          Press(tile);
          return;
        }
      }
      Press("Canvas/Editor/ShelfOn");
    }
    FAIL() << "no " << kit << " on the shelf";
  }
  // Where a placed object shows on the screen.
  Vec2 PointOf(const std::string& id) {
    const GameObject& object = At("EditorStage/EditorPreview/Objects/" + id);
    const Vec3 centre =
        object.transform().TransformPoint(object.GetComponent<BoxCollider>()->center);
    const Vec3 screen = Camera::main(game.engine())->WorldToScreenPoint(centre);
    return Vec2(screen.x, screen.y);
  }
  // The middle of the scene, between the editor's bands.
  Vec2 Middle() {
    const ScreenSize size = game.engine().screenSize();
    return Vec2(size.width * 0.5f, size.height * 0.62f);
  }

  GameFixture game;
};

}  // namespace ts::testing
