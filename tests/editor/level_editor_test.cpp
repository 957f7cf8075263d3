// The editor screen in the game: opened from the settings screen, kits put
// on the scene from the shelf, chosen and dragged, keyed at the slider's
// moment, undo and redo, its plain faults, MY LEVELS with a damaged file, and
// a level tried to its end by taps and back in the editor, the progression
// unmoved.
#include "editor/level_editor.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "editor/made_levels_list.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "profile/player_setting.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Levels;
using testing::ObjectAt;

// Each test gets a game of its own with two levels and works the editor mostly by taps and drags
// at screen points. The helpers find those points in the live scene, and the checks read the
// edited level behind the screen.
class EditorScreen : public ::testing::Test {
 protected:
  EditorScreen() : game(Levels(2)) {
    std::filesystem::copy(testing::EngineTest::AssetsPath() / "Kits",
                          game.dataPath().parent_path() / "Kits");
    game.Start();
    game.Step(2);
  }
  Vec2 CentreOf(const std::string& path) {
    return ObjectAt(game.engine(), path).GetComponent<RectTransform>()->screenRect().center();
  }
  void Press(const std::string& path) {
    game.Tap(CentreOf(path));
    game.Step();
  }
  bool Shown(const std::string& path) { return ObjectAt(game.engine(), path).activeInHierarchy(); }
  LevelEditor& editor() {
    return *ObjectAt(game.engine(), "Canvas/Editor").GetComponent<LevelEditor>();
  }
  // A reference into the editor's current edits, so a value to be compared after a later edit is
  // copied out first, as `start` and `before` are.
  const MadeLevel& level() { return editor().edits().level(); }
  std::string TextOf(const std::string& path) {
    return ObjectAt(game.engine(), path).GetComponent<Text>()->text;
  }
  void Open() {
    Press("Canvas/Console/Menu");
    Press("Canvas/Settings/MakeLevel");
    ASSERT_TRUE(Shown("Canvas/Editor"));
    ASSERT_FALSE(Shown("Canvas/Settings"));
    ASSERT_FALSE(Shown("Canvas/Console"));
  }
  // Pages through the shelf to the kit and takes it.
  void Choose(const std::string& kit) {
    // The search starts at the page now showing and turns at most eight pages, so a kit on an
    // earlier page is found only if ShelfOn comes round to it. Pressing the tile of the kit in
    // hand puts it back, which is why tests call this twice with the same name.
    for (int page = 0; page < 8; ++page) {
      for (int i = 0; i < LevelEditor::kShelfPage; ++i) {
        const std::string tile = "Canvas/Editor/Kit" + std::to_string(i);
        if (Shown(tile) && TextOf(tile + "/Name") == kit) {
          Press(tile);  // taken, or put back when it was in hand
          return;
        }
      }
      Press("Canvas/Editor/ShelfOn");
    }
    FAIL() << "no " << kit << " on the shelf";
  }
  // Where a placed object shows on the screen.
  Vec2 PointOf(const std::string& id) {
    const GameObject& objects = ObjectAt(game.engine(), "EditorStage/EditorPreview/Objects/" + id);
    // The collider's centre is given in the object's own space, so the transform, with its turn
    // and scale, is applied before the camera maps it to the screen. The point holds only until
    // the object or the view moves.
    const Vec3 centre =
        objects.transform().TransformPoint(objects.GetComponent<BoxCollider>()->center);
    const Vec3 screen = Camera::main(game.engine())->WorldToScreenPoint(centre);
    return Vec2(screen.x, screen.y);
  }
  void Drag(Vec2 from, Vec2 to) {
    game.Press(from);
    // Six even moves, the last at `to`, so the release adds no jump: a drag of 60 to the right
    // passes 10, 20, 30, 40, 50 and 60. The tests step a frame themselves before they look at the
    // result.
    for (int step = 1; step <= 6; ++step) game.Press(from + (to - from) * (step / 6.0f));
    game.Release(to);
  }
  Vec2 Middle() {
    const ScreenSize size = game.engine().screenSize();
    // Screen y grows upwards, so 0.62 lies above mid-height: 620 on a screen 1000 high.
    return Vec2(size.width * 0.5f, size.height * 0.62f);
  }

  GameFixture game;
};

TEST_F(EditorScreen, AKitTakenFromTheShelfStandsWhereTheSceneIsTapped) {
  Open();
  // Each tile shows its kit's picture.
  EXPECT_EQ(ObjectAt(game.engine(), "Canvas/Editor/Kit0").GetComponent<Image>()->sprite.path,
            "Images/Editor/Kits/" + TextOf("Canvas/Editor/Kit0/Name"));
  Choose("House");
  game.Tap(Middle());
  game.Step();
  ASSERT_EQ(level().objects.size(), 1u);
  const PlacedKit& house = level().objects[0];
  EXPECT_EQ(house.id, "House1");
  EXPECT_NEAR(house.pose.position.y, 0.0f, 1e-3f);  // on the ground
  EXPECT_EQ(editor().chosen(), "House1");
  // Tapped on the house, a cat stands on it rather than on the ground.
  Choose("Cat");
  // The tap lands on the house's middle, so a cat standing there ends up higher than 1, while one
  // put on the ground would have a height near 0.
  game.Tap(PointOf("House1"));
  game.Step();
  ASSERT_EQ(level().objects.size(), 2u);
  EXPECT_GT(level().objects[1].pose.position.y, 1.0f);
  // With the hand empty again a tap on an object chooses it (lower on the
  // house than the cat, which shows where the first tap was).
  Choose("Cat");
  EXPECT_TRUE(editor().chosenKit().empty());
  // Were a kit still in hand, this tap would add a third object; the count staying at two shows
  // that it chose instead.
  game.Tap(PointOf("House1") - Vec2(0.0f, 50.0f));
  game.Step();
  EXPECT_EQ(level().objects.size(), 2u);
  EXPECT_EQ(editor().chosen(), "House1");
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(EditorScreen, DraggingMovesAtTheSlidersMomentAndUndoRedoTakeItBackAndForth) {
  Open();
  Choose("Dog");
  game.Tap(Middle());
  game.Step();
  Choose("Dog");  // the hand empty again
  const Vec3 start = level().objects.at(0).pose.position;

  // At the start, without keys: the dog stands elsewhere.
  Drag(PointOf("Dog1"), PointOf("Dog1") + Vec2(80.0f, 0.0f));
  game.Step();
  const Vec3 moved = level().objects.at(0).pose.position;
  EXPECT_GT(glm::length(moved - start), 0.5f);
  EXPECT_TRUE(level().objects[0].keys.empty());

  // Half way through the timeline: a key there.
  ObjectAt(game.engine(), "Canvas/Editor/TimeSlider").GetComponent<Slider>()->SetValue(0.5f);
  game.Step();
  Drag(PointOf("Dog1"), PointOf("Dog1") + Vec2(0.0f, 80.0f));
  game.Step();
  const PlacedKit& dog = level().objects.at(0);
  // A drag away from the start makes two keys out of none: the first keeps the pose the dog had,
  // so that it still begins where it stood, and the second holds the new pose at the slider's
  // time.
  ASSERT_EQ(dog.keys.size(), 2u);
  EXPECT_DOUBLE_EQ(dog.keys[1].time, level().duration / 2);
  EXPECT_EQ(dog.keys[0].pose.position, moved);
  EXPECT_EQ(ObjectAt(game.engine(), "Canvas/Editor/KeyTrack").transform().childCount(),
            3);  // two marks

  // One undo takes back a whole drag, although it was six moves and made two keys; the second undo
  // takes back the earlier drag at the start.
  Press("Canvas/Editor/Undo");
  EXPECT_TRUE(level().objects.at(0).keys.empty());
  Press("Canvas/Editor/Undo");
  EXPECT_EQ(level().objects.at(0).pose.position, start);
  Press("Canvas/Editor/Redo");
  Press("Canvas/Editor/Redo");
  EXPECT_EQ(level().objects.at(0).keys.size(), 2u);
  Press("Canvas/Editor/RemoveKey");  // the slider stands on the second key
  EXPECT_EQ(level().objects.at(0).keys.size(), 1u);
  Press("Canvas/Editor/Turn");
  Press("Canvas/Editor/Bigger");
  Press("Canvas/Editor/Color1");
  // An object with a key is posed by time, so the result is read through PoseAt at the slider's
  // moment and not from the base pose.
  const KitPose now = level().objects.at(0).PoseAt(editor().time());
  EXPECT_EQ(now.color, 1);
  EXPECT_GT(now.scale, 2.0f);
  Press("Canvas/Editor/Remove");
  EXPECT_TRUE(level().objects.empty());
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(EditorScreen, TwoFingersSizeAndTurnTheChosenObject) {
  Open();
  Choose("Cow");
  game.Tap(Middle());
  game.Step();
  Choose("Cow");  // the hand empty again
  const KitPose before = level().objects.at(0).pose;
  const Vec2 at = PointOf("Cow1");
  auto Fingers = [&](Vec2 a, Vec2 b, TouchPhase phase) {
    game.session().headless().QueueInput(
        InputFrame{a, true, {Touch{0, a, phase}, Touch{1, b, phase}}, 0.0f, {}});
    game.Step();
  };
  game.session().headless().QueueInput(
      InputFrame{at, true, {Touch{0, at, TouchPhase::kBegan}}, 0.0f, {}});
  game.Step();
  // This frame sets the measure for the next: the fingers are 40 apart along x. The next has them
  // 120 apart along y, so the scale is multiplied by 120 / 40 = 3 and the line between them turns
  // by 90 degrees.
  Fingers(at, at + Vec2(40.0f, 0.0f), TouchPhase::kMoved);
  // Three times as far apart, and turned a quarter round.
  Fingers(at, at + Vec2(0.0f, 120.0f), TouchPhase::kMoved);
  Fingers(at, at + Vec2(0.0f, 120.0f), TouchPhase::kStationary);
  game.session().headless().QueueInput(InputFrame{at, false, {}, 0.0f, {}});
  game.Step();
  const KitPose after = level().objects.at(0).pose;
  EXPECT_NEAR(after.scale, before.scale * 3.0f, 1e-3f);
  // Turning the fingers from right to up lowers the object's turn by 90. Adding 360 before fmod
  // keeps the difference positive across the wrap: from 30 to 300 gives -270 + 360 = 90.
  EXPECT_NEAR(std::fmod(before.turn - after.turn + 360.0f, 360.0f), 90.0f, 1e-3f);
  EXPECT_EQ(after.position, before.position);  // sized and turned where it stands
  EXPECT_EQ(editor().edits().history().undoLabel(), "change Cow1");
}

TEST_F(EditorScreen, AKeyMarkDraggedAlongItsStripMovesThatKey) {
  Open();
  Choose("Cow");
  game.Tap(Middle());
  game.Step();
  Choose("Cow");
  Slider& time = *ObjectAt(game.engine(), "Canvas/Editor/TimeSlider").GetComponent<Slider>();
  time.SetValue(0.5f);
  game.Step();
  Drag(PointOf("Cow1"), PointOf("Cow1") + Vec2(60.0f, 0.0f));  // a key at the middle
  game.Step();
  ASSERT_EQ(level().objects.at(0).keys.size(), 2u);
  const Rect strip =
      ObjectAt(game.engine(), "Canvas/Editor/KeyTrack").GetComponent<RectTransform>()->screenRect();
  // Turns a share of the timeline into a point on the strip: on a strip starting at x 100 and 400
  // wide, 0.75 gives x 400, at half the strip's height.
  const auto along = [&](float share) {
    return Vec2(strip.min.x + strip.size().x * share, strip.center().y);
  };
  Drag(along(0.5f), along(0.75f));
  game.Step();
  const PlacedKit& cow = level().objects.at(0);
  // The key is moved and not copied, so there are still two; its time may be off by 2% of the
  // duration.
  ASSERT_EQ(cow.keys.size(), 2u);
  EXPECT_NEAR(cow.keys[1].time, level().duration * 0.75, level().duration * 0.02);
  // A press away from every mark moves none.
  Drag(along(0.2f), along(0.3f));
  game.Step();
  EXPECT_NEAR(level().objects.at(0).keys[1].time, level().duration * 0.75, level().duration * 0.02);
}

TEST_F(EditorScreen, SaysWhatToFixAndKeepsTheLevelInTheDataFolder) {
  Open();
  Choose("Cat");
  game.Tap(Middle());
  game.Step();
  Press("Canvas/Editor/Try");
  EXPECT_TRUE(Shown("Canvas/Editor"));  // not tried: it has no target
  EXPECT_EQ(TextOf("Canvas/Editor/Status"), "Mark at least one object as a target.");
  // Pressing Try keeps the level even when it is refused for a fault; the next test relies on this
  // to get a file.
  EXPECT_TRUE(std::filesystem::is_regular_file(game.dataPath() / "levels" /
                                               (editor().levelId() + ".json")));
}

TEST_F(EditorScreen, MyLevelsOpensCopiesAndDeletesAndSaysWhichFileIsDamaged) {
  Open();
  Choose("Cat");
  game.Tap(Middle());
  game.Step();
  Press("Canvas/Editor/Try");  // kept
  const std::string kept = editor().levelId();
  // JSON cut off in the middle. The stream is a temporary, closed at the end of the statement, so
  // the text is in the file before the list is opened.
  std::ofstream(game.dataPath() / "levels" / "broken.json") << "{\"madeLevel\": 1, \"na";
  Press("Canvas/Editor/MyLevels");
  ASSERT_TRUE(Shown("Canvas/Editor/Levels"));
  const auto& list =
      *ObjectAt(game.engine(), "Canvas/Editor/Levels").GetComponent<MadeLevelsList>();
  ASSERT_EQ(list.entries().size(), 2u);
  EXPECT_EQ(TextOf("Canvas/Editor/Levels/Row0/Name"), "broken");
  EXPECT_NE(TextOf("Canvas/Editor/Levels/Message").find("broken.json"), std::string::npos);
  EXPECT_EQ(TextOf("Canvas/Editor/Levels/Row1/Name"), "My level");

  Press("Canvas/Editor/Levels/Row1/Copy");
  ASSERT_EQ(list.entries().size(), 3u);
  // Rows move up after a delete: with the damaged file gone, the kept level comes to row 0 ahead
  // of its copy, which is why row 0 opens it below.
  Press("Canvas/Editor/Levels/Row0/Delete");  // the damaged one
  ASSERT_EQ(list.entries().size(), 2u);
  Press("Canvas/Editor/Levels/New");
  EXPECT_FALSE(Shown("Canvas/Editor/Levels"));
  EXPECT_TRUE(level().objects.empty());
  Press("Canvas/Editor/MyLevels");
  Press("Canvas/Editor/Levels/Row0/Open");
  EXPECT_EQ(editor().levelId(), kept);
  EXPECT_EQ(level().objects.size(), 1u);
}

TEST_F(EditorScreen, ALevelMadeIsPlayedToItsEndAndTheEditorComesBack) {
  Open();
  Choose("Cow");
  game.Tap(Middle());
  game.Step();
  Choose("Cow");
  Press("Canvas/Editor/Bigger");
  Press("Canvas/Editor/Target");
  Choose("Horse");
  game.Tap(Middle() + Vec2(-150.0f, -40.0f));
  game.Step();
  Choose("Horse");
  Press("Canvas/Editor/Bigger");
  Press("Canvas/Editor/Target");
  ASSERT_EQ(level().targets.size(), 2u);
  Press("Canvas/Editor/Try");
  game.Step(40 * 2 + 40);  // built and checked
  ASSERT_FALSE(Shown("Canvas/Editor")) << TextOf("Canvas/Editor/Status");
  GameManager& manager = game.session().game();
  ASSERT_EQ(manager.currentLevel->gameObject().name(), "MadeLevel");
  ASSERT_EQ(manager.stepCount, 2);
  // The points come from the objects of the level in play, not from PointOf, which looks in the
  // editor's preview. Each is worked out after its wait, just before the tap, and the targets are
  // tapped in the order they were marked.
  for (const char* target : {"Cow1", "Horse1"}) {
    game.Step(20);
    const GameObject& object = game.TargetObject(target);
    const Vec3 centre =
        object.transform().TransformPoint(object.GetComponent<BoxCollider>()->center);
    const Vec3 screen = Camera::main(game.engine())->WorldToScreenPoint(centre);
    game.Tap(Vec2(screen.x, screen.y));
  }
  EXPECT_EQ(manager.stepIndex, 2);
  game.Step(90);  // the result can be tapped
  Press("Canvas/Result/Next");
  game.Step(3);
  EXPECT_TRUE(Shown("Canvas/Editor"));
  EXPECT_EQ(manager.currentLevel->gameObject().name(), "Level0");
  EXPECT_EQ(game.session().profile().levelNum, 0);
  Press("Canvas/Editor/Close");
  EXPECT_TRUE(Shown("Canvas/Console"));
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// One level for the check and what should come of it. `name` becomes part of the test's name, and
// `fault` is the key of the first fault reported.
struct BuiltCheckCase {
  const char* name;
  std::vector<PlacedKit> objects;
  const char* fault;  // empty: tried and played
};

class CheckedOnTheBuiltLevel : public EditorScreen,
                               public ::testing::WithParamInterface<BuiltCheckCase> {};

TEST_P(CheckedOnTheBuiltLevel, ComesBackWithThePlainFaultOrIsPlayed) {
  Open();
  // Opened directly rather than built by taps, so a case can have exact poses and scales. Each
  // case must hold an object with the id Target1, since the target is named by it.
  MadeLevel made;
  made.objects = GetParam().objects;
  made.targets = {MadeTarget{"Target1", std::nullopt}};
  editor().Open("checked", made);
  Press("Canvas/Editor/Try");
  game.Step(40 * 2 + 40);  // built, swept, handed back
  GameManager& manager = game.session().game();
  if (std::string(GetParam().fault).empty()) {
    // On a failure the message gives the first fault, and only when there is one, as front() must
    // not be called on an empty list.
    EXPECT_FALSE(Shown("Canvas/Editor"))
        << (editor().faults().empty() ? "" : editor().faults().front().english);
    EXPECT_EQ(manager.currentLevel->gameObject().name(), "MadeLevel");
    EXPECT_TRUE(editor().faults().empty());
  } else {
    ASSERT_TRUE(Shown("Canvas/Editor"));
    ASSERT_FALSE(editor().faults().empty());
    EXPECT_EQ(editor().faults().front().key, GetParam().fault);
    EXPECT_EQ(TextOf("Canvas/Editor/Status"), editor().faults().front().english);
    EXPECT_EQ(manager.currentLevel->gameObject().name(), "Level0");  // the player's level is back
  }
  EXPECT_EQ(game.session().profile().levelNum, 0);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// Turned 180, in the kit's own colour (0) and without keys, so the object keeps this pose, and
// `shown`, through the whole timeline.
PlacedKit Placed(const char* id, const char* kit, Vec3 at, float scale, bool shown = true) {
  PlacedKit object{id, kit, KitPose{at, 180.0f, scale, 0, shown}, {}};
  return object;
}

// Findable is a lone house. In BehindAHouse a house at z -1 stands between the view and a cat at z
// 2. TooSmall scales an apple to 0.2, and NeverShown has a cat at scale 3 that is hidden, with no
// key that would show it. The lambda takes the case's name for the test, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedOnTheBuiltLevel,
    ::testing::Values(BuiltCheckCase{"Findable", {Placed("Target1", "House", {0, 0, 0}, 1.0f)}, ""},
                      BuiltCheckCase{"BehindAHouse",
                                     {Placed("Target1", "Cat", {0, 0, 2}, 1.5f),
                                      Placed("House1", "House", {0, 0, -1}, 1.5f)},
                                     "editor.fault.hidden"},
                      BuiltCheckCase{"TooSmall",
                                     {Placed("Target1", "Apple", {0, 0, 0}, 0.2f)},
                                     "editor.fault.tooSmall"},
                      BuiltCheckCase{"NeverShown",
                                     {Placed("Target1", "Cat", {0, 0, 0}, 3.0f, false)},
                                     "editor.fault.neverShown"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts
