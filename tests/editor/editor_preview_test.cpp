// The editor's preview after each edit shows the level exactly as a preview
// built afresh from it would, at every moment: the objects in the level's
// order, each where it stands, turned, sized, coloured, shown or hidden, with
// its tag and components, whether the edit changed one object, added one,
// took one away or changed the whole level. An edit of one object leaves the
// other objects of the scene as they are.
#include "editor/editor_preview.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/kit_shape.h"
#include "editor/level_edits.h"
#include "editor/made_level_palette.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/mesh_renderer.h"
#include "platform/ref.h"
#include "support/engine_test.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::Levels;

// One line per object of the tree, depth first: everything the scene draws
// and reaches of it.
void Describe(const Transform& transform, const std::string& path, std::vector<std::string>& out) {
  const GameObject& object = transform.gameObject();
  // The path starts at the described root, so the name of the object holding a preview never
  // enters a line, and previews under different holders can be compared.
  const std::string here = path + "/" + object.name();
  const Vec3 p = transform.localPosition();
  const Quat r = transform.localRotation();
  const Vec3 s = transform.localScale();
  // Ten numbers at four decimals, all local to the parent. Smaller differences go unseen, while a
  // quaternion and its negation, though the same turn, give different text.
  char pose[200];
  std::snprintf(pose, sizeof pose,
                " at %.4f %.4f %.4f turned %.4f %.4f %.4f %.4f size %.4f %.4f %.4f", p.x, p.y, p.z,
                r.w, r.x, r.y, r.z, s.x, s.y, s.z);
  std::string line =
      here + (object.activeSelf() ? " shown" : " hidden") + " tag " + object.tag() + pose;
  for (const auto& component : object.components()) {
    line += " " + component->type().name;
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get())) {
      char color[80];
      std::snprintf(color, sizeof color, "(%.4f %.4f %.4f %.4f)", mesh->color.r, mesh->color.g,
                    mesh->color.b, mesh->color.a);
      line += color;
    }
  }
  out.push_back(std::move(line));
  // A parent comes before its children and siblings keep their order, so the same objects in
  // another order give a different list.
  for (int i = 0; i < transform.childCount(); ++i) Describe(transform.GetChild(i), here, out);
}

std::vector<std::string> Described(const EditorPreview& preview) {
  std::vector<std::string> lines;
  if (preview.root() != nullptr) Describe(preview.root()->transform(), "", lines);
  return lines;
}

// One named edit: `what` goes into the failure message, and `edit` changes the level as the steps
// before it left it.
struct Step {
  const char* what;
  std::function<void(LevelEdits&)> edit;
};

class PreviewAfterEdits : public ::testing::Test {
 protected:
  PreviewAfterEdits() : game(Levels(1)) {
    std::filesystem::copy(testing::EngineTest::AssetsPath() / "Kits",
                          game.dataPath().parent_path() / "Kits");
    game.Start();
    game.Step(2);
  }
  Engine& engine() { return game.engine(); }

  // Fails with the first line that differs from a preview built afresh.
  void ExpectAsBuiltAfresh(const EditorPreview& shown, const MadeLevel& level, double time,
                           const std::string& after) {
    // The second preview hangs under its own holder in the same scene, so the one under test stays
    // untouched; both draw on the same shape cache.
    GameObject& holder = engine().CreateGameObject("Afresh");
    EditorPreview afresh(engine(), shapes);
    afresh.Show(level, holder.transform(), time);
    const std::vector<std::string> expected = Described(afresh);
    const std::vector<std::string> actual = Described(shown);
    // The loop reads both lists by the index of the expected one, so the sizes must agree first.
    ASSERT_EQ(actual.size(), expected.size()) << after << " at " << time;
    for (std::size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(actual[i], expected[i]) << after << " at " << time;
    engine().Destroy(holder);
    // And both as the level says each object stands then.
    const Transform& objects = shown.root()->transform().FindChild("Objects")->transform();
    // Two previews made by the same class could share a mistake and still agree, so the shown
    // objects are now held against the level's own poses. Child i must be object i of the level.
    // The turn is compared only in the lines above.
    ASSERT_EQ(objects.childCount(), static_cast<int>(level.objects.size())) << after;
    for (std::size_t i = 0; i < level.objects.size(); ++i) {
      const PlacedKit& placed = level.objects[i];
      const KitPose pose = placed.PoseAt(time);
      const GameObject& object = objects.GetChild(static_cast<int>(i)).gameObject();
      ASSERT_EQ(object.name(), placed.id) << after;
      EXPECT_EQ(object.activeSelf(), pose.shown) << after << ", " << placed.id << " at " << time;
      EXPECT_EQ(object.transform().localPosition(), pose.position) << after << ", " << placed.id;
      EXPECT_EQ(object.transform().localScale(), Vec3(pose.scale)) << after << ", " << placed.id;
      const KitShape& shape = shapes.Of(placed.kit);
      // Colour 0 stands for the kit's own main colour; another number is an index into the
      // palette, so a cat painted 5 must show Palette()[5].rgba on its main parts.
      const Vec4 color = pose.color == 0 ? shape.mainSlotColor : Palette()[pose.color].rgba;
      for (const std::string& part : shape.mainParts) {
        const GameObject* piece = &object;
        // Walks a part's path one name at a time. For "a/b" the first pass looks up "a" (from 0,
        // slash 1) and the second "b" (from 2, slash 3); from is then 4, past the size of 3, and
        // the loop ends. std::min turns a missing slash into the end of the text, and a name not
        // found stops the walk with a null piece.
        for (std::size_t from = 0; piece != nullptr && from <= part.size();) {
          const std::size_t slash = std::min(part.find('/', from), part.size());
          piece = piece->transform().FindChild(std::string_view(part).substr(from, slash - from));
          from = slash + 1;
        }
        ASSERT_NE(piece, nullptr) << placed.kit << " has no " << part;
        EXPECT_EQ(piece->GetComponent<MeshRenderer>()->color, color)
            << after << ", " << placed.id << "/" << part << " at " << time;
      }
    }
  }

  GameFixture game;
  // Declared after game because its initializer needs the engine, and members are built in the
  // order they are declared.
  KitShapeCache shapes{game.engine().resources()};
};

TEST_F(PreviewAfterEdits, ShowsTheLevelAsAPreviewBuiltAfreshWouldAtEveryMoment) {
  LevelEdits edits;
  const std::string cat = edits.Place("Cat", KitPose{{-2, 0, 0}, 180, 2.5f, 2, true});
  const std::string house = edits.Place("House", KitPose{{0, 0, 6}, 180, 1.0f, 0, true});
  const std::string dog = edits.Place("Dog", KitPose{{3, 0, -1}, 180, 2.5f, 0, true});
  edits.MoveTo(cat, 8.0, {2, 0, 0});
  edits.Paint(cat, 8.0, 5);
  edits.Show(dog, 9.0, false);
  edits.MarkTarget(cat);
  // Filled in by the step that places the cow and captured by reference by later ones, so that
  // step has to run before those that name the cow.
  std::string cow;

  const std::vector<Step> steps = {
      {"the house turned", [&](LevelEdits& e) { e.TurnTo(house, 0.0, 90.0f); }},
      {"the dog painted later", [&](LevelEdits& e) { e.Paint(dog, 12.0, 3); }},
      {"the dog painted back", [&](LevelEdits& e) { e.Paint(dog, 12.0, 0); }},
      {"a cow placed",
       [&](LevelEdits& e) {
         cow = e.Place("Cow", KitPose{{1, 0, 2}, 90, 2, 4, true});
       }},
      {"the cow sized later", [&](LevelEdits& e) { e.ScaleTo(cow, 15.0, 4.0f); }},
      {"the cow hidden at the start", [&](LevelEdits& e) { e.Show(cow, 0.0, false); }},
      {"a key of the dog moved", [&](LevelEdits& e) { e.MoveKey(dog, 1, 16.0); }},
      {"a key of the dog removed", [&](LevelEdits& e) { e.RemoveKey(dog, 1); }},
      {"the house removed", [&](LevelEdits& e) { e.Remove(house); }},
      {"the removal undone", [](LevelEdits& e) { e.Undo(); }},
      {"and redone", [](LevelEdits& e) { e.Redo(); }},
      {"the target removed", [&](LevelEdits& e) { e.Remove(cat); }},
      {"that undone", [](LevelEdits& e) { e.Undo(); }},
      {"the cow a target", [&](LevelEdits& e) { e.MarkTarget(cow); }},
      {"two placed",
       [](LevelEdits& e) {
         // Two edits come before a single Show here, so the preview has to catch up with more than
         // one change at once.
         e.Place("House", KitPose{{-4, 0, 4}, 0, 1, 1, true});
         e.Place("Cat", KitPose{{4, 0, 4}, 45, 2, 0, true});
       }},
      {"the last placement undone", [](LevelEdits& e) { e.Undo(); }},
      {"another ground", [](LevelEdits& e) { e.SetGround("sand"); }},
      {"a shorter timeline", [](LevelEdits& e) { e.SetDuration(14.0); }},
  };

  GameObject& stage = engine().CreateGameObject("Stage");
  EditorPreview preview(engine(), shapes);
  // Shown once before the loop, so that the steps test a preview being brought up to date and not
  // one being built for the first time.
  preview.Show(edits.level(), stage.transform(), 0.0);
  for (const Step& step : steps) {
    step.edit(edits);
    preview.Show(edits.level(), stage.transform(), 5.0);
    game.Step();  // what an edit takes away is gone at the frame's end
    // The moments go back as well as forward and fall between keys: 8.5 lies between the cat's key
    // at 8 and the dog's at 9, 13 follows the dog's paint at 12, and 20 lies past the timeline
    // once it is cut to 14.
    for (const double time : {5.0, 0.0, 8.5, 13.0, 20.0}) {
      preview.ShowMoment(edits.level(), time);
      ExpectAsBuiltAfresh(preview, edits.level(), time, step.what);
    }
  }
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(PreviewAfterEdits, AnEditOfOneObjectLeavesTheOthersWhereTheyAre) {
  LevelEdits edits;
  const std::string cat = edits.Place("Cat", KitPose{{-2, 0, 0}, 180, 2.5f, 2, true});
  const std::string dog = edits.Place("Dog", KitPose{{3, 0, -1}, 180, 2.5f, 0, true});
  GameObject& stage = engine().CreateGameObject("Stage");
  EditorPreview preview(engine(), shapes);
  preview.Show(edits.level(), stage.transform(), 0.0);
  const auto objectNamed = [&](const std::string& id) {
    return preview.root()->transform().FindChild("Objects")->transform().FindChild(id);
  };
  // Holds on to the very object first shown for the dog; a new dog looking just the same would
  // satisfy the test above but not this one.
  const Ref<GameObject> dogShown(objectNamed(dog));

  const std::vector<Step> steps = {
      {"the cat turned", [&](LevelEdits& e) { e.TurnTo(cat, 0.0, 90.0f); }},
      {"the cat painted later", [&](LevelEdits& e) { e.Paint(cat, 6.0, 4); }},
      {"a cow placed",
       [](LevelEdits& e) {
         e.Place("Cow", KitPose{{1, 0, 2}, 90, 2, 0, true});
       }},
      {"the cat removed", [&](LevelEdits& e) { e.Remove(cat); }},
      {"the removal undone", [](LevelEdits& e) { e.Undo(); }},
  };
  for (const Step& step : steps) {
    step.edit(edits);
    preview.Show(edits.level(), stage.transform(), 3.0);
    // An object taken away is gone only at the frame's end, so without this step a dog about to be
    // destroyed could still be found.
    game.Step();
    EXPECT_TRUE(dogShown) << step.what;
    EXPECT_EQ(dogShown.get(), objectNamed(dog)) << step.what;
  }
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

}  // namespace
}  // namespace ts
