// The order of hooks, routines and destroys within a frame and across frames.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "support/hook_spy.h"

namespace ts {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::EarlySpy;
using testing::EngineTest;
using testing::HookSpy;
using testing::Journal;

// A spy that also notes its routines and a delayed call.
class PhaseProbe final : public HookSpy {
 public:
  static constexpr std::string_view kTypeName = "PhaseProbe";
  using HookSpy::HookSpy;

  void Mark() { Note("DelayedCall"); }
  // Registers Mark under the name that PhasesOfOneFrame passes to Invoke; the two strings must
  // stay the same.
  static void Reflect(TypeBuilder<PhaseProbe>& type) { type.Operation("Mark", &PhaseProbe::Mark); }

  // The note comes after the co_await, so its place in the journal shows when the routine is
  // resumed, not when it is started.
  Routine NextFrame() {
    co_await WaitForNextFrame{};
    Note("NextFrameRoutine");
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    Note("EndOfFrameRoutine");
  }
};

using FrameOrder = EngineTest;

// Requests one piece of work for each phase between two frames, then reads from a single shared
// journal the order in which the phases ran.
TEST_F(FrameOrder, PhasesOfOneFrame) {
  GameObject& object = engine->CreateGameObject("Probe");
  object.AddComponent<Camera>();
  auto& probe = object.AddComponent<PhaseProbe>();
  GameObject& doomed = engine->CreateGameObject("Doomed");
  doomed.AddComponent<HookSpy>(probe.journal());
  // Frame 1 uses up the hooks that come once, such as Awake and Start, and clearing the journal
  // then leaves only what happens from here on.
  Step();
  Journal& journal = *probe.journal();
  journal.clear();

  // The requests are made in a different order from the one expected, so the journal cannot match
  // just by following the calls: Mark is asked for first yet noted after the NextFrame routine,
  // and Destroy is called last yet its hooks come first, still stamped @1.
  probe.Invoke("Mark", 0.0f);
  probe.StartRoutine(probe.NextFrame());
  probe.StartRoutine(probe.EndOfFrame());
  backend.QueuePause(true);
  engine->Destroy(doomed);
  Step();

  EXPECT_THAT(journal, ElementsAre("Doomed.OnDisable@1",       // destroyed between frames
                                   "Doomed.OnDestroy@1",
                                   "Probe.Pause(true)@2",      // input phase
                                   "Probe.FixedUpdate@2",       // fixed steps
                                   "Probe.Update@2",            // updates
                                   "Probe.NextFrameRoutine@2",  // routines
                                   "Probe.DelayedCall@2",       // delayed calls
                                   "Probe.LateUpdate@2",        // late updates
                                   "Probe.OnPreCull@2",         // render
                                   "Probe.OnPreRender@2", "Probe.OnPostRender@2",
                                   "Probe.EndOfFrameRoutine@2"));
  ExpectNoErrors();
}

TEST_F(FrameOrder, LifecycleOfAComponentAcrossFrames) {
  GameObject& object = engine->CreateGameObject("Spy");
  // A copy of the shared pointer keeps the journal readable after the component that wrote to it
  // is destroyed.
  const auto journal = object.AddComponent<HookSpy>().journal();
  Step();
  object.SetActive(false);
  Step();
  object.SetActive(true);
  Step();
  engine->Destroy(object);
  Step();

  // The number after @ is the frame count when the hook ran. Changes made between steps carry the
  // count of the frame just finished: SetActive(true) after the second step gives OnEnable@2, and
  // the updates resume in frame 3. Frame 2 itself leaves no update entries, as the object was
  // inactive throughout.
  EXPECT_THAT(*journal,
              ElementsAre("Spy.Awake@0", "Spy.OnEnable@0",                        // made
                          "Spy.Start@1", "Spy.FixedUpdate@1", "Spy.Update@1",     // frame 1
                          "Spy.LateUpdate@1", "Spy.OnDisable@1",                  // deactivated
                          "Spy.OnEnable@2",                                       // reactivated
                          "Spy.FixedUpdate@3", "Spy.Update@3", "Spy.LateUpdate@3",  // no Start
                          "Spy.OnDisable@3", "Spy.OnDestroy@3"));
}

// A child that is active itself but stands under an inactive parent gets no hooks at all.
// Activating the parent runs Awake and OnEnable at once, still at count 1, while Start waits for
// frame 2.
TEST_F(FrameOrder, InactiveObjectAwakesWhenFirstActivated) {
  GameObject& parent = engine->CreateGameObject("Parent");
  parent.SetActive(false);
  GameObject& child = engine->CreateGameObject("Child", &parent.transform());
  auto& spy = child.AddComponent<HookSpy>();
  Step();
  EXPECT_TRUE(spy.journal()->empty());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());

  parent.SetActive(true);
  Step();
  EXPECT_THAT(*spy.journal(), ElementsAre("Child.Awake@1", "Child.OnEnable@1", "Child.Start@2",
                                          "Child.FixedUpdate@2", "Child.Update@2",
                                          "Child.LateUpdate@2"));
}

// Disabling before the first step comes too late to stop Awake and OnEnable but holds Start back.
// Two frames pass without an entry, then enabling gives OnEnable@2 and the postponed Start runs in
// frame 3, ahead of the first FixedUpdate.
TEST_F(FrameOrder, DisabledComponentStartsWhenFirstEnabled) {
  GameObject& object = engine->CreateGameObject("Spy");
  auto& spy = object.AddComponent<HookSpy>();
  spy.SetEnabled(false);
  Step(2);
  spy.SetEnabled(true);
  Step();
  EXPECT_THAT(*spy.journal(), ElementsAre("Spy.Awake@0", "Spy.OnEnable@0", "Spy.OnDisable@0",
                                          "Spy.OnEnable@2", "Spy.Start@3", "Spy.FixedUpdate@3",
                                          "Spy.Update@3", "Spy.LateUpdate@3"));
}

TEST_F(FrameOrder, LowerExecutionOrderRunsFirstInEveryHook) {
  auto journal = std::make_shared<Journal>();
  auto scene = std::make_unique<Template>(*engine, "order test");
  // Default is created first on purpose: creation order alone would put it ahead of Early in the
  // journal. On loading, Awake and OnEnable run as a pair for each object, whereas from Start on
  // each hook runs for both objects before the next hook begins.
  GameObject& late = scene->CreateRoot("Default");
  late.AddComponent<HookSpy>(journal);
  GameObject& early = scene->CreateRoot("Early");
  early.AddComponent<EarlySpy>(journal);
  engine->LoadScene(*scene);
  Step();

  EXPECT_THAT(*journal, ElementsAre("Early.Awake@0", "Early.OnEnable@0", "Default.Awake@0",
                                    "Default.OnEnable@0", "Early.Start@1", "Default.Start@1",
                                    "Early.FixedUpdate@1", "Default.FixedUpdate@1",
                                    "Early.Update@1", "Default.Update@1", "Early.LateUpdate@1",
                                    "Default.LateUpdate@1"));
}

// Awake of a copied tree all run inside Instantiate, before any Start.
class Spawner final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Spawner";
  // Not owned: the template must outlive the frame that copies it. Both this and journal have to
  // be set before frame 2, when Update dereferences them.
  const Template* source = nullptr;
  std::shared_ptr<Journal> journal;
  void Update() override {
    // Limits the copying to a single frame, so exactly one tree is made however many steps the
    // test takes.
    if (engine().time().frameCount() != 2) return;
    journal->push_back("Instantiate begins");
    engine().Instantiate(*source, Vec3(0.0f), kIdentityRotation);
    journal->push_back("Instantiate returned");
  }
};

// The two markers written by Spawner enclose the Awake and OnEnable entries, which shows that
// these run inside the Instantiate call. The copy is made during the Update of frame 2 but gets no
// Start or update hooks until frame 3. Target carries the EarlySpy, so it comes before its parent
// Level in every hook.
TEST_F(FrameOrder, InstantiatedTreeAwakesBeforeAnyStart) {
  auto journal = std::make_shared<Journal>();
  Template level(*engine, "level");
  GameObject& root = level.CreateRoot("Level");
  root.AddComponent<HookSpy>(journal);
  GameObject& child = level.CreateChild(root, "Target");
  child.AddComponent<EarlySpy>(journal);
  auto& spawner = engine->CreateGameObject("Spawner").AddComponent<Spawner>();
  spawner.source = &level;
  spawner.journal = journal;
  Step(3);

  EXPECT_THAT(*journal, ElementsAre("Instantiate begins", "Target.Awake@2", "Target.OnEnable@2",
                                    "Level.Awake@2", "Level.OnEnable@2", "Instantiate returned",
                                    "Target.Start@3", "Level.Start@3", "Target.FixedUpdate@3",
                                    "Level.FixedUpdate@3", "Target.Update@3", "Level.Update@3",
                                    "Target.LateUpdate@3", "Level.LateUpdate@3"));
  EXPECT_TRUE(level.root().isTemplate());  // the template itself stays inert
}

// One run of frames of equal length; the size of stepsPerFrame also sets how many frames are run.
struct FixedStepCase {
  const char* name;
  float delta;
  float timeScale;
  std::vector<int> stepsPerFrame;
};

class FixedSteps : public EngineTest, public ::testing::WithParamInterface<FixedStepCase> {};

class StepCounter final : public Component {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

TEST_P(FixedSteps, AccumulateGameTime) {
  const FixedStepCase& c = GetParam();
  auto& counter = engine->CreateGameObject("Counter").AddComponent<StepCounter>();
  engine->time().SetTimeScale(c.timeScale);
  std::vector<int> steps;
  // The counter only grows, so the difference across one Step is the number of fixed steps that
  // frame ran.
  for (std::size_t frame = 0; frame < c.stepsPerFrame.size(); ++frame) {
    const int before = counter.steps;
    Step(1, c.delta);
    steps.push_back(counter.steps - before);
  }
  EXPECT_EQ(steps, c.stepsPerFrame);
}

// The counts fit a fixed step of 0.02 s with the remainder carried over. At 0.05 s a frame, the
// first runs 2 steps and leaves 0.01, so the next has 0.06 and runs 3. For the stall, a third of a
// second gives 16 steps and leaves about 0.0133; the next frame has about 0.3467, runs 17 and
// leaves about 0.0067, and the third has 0.34, which is 17 again.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedSteps,
    ::testing::Values(FixedStepCase{"OnePerFrame", 0.02f, 1.0f, {1, 1, 1, 1}},
                      FixedStepCase{"EveryOtherFrame", 0.01f, 1.0f, {0, 1, 0, 1}},
                      FixedStepCase{"TwoAndAHalf", 0.05f, 1.0f, {2, 3, 2, 3}},
                      FixedStepCase{"HalfTimeScale", 0.02f, 0.5f, {0, 1, 0, 1}},
                      FixedStepCase{"Paused", 0.02f, 0.0f, {0, 0, 0}},
                      // A one-second stall feeds at most a third of a second.
                      FixedStepCase{"StallIsCapped", 1.0f, 1.0f, {16, 17, 17}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
