// Tweens and delayed calls: values frame by frame for each ease and clock,
// loops, killing, handles, destroyed targets and failing callbacks.
// Every frame lasts 0.02 s unless a case says otherwise.
#include "platform/tween.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace ts {
namespace {

using testing::EngineTest;
using ::testing::HasSubstr;

// The component the tweens write to. The counters let a test tell a setter that ran from a value
// that merely looks right, and show that a completion came once and not twice.
class Gauge final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Gauge";
  float value = 0.0f;
  Vec2 size{0.0f};
  int sets = 0;
  int completions = 0;
};

// Gives the tests one tween store bound to the fixture's engine, so stepping the engine is what
// advances the tweens made here.
class TweenTest : public EngineTest {
 protected:
  // The name matters where failures are checked, since the reported text quotes the object's name.
  Gauge& MakeGauge(const char* name = "Gauge") {
    return engine->CreateGameObject(name).AddComponent<Gauge>();
  }
  // A tween of the gauge's value that counts its sets and completions.
  Tween& TweenValue(Gauge& gauge, float to, float duration) {
    // The callbacks run in later frames, after this function has returned, so they hold a copied
    // pointer to the gauge. They may run only while the gauge lives.
    Gauge* g = &gauge;
    return tweens
        .To(
            gauge, [g] { return g->value; },
            [g](float value) {
              g->value = value;
              ++g->sets;
            },
            to, duration)
        .OnComplete([g] { ++g->completions; });
  }

  // The base class is constructed before this member, so the engine already exists when the
  // initializer asks for its tweens.
  Tweens& tweens = Tweens::Of(*engine);
};

// Joins the fixture with a case type, so that a parameterized suite has both the engine helpers
// and GetParam().
template <class Case>
class TweenCases : public TweenTest, public ::testing::WithParamInterface<Case> {};

// GoogleTest appends this to the test's name, so the case names must be unique within a suite and
// made of letters and digits, without spaces.
auto CaseName = [](const auto& info) { return std::string(info.param.name); };

// ---------------------------------------------------------------- eases

struct EaseCase {
  const char* name;
  std::optional<Ease> ease;  // none: the default
  int frames;
  // May pass 1 when the ease overshoots: 1.0876975 on the way from 2 to 6 means a value of about
  // 6.35.
  float eased;  // share of the way from start to target
};

using TweenEases = TweenCases<EaseCase>;

// Runs one tween from 2 to 6 over 1 s and compares the value with 2 + 4 * eased. The default ease
// after 25 frames is at 0.75 of the way, so the gauge must read 5.
TEST_P(TweenEases, ValueAfterFrames) {
  const EaseCase& c = GetParam();
  Gauge& gauge = MakeGauge();
  gauge.value = 2.0f;
  Tween& tween = TweenValue(gauge, 6.0f, 1.0f);  // 50 frames
  // Cases without an ease leave the tween as it was made; calling SetEase for them would hide what
  // the default is.
  if (c.ease) tween.SetEase(*c.ease);
  const TweenHandle handle = tween.handle();
  Step(c.frames);
  // 50 frames of 0.02 s make up the full second, so the tween must end in frame 50 itself and not
  // one frame later.
  const bool ended = c.frames >= 50;
  if (ended) {
    // Compared exactly: the last step has to write the target itself, not a value interpolated
    // close to it. The 70-frame case also shows that nothing moves the value afterwards.
    EXPECT_EQ(gauge.value, 6.0f);
  } else {
    EXPECT_NEAR(gauge.value, 2.0f + 4.0f * c.eased, 1e-4f);
  }
  EXPECT_EQ(tweens.IsActive(handle), !ended);
  EXPECT_EQ(gauge.completions, ended ? 1 : 0);
  ExpectNoErrors();
}

// The shares follow the usual easing formulas with t = frames / 50. Out-quad at t = 0.2 gives 1 -
// 0.8 * 0.8 = 0.36, in-out-quad gives 2 * 0.2 * 0.2 = 0.08, and out-cubic at t = 0.5 gives 1 -
// 0.125 = 0.875. The frames just before and at the end pin down when a tween finishes.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenEases,
    ::testing::Values(EaseCase{"DefaultIsOutQuad", std::nullopt, 25, 0.75f},
                      EaseCase{"DefaultEnds", std::nullopt, 50, 1.0f},
                      EaseCase{"LinearFirstFrame", Ease::kLinear, 1, 0.02f},
                      EaseCase{"LinearHalfway", Ease::kLinear, 25, 0.5f},
                      EaseCase{"LinearLastFrameBeforeEnd", Ease::kLinear, 49, 0.98f},
                      EaseCase{"LinearEnds", Ease::kLinear, 50, 1.0f},
                      EaseCase{"OutQuadFifth", Ease::kOutQuad, 10, 0.36f},
                      EaseCase{"InOutQuadFifth", Ease::kInOutQuad, 10, 0.08f},
                      EaseCase{"InOutQuadHalfway", Ease::kInOutQuad, 25, 0.5f},
                      EaseCase{"InOutQuadFourFifths", Ease::kInOutQuad, 40, 0.92f},
                      EaseCase{"InOutQuadEnds", Ease::kInOutQuad, 50, 1.0f},
                      EaseCase{"OutCubicHalfway", Ease::kOutCubic, 25, 0.875f},
                      EaseCase{"OutCubicEnds", Ease::kOutCubic, 50, 1.0f},
                      EaseCase{"OutBackOvershootsHalfway", Ease::kOutBack, 25, 1.0876975f},
                      EaseCase{"OutBackOvershootsLate", Ease::kOutBack, 40, 1.0464506f},
                      EaseCase{"OutBackEnds", Ease::kOutBack, 50, 1.0f},
                      EaseCase{"StaysOnTargetAfterEnd", Ease::kOutBack, 70, 1.0f}),
    CaseName);

// Halfway from 5 to 10 is 7.5. Had the start been read when the tween was made, with the gauge
// still at 0, the value would be 5.
TEST_F(TweenTest, StartValueIsReadByTheFirstStep) {
  Gauge& gauge = MakeGauge();
  TweenValue(gauge, 10.0f, 1.0f).SetEase(Ease::kLinear);
  gauge.value = 5.0f;  // after the tween was made, before its first step
  Step(25);
  EXPECT_NEAR(gauge.value, 7.5f, 1e-4f);
}

// Out-back passes its target before settling, so after 8 of the 15 frames x and y are above 1. The
// z axis starts at its target of 0 and must stay there exactly, overshoot or not.
TEST_F(TweenTest, ScaleToTweensTheLocalScale) {
  Transform& popup = engine->CreateGameObject("Popup").transform();
  popup.SetLocalScale(Vec3(0.0f));
  tweens.ScaleTo(popup, Vec3(1, 1, 0), 0.3f).SetEase(Ease::kOutBack);  // 15 frames
  Step(8);
  EXPECT_GT(popup.localScale().x, 1.0f);
  EXPECT_EQ(popup.localScale().y, popup.localScale().x);
  EXPECT_EQ(popup.localScale().z, 0.0f);
  Step(7);
  // The fifteenth frame lands exactly on the target, and the ended tween no longer counts as
  // active.
  EXPECT_EQ(popup.localScale(), Vec3(1, 1, 0));
  EXPECT_EQ(tweens.activeCount(), 0u);
}

// ---------------------------------------------------------------- clocks

struct ClockCase {
  const char* name;
  bool ignoreTimeScale;
  float timeScale;
  int frames;
  // The tween runs from 0 to 1, so this share is also the value expected on the gauge, and 1 means
  // the tween has ended.
  float eased;  // linear over 0.2 s
};

using TweenClocks = TweenCases<ClockCase>;

// The time scale is set after the tween is made, so the tween has to follow the clock as it runs
// and not a speed noted at its creation.
TEST_P(TweenClocks, ValueAfterFrames) {
  const ClockCase& c = GetParam();
  Gauge& gauge = MakeGauge();
  const TweenHandle handle =
      TweenValue(gauge, 1.0f, 0.2f).SetEase(Ease::kLinear).SetUpdate(c.ignoreTimeScale).handle();
  engine->time().SetTimeScale(c.timeScale);
  Step(c.frames);
  EXPECT_NEAR(gauge.value, c.eased, 1e-5f);
  EXPECT_EQ(tweens.IsActive(handle), c.eased < 1.0f);
}

// At full speed 0.2 s takes 10 frames. At half speed 5 frames cover 5 * 0.02 * 0.5 = 0.05 s, a
// quarter of the way, and the end comes in frame 20. With the time scale ignored, 5 frames give
// 0.5 whether time stands still or runs double.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenClocks,
    ::testing::Values(ClockCase{"GameClock", false, 1.0f, 5, 0.5f},
                      ClockCase{"GameClockAtHalfSpeed", false, 0.5f, 5, 0.25f},
                      ClockCase{"GameClockAtHalfSpeedEnds", false, 0.5f, 20, 1.0f},
                      ClockCase{"GameClockStopsWithTime", false, 0.0f, 30, 0.0f},
                      ClockCase{"RealTimeGoesOnWhenTimeStops", true, 0.0f, 5, 0.5f},
                      ClockCase{"RealTimeEndsWhenTimeStops", true, 0.0f, 10, 1.0f},
                      ClockCase{"RealTimeIgnoresFastTime", true, 2.0f, 5, 0.5f}),
    CaseName);

struct DelayCase {
  const char* name;
  bool ignoreTimeScale;
  float timeScale;
  float delay;
  // Frames count from 1 in the first step, which leaves 0 free to mean that the call is still
  // waiting.
  int firedFrame;  // 0: not within 12 frames
};

using TweenDelayedCalls = TweenCases<DelayCase>;

// Records the frame number at every firing instead of a flag, so a call that came in the wrong
// frame or came twice fails the comparison.
TEST_P(TweenDelayedCalls, FireInTheirFrame) {
  const DelayCase& c = GetParam();
  std::vector<std::uint64_t> fired;
  const TweenHandle handle = tweens.DelayedCall(
      c.delay, [&] { fired.push_back(engine->time().frameCount()); }, c.ignoreTimeScale);
  engine->time().SetTimeScale(c.timeScale);
  Step(12);
  if (c.firedFrame == 0) {
    EXPECT_TRUE(fired.empty());
  } else {
    EXPECT_EQ(fired, std::vector<std::uint64_t>{static_cast<std::uint64_t>(c.firedFrame)});
  }
  // A call that has fired is over and its handle inactive; one held back by stopped time is still
  // pending.
  EXPECT_EQ(tweens.IsActive(handle), c.firedFrame == 0);
}

// The delay of 0.1 s needs 5 frames of 0.02 s, or 10 at half speed. At double speed a frame counts
// 0.04 s, so two frames reach 0.08 and the third passes the delay.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenDelayedCalls,
    ::testing::Values(DelayCase{"GameClock", false, 1.0f, 0.1f, 5},
                      DelayCase{"GameClockAtHalfSpeed", false, 0.5f, 0.1f, 10},
                      DelayCase{"GameClockAtDoubleSpeed", false, 2.0f, 0.1f, 3},
                      DelayCase{"GameClockStopsWithTime", false, 0.0f, 0.1f, 0},
                      DelayCase{"RealTimeGoesOnWhenTimeStops", true, 0.0f, 0.1f, 5},
                      DelayCase{"RealTimeIgnoresFastTime", true, 2.0f, 0.1f, 5},
                      DelayCase{"NoDelayFiresInTheFirstStep", false, 1.0f, 0.0f, 1}),
    CaseName);

// The outer call fires in frame 1 and adds another without delay, which must wait for frame 2.
// Without that rule a callback that keeps scheduling itself could hold up a single frame forever.
TEST_F(TweenTest, DelayedCallMadeByACallbackWaitsForTheNextFrame) {
  std::vector<std::uint64_t> fired;
  tweens.DelayedCall(
      0.0f,
      [&] {
        fired.push_back(engine->time().frameCount());
        // The inner lambda refers to the test's own vector, not to a copy inside the outer
        // callback, so it can still run in the frame after the outer one has finished.
        tweens.DelayedCall(
            0.0f, [&] { fired.push_back(engine->time().frameCount()); }, false);
      },
      false);
  Step(3);
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{1, 2}));
}

// ---------------------------------------------------------------- loops

struct LoopCase {
  const char* name;
  // -1 repeats without end; any other count here is the total number of plays, so 1 is a single
  // pass.
  int loops;
  int frames;
  float width;  // linear from 100 to 300 over 1 s
  bool active;
};

using TweenLoops = TweenCases<LoopCase>;

// Tweens a Vec2 whose y starts at its target, so that only the width changes. A play takes 50
// frames and adds 4 to the width per frame.
TEST_P(TweenLoops, RestartFromTheStart) {
  const LoopCase& c = GetParam();
  Gauge& gauge = MakeGauge();
  gauge.size = Vec2(100, 80);
  int completions = 0;
  const TweenHandle handle = tweens
                                 .To(
                                     gauge, [&] { return gauge.size; },
                                     [&](Vec2 size) { gauge.size = size; }, Vec2(300, 80), 1.0f)
                                 .SetEase(Ease::kLinear)
                                 .SetLoops(c.loops, LoopType::kRestart)
                                 .OnComplete([&] { ++completions; })
                                 .handle();
  Step(c.frames);
  EXPECT_NEAR(gauge.size.x, c.width, 1e-3f);
  EXPECT_EQ(gauge.size.y, 80.0f);
  EXPECT_EQ(tweens.IsActive(handle), c.active);
  // The end of a play that is followed by another is not a completion. Two plays give one
  // completion at frame 100, and an endless tween gives none.
  EXPECT_EQ(completions, c.active ? 0 : 1);
}

// Frame 50 still shows the target of 300, and frame 51 is the first of the next play, at 100 + 4 =
// 104. That also shows the start value is kept: read again at the restart, it would be 300 and the
// width would not move. Frame 260 is 10 frames into the sixth play, hence 140.
INSTANTIATE_TEST_SUITE_P(Cases, TweenLoops,
                         ::testing::Values(LoopCase{"EndlessFirstPlay", -1, 25, 200, true},
                                           LoopCase{"EndlessEndOfPlayShowsTarget", -1, 50, 300,
                                                    true},
                                           LoopCase{"EndlessRestarts", -1, 51, 104, true},
                                           LoopCase{"EndlessSecondPlay", -1, 75, 200, true},
                                           LoopCase{"EndlessSixthPlay", -1, 260, 140, true},
                                           LoopCase{"TwiceSecondPlay", 2, 75, 200, true},
                                           LoopCase{"TwiceEnds", 2, 100, 300, false},
                                           LoopCase{"TwiceStaysEnded", 2, 130, 300, false},
                                           LoopCase{"OnceEnds", 1, 50, 300, false}),
                         CaseName);

// ---------------------------------------------------------------- kill

struct KillCase {
  const char* name;
  bool byId;  // else by the first tween's handle
  // Whether the kill first puts the tween on its target and calls OnComplete, or leaves the value
  // where it stands.
  bool complete;
};

using TweenKills = TweenCases<KillCase>;

// Four equal tweens, two sharing id 7, one with id 8 and one without an id, show which ones a kill
// by id or by handle reaches.
TEST_P(TweenKills, EndsOnlyTheChosenTweens) {
  const KillCase& c = GetParam();
  Gauge& first = MakeGauge("First");
  Gauge& second = MakeGauge("Second");
  Gauge& otherId = MakeGauge("OtherId");
  Gauge& noId = MakeGauge("NoId");
  const TweenHandle handle = TweenValue(first, 1.0f, 1.0f).SetEase(Ease::kLinear).SetId(7).handle();
  TweenValue(second, 1.0f, 1.0f).SetEase(Ease::kLinear).SetId(7);
  TweenValue(otherId, 1.0f, 1.0f).SetEase(Ease::kLinear).SetId(8);
  TweenValue(noId, 1.0f, 1.0f).SetEase(Ease::kLinear);
  Step(10);
  if (c.byId) {
    // By id, the kill returns how many tweens it ended.
    EXPECT_EQ(tweens.Kill(7, c.complete), 2);
  } else {
    tweens.Kill(handle, c.complete);
  }
  // 10 of 50 linear frames stand at 0.2. The 10 frames stepped next would bring a survivor to 0.4,
  // so a tween that was not really stopped shows up.
  const float atKill = c.complete ? 1.0f : 0.2f;
  Step(10);

  // The second gauge shares the first one's id, so it goes with it in a kill by id but runs on
  // when only the first tween's handle is killed.
  std::vector<Gauge*> killed{&first};
  std::vector<Gauge*> running{&otherId, &noId};
  (c.byId ? killed : running).push_back(&second);
  for (Gauge* gauge : killed) {
    EXPECT_NEAR(gauge->value, atKill, 1e-5f) << gauge->name();
    EXPECT_EQ(gauge->completions, c.complete ? 1 : 0) << gauge->name();
  }
  for (Gauge* gauge : running) {
    EXPECT_NEAR(gauge->value, 0.4f, 1e-5f) << gauge->name();
    EXPECT_EQ(gauge->completions, 0) << gauge->name();
  }
  EXPECT_FALSE(tweens.IsActive(handle));
  // After a kill by handle the second tween still carries id 7, so the id goes on counting as
  // tweening.
  EXPECT_EQ(tweens.IsTweening(7), !c.byId);
  EXPECT_TRUE(tweens.IsTweening(8));
  EXPECT_EQ(tweens.activeCount(), running.size());
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenKills,
                         ::testing::Values(KillCase{"ByIdLeavingTheValue", true, false},
                                           KillCase{"ByIdCompleting", true, true},
                                           KillCase{"ByHandleLeavingTheValue", false, false},
                                           KillCase{"ByHandleCompleting", false, true}),
                         CaseName);

// Ends one tween by running out and another by a kill, then adds new ones and checks that the old
// handles stay inactive and reach none of them.
TEST_F(TweenTest, HandlesStayInactiveOnceEnded) {
  Gauge& gauge = MakeGauge();
  EXPECT_FALSE(tweens.IsActive(TweenHandle{}));
  const TweenHandle finishing = TweenValue(gauge, 1.0f, 0.1f).handle();  // 5 frames
  // One second is far beyond the frames stepped here, so what ends this call is the kill.
  const TweenHandle killed = tweens.DelayedCall(
      1.0f, [] {}, true);
  EXPECT_TRUE(tweens.IsActive(finishing));
  Step(4);
  EXPECT_TRUE(tweens.IsActive(finishing));
  tweens.Kill(killed);
  EXPECT_FALSE(tweens.IsActive(killed));
  Step(1);
  EXPECT_FALSE(tweens.IsActive(finishing));
  EXPECT_EQ(gauge.completions, 1);

  std::vector<TweenHandle> fresh;
  // New tweens are added after two have ended, so that a store which gave their places to
  // newcomers would have to tell the old handles from the new.
  for (int i = 0; i < 3; ++i) fresh.push_back(TweenValue(gauge, 2.0f, 1.0f).handle());
  Step(2);
  EXPECT_FALSE(tweens.IsActive(finishing));
  EXPECT_FALSE(tweens.IsActive(killed));
  // Asks for completion on purpose: if the old handle still reached a tween of this gauge, the
  // completion count would rise.
  tweens.Kill(finishing, true);  // ended handles are ignored, not reused
  EXPECT_EQ(gauge.completions, 1);
  for (TweenHandle handle : fresh) EXPECT_TRUE(tweens.IsActive(handle));
  EXPECT_EQ(tweens.activeCount(), fresh.size());
  // Tweens without an id are not id 0.
  EXPECT_FALSE(tweens.IsTweening(0));
  EXPECT_EQ(tweens.Kill(0), 0);
}

// ---------------------------------------------------------------- lifetime

enum class Doomed { kOwnerComponent, kOwnerObject, kScaledObject };

// Names what is destroyed: the component that owns the tween, that component's object, or the
// object whose transform is being scaled.
struct DestroyCase {
  const char* name;
  Doomed doomed;
};

using TweenTargetsDestroyed = TweenCases<DestroyCase>;

TEST_P(TweenTargetsDestroyed, DropTheirTweensSilently) {
  const DestroyCase& c = GetParam();
  Gauge& gauge = MakeGauge();
  Gauge* target = &gauge;
  int sets = 0;
  int completions = 0;
  // In the scaling case the setter is not the test's own, so the set count stays 0 and the checks
  // on the handle, the active count and the errors carry that case.
  Tween& tween = c.doomed == Doomed::kScaledObject
                     ? tweens.ScaleTo(gauge.transform(), Vec3(2.0f), 0.5f)
                     : tweens.To(
                           gauge, [target] { return target->value; },
                           [target, &sets](float value) {
                             target->value = value;
                             ++sets;
                           },
                           1.0f, 0.5f);
  const TweenHandle handle = tween.OnComplete([&completions] { ++completions; }).handle();
  // 5 of 25 frames, so the tween is under way, with its start value read, when its target goes.
  Step(5);
  const int setsBefore = sets;
  if (c.doomed == Doomed::kOwnerComponent) {
    engine->Destroy(gauge);
  } else {
    engine->Destroy(gauge.gameObject());
  }
  // Checked before another step: the tween has to be inactive as soon as Destroy returns, not one
  // frame later.
  EXPECT_FALSE(tweens.IsActive(handle));
  EXPECT_EQ(tweens.activeCount(), 0u);
  Step(40);  // long past the end; the gauge's memory is gone after the first
  EXPECT_EQ(sets, setsBefore);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenTargetsDestroyed,
                         ::testing::Values(DestroyCase{"OwnerComponent", Doomed::kOwnerComponent},
                                           DestroyCase{"OwnerObject", Doomed::kOwnerObject},
                                           DestroyCase{"ScaledObject", Doomed::kScaledObject}),
                         CaseName);

// ---------------------------------------------------------------- errors

struct FailureCase {
  const char* name;
  // Starts a tween on `gauge` whose getter, setter or callback throws "jammed"
  // and counts that call in `calls`.
  std::function<TweenHandle(Tweens&, Gauge& gauge, int& calls)> start;
  const char* reported;
};

using FailingTweens = TweenCases<FailureCase>;

// Runs 40 frames, longer than any tween here, beside a tween that must finish undisturbed. Exactly
// one error and one call show that the failing tween is dropped at its first throw and not tried
// again every frame.
TEST_P(FailingTweens, AreReportedAndEnded) {
  const FailureCase& c = GetParam();
  Gauge& failing = MakeGauge("Failing");
  Gauge& healthy = MakeGauge("Healthy");
  TweenValue(healthy, 1.0f, 0.5f);
  int calls = 0;
  const TweenHandle handle = c.start(tweens, failing, calls);
  Step(40);
  // Asserted, because the lines below read the first entry.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr(c.reported));
  EXPECT_THAT(errors[0], HasSubstr("jammed"));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tweens.IsActive(handle));
  EXPECT_EQ(healthy.value, 1.0f);
  EXPECT_EQ(healthy.completions, 1);
}

// The lambda keeps a reference to the test's counter, which outlives the tween's run. It counts
// before it throws, so the failing call is included.
auto Jam(int& calls) {
  return [&calls] {
    ++calls;
    throw std::runtime_error("jammed");
  };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingTweens,
    ::testing::Values(FailureCase{"Setter",
                                  [](Tweens& tweens, Gauge& gauge, int& calls) {
                                    // The setter takes a float and Jam's lambda takes nothing,
                                    // hence the wrapper that calls it at once.
                                    return tweens
                                        .To(
                                            gauge, [] { return 0.0f; },
                                            [&calls](float) { Jam(calls)(); }, 1.0f, 0.5f)
                                        .handle();
                                  },
                                  "'Failing' (Gauge) tween: "},
                      FailureCase{"Getter",
                                  [](Tweens& tweens, Gauge& gauge, int& calls) {
                                    return tweens
                                        .To(
                                            gauge,
                                            [&calls]() -> float {
                                              Jam(calls)();
                                              // Not reached, since the call above throws; it
                                              // stands here because a getter must return a float.
                                              return 0.0f;
                                            },
                                            [](float) {}, 1.0f, 0.5f)
                                        .handle();
                                  },
                                  "'Failing' (Gauge) tween: "},
                      FailureCase{"OnComplete",
                                  [](Tweens& tweens, Gauge& gauge, int& calls) {
                                    // Getter and setter work here, so the failure comes with the
                                    // last of the 5 frames, and the report names OnComplete as its
                                    // source.
                                    return tweens
                                        .To(
                                            gauge, [] { return 0.0f; }, [](float) {}, 1.0f, 0.1f)
                                        .OnComplete(Jam(calls))
                                        .handle();
                                  },
                                  "'Failing' (Gauge) tween OnComplete: "},
                      FailureCase{"ScaleToOnComplete",
                                  [](Tweens& tweens, Gauge& gauge, int& calls) {
                                    // Scaling belongs to a transform and not to a gauge, so the
                                    // report gives the object's name without a component type.
                                    return tweens.ScaleTo(gauge.transform(), Vec3(2.0f), 0.1f)
                                        .OnComplete(Jam(calls))
                                        .handle();
                                  },
                                  "'Failing' tween OnComplete: "},
                      FailureCase{"DelayedCall",
                                  [](Tweens& tweens, Gauge&, int& calls) {
                                    // A delayed call is started without an owner, so its report
                                    // has no object to name.
                                    return tweens.DelayedCall(0.1f, Jam(calls), true);
                                  },
                                  "delayed call: "}),
    CaseName);

}  // namespace
}  // namespace ts
