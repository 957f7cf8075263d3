// Routines and delayed calls: in which frame each kind of wait resumes, and
// how routines end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::EngineTest;

enum class WaitKind { kNextFrame, kEndOfFrame, kSeconds, kRealSeconds };

// Starts one routine in the Update of frame 1 and notes the frame it resumed in.
class Waiter final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Waiter";
  WaitKind kind = WaitKind::kNextFrame;
  float seconds = 0.0f;
  std::vector<std::string> notes;

  // The frame check gives each Waiter a single routine. A Waiter has to exist before the first
  // Step, or frame 1 passes without it and nothing is started.
  void Update() override {
    if (engine().time().frameCount() == 1) StartRoutine(Wait());
  }
  void LateUpdate() override { notes.push_back("late@" + Frame()); }
  void Mark() { notes.push_back("call@" + Frame()); }
  // Binds the name "Mark" to the method, which is what lets Invoke find it by string.
  static void Reflect(TypeBuilder<Waiter>& type) { type.Operation("Mark", &Waiter::Mark); }

  Routine Wait() {
    notes.push_back("first step@" + Frame());
    switch (kind) {
      case WaitKind::kNextFrame:
        co_await WaitForNextFrame{};
        break;
      case WaitKind::kEndOfFrame:
        co_await WaitForEndOfFrame{};
        break;
      case WaitKind::kSeconds:
        // The wait counts from the game time at which the routine reaches this line. Started in
        // frame 1 at 0.02, a wait of 0.05 is due at 0.07: frame 3 at 0.06 is too early, and frame
        // 4 at 0.08 resumes it. At time scale 0.5 a frame adds only 0.01, so a wait of 0.04
        // started at 0.01 is due at 0.05, in frame 5.
        co_await WaitForSeconds{seconds};
        break;
      case WaitKind::kRealSeconds:
        // Time scale does not touch this wait, so it still ends in frame 4 when the scale is 0 and
        // the game clock stands still.
        co_await WaitForSecondsRealtime{seconds};
        break;
    }
    notes.push_back("resumed@" + Frame());
  }
  std::string Frame() const { return std::to_string(engine().time().frameCount()); }
};

struct WaitCase {
  const char* name;
  WaitKind kind;
  float seconds;
  float timeScale;
  int resumedFrame;  // 0: not within 6 frames
};

class RoutineWaits : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeInTheirFrame) {
  const WaitCase& c = GetParam();
  auto& waiter = engine->CreateGameObject("Waiter").AddComponent<Waiter>();
  waiter.kind = c.kind;
  waiter.seconds = c.seconds;
  engine->time().SetTimeScale(c.timeScale);
  Step(6);
  // Stays 0 when no "resumed@" note is found, which matches the table's value for a routine still
  // waiting after six frames.
  int resumed = 0;
  for (const std::string& note : waiter.notes) {
    // The prefix is 8 characters long, so "resumed@4" leaves "4" to convert.
    if (note.starts_with("resumed@")) resumed = std::stoi(note.substr(8));
  }
  EXPECT_EQ(waiter.notes.front(), "first step@1");  // inside StartRoutine
  EXPECT_EQ(resumed, c.resumedFrame);
}

// Frame 1 starts at game time 0.02 (steps of 0.02 s).
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineWaits,
    ::testing::Values(WaitCase{"NextFrame", WaitKind::kNextFrame, 0, 1, 2},
                      WaitCase{"EndOfFrame", WaitKind::kEndOfFrame, 0, 1, 1},
                      WaitCase{"ZeroSecondsWaitsAFrame", WaitKind::kSeconds, 0.0f, 1, 2},
                      WaitCase{"Seconds", WaitKind::kSeconds, 0.05f, 1, 4},
                      WaitCase{"SecondsStopWithTime", WaitKind::kSeconds, 0.05f, 0, 0},
                      WaitCase{"RealSecondsIgnoreTimeScale", WaitKind::kRealSeconds, 0.05f, 0, 4},
                      WaitCase{"SecondsFollowTimeScale", WaitKind::kSeconds, 0.04f, 0.5f, 5}),
    [](const auto& info) { return info.param.name; });

TEST_F(EngineTest, NextFrameRoutineResumesBeforeLateUpdate) {
  auto& waiter = engine->CreateGameObject("Waiter").AddComponent<Waiter>();
  Step(2);
  // Frame 2 shows the order: the waiting routine goes on first, and LateUpdate runs after it in
  // the same frame.
  EXPECT_THAT(waiter.notes, ElementsAre("first step@1", "late@1", "resumed@2", "late@2"));
}

TEST_F(EngineTest, DelayedCallRunsAfterGameSeconds) {
  auto& waiter = engine->CreateGameObject("Waiter").AddComponent<Waiter>();
  waiter.kind = WaitKind::kEndOfFrame;
  waiter.Invoke("Mark", 0.05f);  // made before frame 1, at game time 0: due at 0.05
  Step(3);
  // Frame 2 is at 0.04, before the call is due, and frame 3 at 0.06 makes it, ahead of that
  // frame's LateUpdate. The end-of-frame wait resumes after LateUpdate, still in frame 1.
  EXPECT_THAT(waiter.notes, ElementsAre("first step@1", "late@1", "resumed@1", "late@2",
                                        "call@3", "late@3"));
  EXPECT_THROW(waiter.Invoke("NoSuchOperation", 1.0f), std::invalid_argument);
}

// A routine that counts frames until something stops it.
class Ticker final : public Component {
 public:
  int ticks = 0;
  bool stopItself = false;
  bool fail = false;
  Routine Count() {
    for (;;) {
      ++ticks;
      if (fail) throw std::runtime_error("the ticker jammed");
      // This stops the routine that is running right now. The body still goes on to the co_await
      // below and is then never resumed, so ticks stays at 2.
      if (stopItself && ticks == 2) StopAllRoutines();
      co_await WaitForNextFrame{};
    }
  }
};

TEST_F(EngineTest, RoutinesEndWithTheirObjectOrWhenStopped) {
  GameObject& object = engine->CreateGameObject("Ticker");
  auto& destroyed = object.AddComponent<Ticker>();
  auto& stopped = engine->CreateGameObject("Stopped").AddComponent<Ticker>();
  auto& selfStopping = engine->CreateGameObject("Self").AddComponent<Ticker>();
  selfStopping.stopItself = true;
  // StartRoutine runs the body up to its first co_await, so each Ticker has one tick before any
  // Step.
  destroyed.StartRoutine(destroyed.Count());
  const RoutineId id = stopped.StartRoutine(stopped.Count());
  selfStopping.StartRoutine(selfStopping.Count());
  Step(2);
  EXPECT_EQ(engine->scheduler().routineCount(), 2u);  // the self-stopping one ended at tick 2

  engine->Destroy(object);
  stopped.StopRoutine(id);
  // No frame passes between the two calls and this check: destroying the object and stopping by id
  // both remove the routine at once.
  EXPECT_EQ(engine->scheduler().routineCount(), 0u);
  Step(3);
  // One tick at the start and one for each of the first two frames; the three later frames add
  // none.
  EXPECT_EQ(stopped.ticks, 3);
  EXPECT_EQ(selfStopping.ticks, 2);
  ExpectNoErrors();
}

TEST_F(EngineTest, FailingRoutineIsReportedAndEnds) {
  auto& ticker = engine->CreateGameObject("Jammed Ticker").AddComponent<Ticker>();
  ticker.fail = true;
  // The body throws before its first co_await, while StartRoutine is still on the stack. The
  // exception must end up in the error list and not reach this caller.
  ticker.StartRoutine(ticker.Count());
  Step(2);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("'Jammed Ticker'"));
  EXPECT_THAT(errors[0], HasSubstr("the ticker jammed"));
  EXPECT_EQ(engine->scheduler().routineCount(), 0u);
  // A failed routine is not tried again in the frames that follow.
  EXPECT_EQ(ticker.ticks, 1);
}

}  // namespace
}  // namespace ts
