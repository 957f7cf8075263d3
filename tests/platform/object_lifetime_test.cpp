// Destroying objects: deferred hooks and memory, immediate invisibility, weak
// references, and errors thrown by hooks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "support/hook_spy.h"

namespace ts {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::EngineTest;
using testing::HookSpy;

using ObjectLifetime = EngineTest;

// Destroying takes effect in two stages, and the tests look at both: after Destroy the object can
// no longer be found or referred to, and the next Step runs its hooks and removes it. HookSpy
// notes its hook calls in a journal that the test holds separately, so it can be read once the spy
// is gone. Clearing the journal before that Step leaves only the hooks of the destruction to
// compare.
TEST_F(ObjectLifetime, DestroyedObjectIsGoneAtOnceForLookUpsAndReferences) {
  GameObject& parent = engine->CreateGameObject("Level");
  parent.SetTag("Stage");
  GameObject& child = engine->CreateGameObject("Boat", &parent.transform());
  const Ref<GameObject> parentRef(parent);
  const Ref<GameObject> childRef(child);
  const Ref<HookSpy> spyRef(child.AddComponent<HookSpy>());
  const auto journal = spyRef->journal();
  Step();

  engine->Destroy(parent);
  EXPECT_EQ(parentRef, nullptr);
  EXPECT_EQ(childRef, nullptr);  // children go with their parent
  EXPECT_EQ(spyRef, nullptr);
  EXPECT_EQ(engine->Find("Boat"), nullptr);
  EXPECT_EQ(engine->FindWithTag("Stage"), nullptr);
  // Using a reference to a destroyed object throws, even though the object's memory is still there
  // at this point.
  EXPECT_THROW(spyRef->journal(), MissingObjectError);
  EXPECT_EQ(parent.transform().childCount(), 1);  // still there until the frame ends
  journal->clear();
  Step();
  EXPECT_THAT(*journal, ElementsAre("Boat.OnDisable@1", "Boat.OnDestroy@1"));
  EXPECT_TRUE(engine->roots().empty());

  // A new object in the freed slot is not the old one.
  GameObject& next = engine->CreateGameObject("Next");
  EXPECT_EQ(parentRef, nullptr);
  EXPECT_FALSE(parentRef == Ref<GameObject>(next));
  ExpectNoErrors();
}

TEST_F(ObjectLifetime, DestroyingAComponentLeavesItsObject) {
  GameObject& object = engine->CreateGameObject("Crate");
  auto& spy = object.AddComponent<HookSpy>();
  const auto journal = spy.journal();
  Step();
  engine->Destroy(spy);
  EXPECT_EQ(object.GetComponent<HookSpy>(), nullptr);
  journal->clear();
  Step();
  // ElementsAre also fixes order and number: OnDisable comes before OnDestroy, and each runs once.
  EXPECT_THAT(*journal, ElementsAre("Crate.OnDisable@1", "Crate.OnDestroy@1"));
  EXPECT_TRUE(object.components().empty());
  EXPECT_NE(engine->Find("Crate"), nullptr);
}

// Destroys another object from its own OnDestroy: the sweep takes both.
class Chain final : public Component {
 public:
  Ref<GameObject> next;
  void OnDestroy() override {
    // A Ref to an object already destroyed compares as null too, so the check covers both the end
    // of the chain and a neighbour that went first.
    if (next) engine().Destroy(*next);
  }
};

TEST_F(ObjectLifetime, DestroysMadeDuringTheSweepGoInTheSameSweep) {
  GameObject& first = engine->CreateGameObject("First");
  GameObject& second = engine->CreateGameObject("Second");
  first.AddComponent<Chain>().next = &second;
  Step();
  engine->Destroy(first);
  // Second is destroyed only while this Step is sweeping First. No further Step follows, so a
  // sweep over a list fixed beforehand would leave Second among the roots.
  Step();
  EXPECT_TRUE(engine->roots().empty());
}

class Faulty final : public Component {
 public:
  void Update() override { throw std::runtime_error("no target left"); }
};

TEST_F(ObjectLifetime, ThrowingHookIsReportedWithItsObjectAndOthersGoOn) {
  engine->CreateGameObject("Broken").AddComponent<Faulty>();
  GameObject& healthy = engine->CreateGameObject("Healthy");
  const auto journal = healthy.AddComponent<HookSpy>().journal();
  // Two frames give two errors, which shows that a component whose hook threw is still updated in
  // the next frame.
  Step(2);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("'Broken'"));
  EXPECT_THAT(errors[0], HasSubstr("Update: no target left"));
  EXPECT_THAT(*journal, ::testing::Contains("Healthy.Update@2"));
}

TEST_F(ObjectLifetime, SceneLoadKeepsOnlySurvivingRoots) {
  GameObject& kept = engine->CreateGameObject("Kept");
  engine->DontDestroyOnLoad(kept);
  engine->CreateGameObject("Dropped");
  Template scene(*engine, "scene");
  scene.CreateRoot("Fresh");
  engine->LoadScene(scene);
  // The checks wait for the frame to end, by when Dropped must be gone and Fresh must be there.
  Step();
  EXPECT_NE(engine->Find("Kept"), nullptr);
  EXPECT_EQ(engine->Find("Dropped"), nullptr);
  EXPECT_NE(engine->Find("Fresh"), nullptr);
}

}  // namespace
}  // namespace ts
