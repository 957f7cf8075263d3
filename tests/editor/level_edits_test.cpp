// The editor's edits: placing, moving at a moment (a key there), target
// order, and undo and redo of every edit, over a table of edit sequences.
#include "editor/level_edits.h"

#include <functional>

#include <gtest/gtest.h>

namespace ts {
namespace {

// Turn 0, scale 1, colour 0 and shown, on the ground at height 0. The key checks below compare
// whole poses with At, so they also prove that a move changed nothing but the position.
KitPose At(float x, float z) {
  return KitPose{{x, 0, z}, 0, 1, 0, true};
}

TEST(LevelEdits, PlacingGivesEachObjectItsOwnName) {
  LevelEdits edits;
  EXPECT_EQ(edits.Place("Cat", At(0, 0)), "Cat1");
  EXPECT_EQ(edits.Place("Cat", At(1, 0)), "Cat2");
  EXPECT_EQ(edits.Place("Dog", At(2, 0)), "Dog1");
  // Removing Cat1 frees its name while Cat2 still stands, and the next cat takes it. Numbers are
  // therefore not a running count, and an id picks out one object only while that object is in the
  // level.
  edits.Remove("Cat1");
  EXPECT_EQ(edits.Place("Cat", At(3, 0)), "Cat1");
  EXPECT_EQ(edits.level().objects.size(), 3u);
}

TEST(LevelEdits, MovingAtTheStartWithoutKeysMovesWhereItStands) {
  LevelEdits edits;
  const std::string cat = edits.Place("Cat", At(0, 0));
  // With no keys and a time of 0, the move rewrites the object's own pose. If it made a key here,
  // the keys check below would fail.
  ASSERT_TRUE(edits.MoveTo(cat, 0.0, {3, 0, 4}));
  const PlacedKit& object = *edits.level().Find(cat);
  EXPECT_TRUE(object.keys.empty());
  EXPECT_EQ(object.pose.position, Vec3(3, 0, 4));
}

TEST(LevelEdits, MovingAtAMomentKeysItThereAndKeepsWhereItStoodAtTheStart) {
  LevelEdits edits;
  const std::string cat = edits.Place("Cat", At(1, 1));
  ASSERT_TRUE(edits.MoveTo(cat, 5.0, {6, 0, 1}));
  const PlacedKit* object = edits.level().Find(cat);
  ASSERT_EQ(object->keys.size(), 2u);
  // One move on an object without keys makes two: the old pose at 0 s and the new one at 5 s.
  // Without the first key the cat would stand at x 6 from the start. Halfway between them, x is 1
  // + 5 * 0.5 = 3.5.
  EXPECT_EQ(object->keys[0], (TimelineMark{0.0, At(1, 1)}));
  EXPECT_EQ(object->keys[1], (TimelineMark{5.0, At(6, 1)}));
  EXPECT_FLOAT_EQ(object->PoseAt(2.5).position.x, 3.5f);

  // Moved again at the same moment: the key changes, no new one.
  ASSERT_TRUE(edits.MoveTo(cat, 5.0, {7, 0, 1}));
  // Looked up again after each edit, so the test does not rely on a pointer into the level
  // outliving a change to it.
  object = edits.level().Find(cat);
  ASSERT_EQ(object->keys.size(), 2u);
  EXPECT_EQ(object->keys[1].pose.position, Vec3(7, 0, 1));

  // Turned between the keys: a third key in order, at the pose it had there.
  ASSERT_TRUE(edits.TurnTo(cat, 2.0, 90));
  object = edits.level().Find(cat);
  ASSERT_EQ(object->keys.size(), 3u);
  EXPECT_DOUBLE_EQ(object->keys[1].time, 2.0);
  EXPECT_FLOAT_EQ(object->keys[1].pose.turn, 90.0f);
  // The new key takes the position the cat had on its way at 2 s, x = 3.4 between 1 and 7, so
  // turning it there leaves its path as it was.
  EXPECT_FLOAT_EQ(object->keys[1].pose.position.x, 1.0f + 6.0f * 2.0f / 5.0f);
}

TEST(LevelEdits, KeysMoveAndGoButNeverLandOnAnother) {
  LevelEdits edits;
  const std::string cat = edits.Place("Cat", At(0, 0));
  edits.MoveTo(cat, 4.0, {4, 0, 0});
  edits.MoveTo(cat, 8.0, {8, 0, 0});
  // Refused because the key at index 2 already stands at 8 s, and two keys may not share a time.
  EXPECT_FALSE(edits.MoveKey(cat, 1, 8.0));  // another key is there
  // The keys stood at 0, 4 and 8 s. Moving the last to 1 s gives 0, 1 and 4 s, so the moved key is
  // now at index 1 and still carries x 8. Indexes held from before a MoveKey may name other keys
  // after it.
  ASSERT_TRUE(edits.MoveKey(cat, 2, 1.0));   // dragged before the middle one: order kept
  const PlacedKit* object = edits.level().Find(cat);
  EXPECT_DOUBLE_EQ(object->keys[1].time, 1.0);
  EXPECT_EQ(object->keys[1].pose.position, Vec3(8, 0, 0));
  // This takes out the key at 1 s, leaving 0 and 4 s. Each removal at index 0 then takes the
  // earliest left, so the key at 4 s goes last and its pose becomes the object's own.
  ASSERT_TRUE(edits.RemoveKey(cat, 1));
  ASSERT_TRUE(edits.RemoveKey(cat, 0));
  ASSERT_TRUE(edits.RemoveKey(cat, 0));
  object = edits.level().Find(cat);
  EXPECT_TRUE(object->keys.empty());
  EXPECT_EQ(object->pose.position, Vec3(4, 0, 0));  // as the last key had it
}

TEST(LevelEdits, TargetsKeepTheirOrderAndLeaveWithTheirObject) {
  LevelEdits edits;
  const std::string a = edits.Place("Cat", At(0, 0));
  const std::string b = edits.Place("Dog", At(1, 0));
  const std::string c = edits.Place("Duck", At(2, 0));
  for (const std::string& id : {c, a, b}) ASSERT_TRUE(edits.MarkTarget(id));
  EXPECT_FALSE(edits.MarkTarget(a));  // one place in the order each
  // Marked as c, a, b. Taking the target at index 2 to index 0 shifts the others back by one,
  // giving b, c, a.
  ASSERT_TRUE(edits.MoveTarget(2, 0));
  auto order = [&] {
    std::vector<std::string> ids;
    for (const MadeTarget& target : edits.level().targets) ids.push_back(target.object);
    return ids;
  };
  EXPECT_EQ(order(), (std::vector<std::string>{b, c, a}));
  edits.Remove(c);
  EXPECT_EQ(order(), (std::vector<std::string>{b, a}));
  // The index is a place in the current order. With c gone, index 1 is a, the cat.
  ASSERT_TRUE(edits.SetClue(1, {"the first cat", "第一只猫"}));
  EXPECT_EQ(edits.level().targets[1].clue->zh, "第一只猫");
}

// Each case runs on a level that already holds Cat1 at the origin and House1, which is why the
// edits can use those names directly.
struct SequenceCase {
  const char* name;
  std::function<void(LevelEdits&)> edits;
  std::size_t count;  // edits recorded
};

class UndoRedo : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(UndoRedo, UndoGoesBackThroughEveryEditAndRedoForwardAgain) {
  LevelEdits edits;
  edits.Place("Cat", At(0, 0));
  edits.Place("House", At(-4, 0));
  // Drops the two placements from the history, so undoing everything ends at the level with Cat1
  // and House1 rather than at an empty one.
  edits.history().Clear();
  std::vector<MadeLevel> states{edits.level()};
  const std::size_t before = edits.history().size();
  GetParam().edits(edits);
  // Compares recorded edits with the case's count. A call that records two steps, or records one
  // when nothing changed, fails here before any undo runs.
  ASSERT_EQ(edits.history().size() - before, GetParam().count);
  // Each state along the way, from the history's own redo.
  const MadeLevel last = edits.level();
  std::vector<MadeLevel> back;
  while (edits.Undo()) back.push_back(edits.level());
  EXPECT_EQ(edits.level(), states.front());
  EXPECT_EQ(back.size(), GetParam().count);
  std::size_t redone = 0;
  while (edits.Redo()) {
    ++redone;
    if (redone < back.size()) {
      // The undone states were collected newest first, so redo reads them from the back. With
      // three edits, back holds the states after 2, 1 and 0 edits, and the first redo must match
      // back[3 - 1 - 1], the state after one. The last redo has no entry there and is compared
      // with the final level after the loop.
      EXPECT_EQ(edits.level(), back[back.size() - 1 - redone]);
    }
  }
  EXPECT_EQ(redone, GetParam().count);
  EXPECT_EQ(edits.level(), last);
  // A new edit after an undo drops what was undone.
  ASSERT_TRUE(edits.Undo());
  // Placing an object here must empty the redo side, since the undone edit belonged to a level
  // that no longer exists.
  edits.Place("Tree", At(9, 9));
  EXPECT_FALSE(edits.history().canRedo());
  EXPECT_FALSE(edits.Redo());
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, UndoRedo,
    ::testing::Values(SequenceCase{"Place", [](LevelEdits& e) { e.Place("Dog", At(1, 1)); }, 1},
                      SequenceCase{"MoveKeyTurnScalePaint",
                                   [](LevelEdits& e) {
                                     // This single move makes the key at 0 s and the one at 3 s,
                                     // yet counts as one edit, so one undo takes both away.
                                     e.MoveTo("Cat1", 3.0, {2, 0, 2});
                                     e.TurnTo("Cat1", 3.0, 45);
                                     e.ScaleTo("Cat1", 6.0, 2.5f);
                                     e.Paint("Cat1", 6.0, 4);
                                     e.Show("Cat1", 9.0, false);
                                   },
                                   5},
                      SequenceCase{"RemoveATargetWithKeys",
                                   [](LevelEdits& e) {
                                     e.MarkTarget("Cat1");
                                     e.MoveTo("Cat1", 2.0, {1, 0, 0});
                                     e.SetClue(0, {"a cat", "一只猫"});
                                     // Removing the cat also takes its keys, its target and its
                                     // clue, all as one recorded edit. One undo must bring every
                                     // part back, including the target's place.
                                     e.Remove("Cat1");
                                   },
                                   4},
                      SequenceCase{"DragAndDropKeys",
                                   [](LevelEdits& e) {
                                     e.MoveTo("Cat1", 2.0, {1, 0, 0});
                                     e.MoveKey("Cat1", 1, 7.0);
                                     e.RemoveKey("Cat1", 0);
                                   },
                                   3},
                      SequenceCase{"TargetsReordered",
                                   [](LevelEdits& e) {
                                     e.MarkTarget("Cat1");
                                     e.MarkTarget("House1");
                                     e.MoveTarget(1, 0);
                                     e.UnmarkTarget("Cat1");
                                   },
                                   4},
                      SequenceCase{"GroundBackdropLength",
                                   [](LevelEdits& e) {
                                     e.SetGround("snow");
                                     e.SetBackdrop("night");
                                     e.MoveTo("Cat1", 18.0, {1, 0, 0});
                                     // Shortening the level and moving the late key are one edit,
                                     // so undo restores the length and the 18 s key together.
                                     e.SetDuration(10.0);  // the key at 18 s comes to 10 s
                                     e.SetName("Snow night");
                                   },
                                   5},
                      SequenceCase{"EditsThatChangeNothingAreNotKept",
                                   [](LevelEdits& e) {
                                     // Only the last call counts. The others are a move to the
                                     // same spot, an object that does not exist, a colour and a
                                     // ground that are refused, and a target move with no targets
                                     // marked.
                                     e.MoveTo("Cat1", 0.0, {0, 0, 0});  // where it is
                                     e.MoveTo("Ghost1", 1.0, {1, 0, 0});
                                     e.Paint("Cat1", 0.0, 99);
                                     e.SetGround("lava");
                                     e.MoveTarget(0, 1);
                                     e.Paint("Cat1", 0.0, 2);
                                   },
                                   1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelEdits, ShorterTimelineBringsLateKeysToItsEnd) {
  LevelEdits edits;
  const std::string cat = edits.Place("Cat", At(0, 0));
  edits.MoveTo(cat, 15.0, {1, 0, 0});
  edits.MoveTo(cat, 18.0, {2, 0, 0});
  // Both late keys would land on 10 s, where only one can stand. Keys at 0, 15 and 18 s become 0
  // and 10 s, and the pose from 18 s wins, so the level still ends as it did.
  edits.SetDuration(10.0);
  const PlacedKit& object = *edits.level().Find(cat);
  ASSERT_EQ(object.keys.size(), 2u);
  EXPECT_DOUBLE_EQ(object.keys[1].time, 10.0);
  EXPECT_EQ(object.keys[1].pose.position, Vec3(2, 0, 0));  // the later key stands
}

}  // namespace
}  // namespace ts
