// TimelinePlayer: what its tracks show at a given time, how it plays frame by
// frame (and how a seek inside one frame shows exactly the chosen moment), how
// it is read from files and copied, and the errors a damaged track gives.
#include "platform/timeline_player.h"

#include <cmath>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/lighting.h"
#include "platform/mesh_renderer.h"
#include "platform/scene_components.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using testing::EngineTest;
using ::testing::HasSubstr;

// Cases print as their names.
template <class Case>
concept NamedCase = requires(const Case& c) {
  // The constraint holds PrintTo back to types with a name member. Without it the unconstrained
  // template would also be a candidate for other types printed from this namespace, and would fail
  // to compile on them.
  c.name;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as the case structs. Without it, a failing parameterized test would describe its case as raw
// bytes.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The frame delta of EngineTest::Step as the engine adds it to game time (0.02f widened).
constexpr double kFrame = static_cast<double>(0.02f);

// Compares all four components with an absolute tolerance of 1e-4. Callers with a three-component
// value pad it with 0, so the expected w must be 0 there too.
void ExpectNear(Vec4 actual, Vec4 expected) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

// A stage whose timeline animates its two children, Boat (with a MeshRenderer)
// and Flag, and the stage's own Lighting.
class Timelines : public EngineTest {
 protected:
  // Load names its components by type string in JSON, so the types are registered here, before a
  // test body can read a template.
  Timelines() { RegisterSceneComponents(engine->registry()); }

  // Builds the stage from a fixed skeleton, puts in the given duration and tracks, reads it as a
  // template and instantiates it. The returned player belongs to the live instance, not to the
  // template. An AssetError from a bad track passes straight through to the caller, which
  // DamagedTracks relies on. Tracks that reach past the duration lengthen it.
  TimelinePlayer& Load(const std::string& tracks, double duration = 4.0) {
    auto text = nlohmann::json::parse(
        R"({"name": "Stage", "components": [{"type": "TimelinePlayer"}, {"type": "Lighting"}],
        "children": [{"name": "Boat", "components": [{"type": "MeshRenderer"}]}, {"name": "Flag"}]})");
    // Index 0 is the TimelinePlayer only because the skeleton above lists it first; reordering the
    // components there would put the duration and tracks on the Lighting.
    text["components"][0]["duration"] = duration;
    text["components"][0]["tracks"] = nlohmann::json::parse(tracks);
    file = ReadTemplate(*engine, text, "stage.json");
    stage = &engine->Instantiate(*file, Vec3(0.0f), kIdentityRotation);
    return *stage->GetComponent<TimelinePlayer>();
  }
  // Boat() and Flag() go by child index, so they depend on the order of the children in Load's
  // JSON. They and Light() dereference stage, which is null until Load has returned.
  GameObject& Boat() const { return stage->transform().GetChild(0).gameObject(); }
  GameObject& Flag() const { return stage->transform().GetChild(1).gameObject(); }
  Lighting& Light() const { return *stage->GetComponent<Lighting>(); }

  // Owned by the fixture so that the template lives as long as the test, and its objects can still
  // be compared with those of its copies after instantiation.
  std::unique_ptr<Template> file;
  GameObject* stage = nullptr;
};

// ---------------------------------------------------------------- what a track shows

struct SampleCase {
  // The name becomes part of the GoogleTest test name, so it must be unique within the suite and
  // made of letters and digits.
  const char* name;
  const char* property;
  // A JSON array of keys, each with its time first and then the value's components, pasted
  // unquoted into the track text.
  const char* keys;
  double time;
  Vec4 expected;  // rotations: the expected Euler angles
  // The default suits the transform and renderer properties. Cases for the Lighting properties
  // pass ".", the path of the stage itself, because that is where the Lighting sits.
  const char* target = "Boat";
};

class TrackSamples : public Timelines, public ::testing::WithParamInterface<SampleCase> {};

// Builds a one-track timeline from the case, seeks, evaluates once and reads back the property
// that the track drives. The property string also selects the comparison, so a new property needs
// its own branch here, or its cases would compare nothing.
TEST_P(TrackSamples, ShowTheValueAtTheTime) {
  const SampleCase& c = GetParam();
  TimelinePlayer& player = Load(std::string(R"([{"target": ")") + c.target + R"(", "property": ")" +
                                c.property + R"(", "keys": )" + c.keys + "}]");
  player.SetTime(c.time);
  // No frame is stepped in this test, so Evaluate alone has to write the value for the current
  // time to the target, even though the player was never told to play.
  player.Evaluate();
  const Transform& boat = Boat().transform();
  const std::string property = c.property;
  if (property == "position") ExpectNear(Vec4(boat.localPosition(), 0), c.expected);
  if (property == "scale") ExpectNear(Vec4(boat.localScale(), 0), c.expected);
  if (property == "color") ExpectNear(Boat().GetComponent<MeshRenderer>()->color, c.expected);
  if (property == "emission") {
    ExpectNear(Vec4(Boat().GetComponent<MeshRenderer>()->emission, 0), c.expected);
  }
  if (property == "lightColor") ExpectNear(Vec4(Light().lightColor, 0), c.expected);
  if (property == "lightIntensity") {
    // A single number is carried in x of the expected vector; the other three components are
    // ignored.
    EXPECT_NEAR(Light().lightIntensity, c.expected.x, 1e-5f);
  }
  if (property == "ambient") ExpectNear(Vec4(Light().ambientColor, 0), c.expected);
  if (property == "sky") ExpectNear(Vec4(Light().skyColor, 0), c.expected);
  if (property == "rotation") {
    const Quat expected = QuatFromEulerDegrees(Vec3(c.expected));
    // A quaternion and its negation are the same rotation, so the test accepts a dot product near
    // 1 or -1. Comparing Euler angles directly would fail where two sets of angles describe one
    // orientation.
    EXPECT_NEAR(std::abs(glm::dot(boat.localRotation(), expected)), 1.0f, 1e-5f)
        << "turned to " << boat.localEulerAngles().x << ", " << boat.localEulerAngles().y << ", "
        << boat.localEulerAngles().z;
  }
  ExpectNoErrors();
}

// At 1.5 s the time is a quarter of the way from 1 to 3, so x is 2 + 0.25 * 4 = 3, y is 4 - 0.25 *
// 4 = 3 and z is -2 + 0.25 * 4 = -1.
constexpr const char* kTwoKeys = "[[1, 2, 4, -2], [3, 6, 0, 2]]";
// Dark until 1 s, up to a warm light at 3 s, dimmer at 3.5 s.
constexpr const char* kEvening = "[[1, 0, 0, 0], [3, 1, 0.8, 0.2], [3.5, 0.2, 0.1, 0]]";
// Each segment changes a different axis, so using the wrong pair of keys shows up. At 2 s, halfway
// through the second segment, x stays 1 and y is 2.
constexpr const char* kThreeKeys = "[[0, 0, 0, 0], [1, 1, 0, 0], [3, 1, 4, 0]]";

// Values hold flat outside the keys and are linear between them. With kEvening, 3.25 s is halfway
// from (1, 0.8, 0.2) to (0.2, 0.1, 0), giving (0.6, 0.45, 0.1). When two keys share a time, the
// later one in the list wins at that instant, so the jump case shows 5 at 1 s, not 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackSamples,
    ::testing::Values(
        SampleCase{"PositionBeforeTheFirstKey", "position", kTwoKeys, 0.5, Vec4(2, 4, -2, 0)},
        SampleCase{"PositionAtTheFirstKey", "position", kTwoKeys, 1.0, Vec4(2, 4, -2, 0)},
        SampleCase{"PositionBetweenKeys", "position", kTwoKeys, 1.5, Vec4(3, 3, -1, 0)},
        SampleCase{"PositionAfterTheLastKey", "position", kTwoKeys, 4.0, Vec4(6, 0, 2, 0)},
        SampleCase{"PositionAtAMiddleKey", "position", kThreeKeys, 1.0, Vec4(1, 0, 0, 0)},
        SampleCase{"PositionOnTheSecondSegment", "position", kThreeKeys, 2.0, Vec4(1, 2, 0, 0)},
        SampleCase{"TwoKeysAtOneTimeJump", "position",
                   "[[0, 0, 0, 0], [1, 0, 0, 0], [1, 5, 0, 0], [2, 5, 0, 0]]", 1.0,
                   Vec4(5, 0, 0, 0)},
        SampleCase{"RotationHalfway", "rotation", "[[0, 0, 0, 0], [2, 0, 90, 0]]", 1.0,
                   Vec4(0, 45, 0, 0)},
        // Turning from 0 to 270 degrees goes the short way, through 315.
        SampleCase{"RotationTheShortWay", "rotation", "[[0, 0, 0, 0], [2, 0, 270, 0]]", 1.0,
                   Vec4(0, 315, 0, 0)},
        SampleCase{"RotationHoldsTheLastKey", "rotation", "[[0, 0, 0, 0], [2, 30, 0, 0]]", 3.0,
                   Vec4(30, 0, 0, 0)},
        SampleCase{"ScaleAQuarterOfTheWay", "scale", "[[0, 1, 1, 1], [4, 3, 5, 1]]", 1.0,
                   Vec4(1.5f, 2, 1, 0)},
        SampleCase{"ColorHalfway", "color", "[[0, 1, 0, 0, 1], [2, 0, 0, 1, 0]]", 1.0,
                   Vec4(0.5f, 0, 0.5f, 0.5f)},
        // A day: dark before the first key, lit between, dark again after the last.
        SampleCase{"EmissionBeforeTheFirstKey", "emission", kEvening, 0.5, Vec4(0, 0, 0, 0)},
        SampleCase{"EmissionBetweenKeys", "emission", kEvening, 2.0, Vec4(0.5f, 0.4f, 0.1f, 0)},
        SampleCase{"EmissionAfterTheLastKey", "emission", kEvening, 4.0, Vec4(0.2f, 0.1f, 0, 0)},
        SampleCase{"LightColorBeforeTheFirstKey", "lightColor", kEvening, 0.0, Vec4(0, 0, 0, 0),
                   "."},
        SampleCase{"LightColorAtAMiddleKey", "lightColor", kEvening, 3.0, Vec4(1, 0.8f, 0.2f, 0),
                   "."},
        SampleCase{"AmbientBetweenKeys", "ambient", kEvening, 1.5, Vec4(0.25f, 0.2f, 0.05f, 0),
                   "."},
        SampleCase{"AmbientAfterTheLastKey", "ambient", kEvening, 3.6, Vec4(0.2f, 0.1f, 0, 0), "."},
        SampleCase{"SkyBetweenKeys", "sky", kEvening, 3.25, Vec4(0.6f, 0.45f, 0.1f, 0), "."},
        SampleCase{"SkyBeforeTheFirstKey", "sky", kEvening, 0.25, Vec4(0, 0, 0, 0), "."},
        SampleCase{"IntensityBetweenKeys", "lightIntensity", "[[0, 0.2], [2, 0.8]]", 0.5,
                   Vec4(0.35f, 0, 0, 0), "."},
        SampleCase{"IntensityAfterTheLastKey", "lightIntensity", "[[0, 0.2], [2, 0.8]]", 3.0,
                   Vec4(0.8f, 0, 0, 0), "."}),
    [](const auto& info) { return info.param.name; });

struct SpanCase {
  const char* name;
  // A JSON array of [start, end] pairs in seconds; it may be empty, which keeps the target
  // inactive.
  const char* spans;
  double time;
  bool active;
};

class ActiveSpans : public Timelines, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(ActiveSpans, ShowTheTargetInsideThem) {
  const SpanCase& c = GetParam();
  TimelinePlayer& player =
      Load(std::string(R"([{"target": "Flag", "property": "active", "spans": )") + c.spans + "}]");
  // Starts the flag in the opposite state, so the test can pass only if Evaluate really writes the
  // active state, also when the right answer is inactive.
  Flag().SetActive(!c.active);
  player.SetTime(c.time);
  player.Evaluate();
  EXPECT_EQ(Flag().activeSelf(), c.active);
}

constexpr const char* kSpans = "[[1, 2], [3, 4]]";

// A span includes its start and excludes its end: with [1, 2] the flag is on at 1.0 and 1.999 and
// off at 2.0. The exception is the end of the timeline. Load's default duration is 4, so a span
// ending at 4 still counts at 4.0, and a player holding its last moment keeps the target visible.
// A span that ended earlier gets no such extension.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActiveSpans,
    ::testing::Values(
        SpanCase{"BeforeTheFirst", kSpans, 0.5, false}, SpanCase{"AtAStart", kSpans, 1.0, true},
        SpanCase{"JustBeforeAnEnd", kSpans, 1.999, true}, SpanCase{"AtAnEnd", kSpans, 2.0, false},
        SpanCase{"BetweenSpans", kSpans, 2.5, false}, SpanCase{"InTheSecond", kSpans, 3.5, true},
        SpanCase{"AtTheDurationWhereASpanEnds", kSpans, 4.0, true},
        SpanCase{"AtTheDurationAfterTheSpans", "[[1, 2]]", 4.0, false},
        SpanCase{"NoSpans", "[]", 1.0, false}),
    [](const auto& info) { return info.param.name; });

// The duration is never less than the latest key or span end. Here 1 s is asked for, the last key
// is at 3 and the span ends at 3.5, so 3.5 results. SetTime clamps into the range from 0 to the
// duration, and a later SetDuration clamps the current time again.
TEST_F(Timelines, DurationCoversTheTracksAndBoundsTheTime) {
  TimelinePlayer& player =
      Load(R"([{"target": "Boat", "property": "position", "keys": [[0, 0, 0, 0], [3, 1, 0, 0]]},
               {"target": "Flag", "property": "active", "spans": [[0, 3.5]]}])",
           1.0);
  EXPECT_EQ(player.duration(), 3.5);  // lengthened to the last span's end
  player.SetDuration(6.0);
  EXPECT_EQ(player.duration(), 6.0);
  player.SetTime(10.0);
  EXPECT_EQ(player.time(), 6.0);
  player.SetTime(-1.0);
  EXPECT_EQ(player.time(), 0.0);
  player.SetTime(5.0);
  player.SetDuration(2.0);  // shorter than the tracks: lengthened, and the time follows it
  EXPECT_EQ(player.duration(), 3.5);
  EXPECT_EQ(player.time(), 3.5);
}

// ---------------------------------------------------------------- playing

// Boat.x shows ten times the timeline's time.
constexpr const char* kBoatRuns =
    R"([{"target": "Boat", "property": "position", "keys": [[0, 0, 0, 0], [1, 10, 0, 0]]}])";

TEST_F(Timelines, PlayAdvancesByTheFrameDeltaAndHoldsAtTheEnd) {
  TimelinePlayer& player = Load(
      R"([{"target": "Boat", "property": "position", "keys": [[0, 0, 0, 0], [0.1, 1, 0, 0]]}])",
      0.1);
  player.Play();  // between frames: the next frame already advances
  for (int frame = 1; frame <= 8; ++frame) {
    Step();
    // 0.02f widened is slightly less than 0.02, so five frames end just short of 0.1 and the sixth
    // is the first to be clamped. Frames 6 to 8 check that the time then holds while the player
    // still reports that it is playing.
    const double expected = std::min(frame * kFrame, 0.1);
    EXPECT_NEAR(player.time(), expected, 1e-9) << "frame " << frame;
    EXPECT_NEAR(Boat().transform().localPosition().x, 10 * expected, 1e-5) << "frame " << frame;
    EXPECT_TRUE(player.isPlaying());
  }
  // Exact equality works because the final time is the duration itself, not a sum of deltas with
  // rounding error.
  EXPECT_EQ(player.time(), 0.1);
  ExpectNoErrors();
}

// In frame `frame`, seeks the timeline in Update, plays it and pauses it at the end of the frame.
class Seeker final : public Component {
 public:
  Ref<TimelinePlayer> timeline;
  // Compared with the engine's frame count, so the seek happens in one chosen frame; the test sets
  // it before stepping.
  std::uint64_t frame = 0;
  double seekTo = 0.0;

  // The seek comes before Play, and the pause is left to a routine, so the timeline is playing for
  // the rest of this frame and gets its chance to show the new moment. Pausing here at once would
  // take that chance away.
  void Update() override {
    if (engine().time().frameCount() != frame) return;
    timeline->SetTime(seekTo);
    timeline->Play();
    StartRoutine(PauseAtTheEndOfTheFrame());
  }
  // Runs on into WaitForEndOfFrame and resumes after the frame's updates, so Pause freezes the
  // time and pose that the frame has already produced.
  Routine PauseAtTheEndOfTheFrame() {
    co_await WaitForEndOfFrame{};
    timeline->Pause();
  }
};

struct SeekCase {
  const char* name;
  bool playingBefore;
  double expectedTime;
};

class SeekWithinAFrame : public Timelines, public ::testing::WithParamInterface<SeekCase> {};

// Frame 1 passes without a seek and frame 2 seeks, plays and pauses. If the player was already
// running, its time from frame 1 is overwritten by the seek and only frame 2's delta is added,
// giving 0.37 + kFrame. If it was paused, starting it inside the frame adds nothing, and the time
// is exactly 0.37.
TEST_P(SeekWithinAFrame, ShowsTheChosenMomentAndStaysThere) {
  const SeekCase& c = GetParam();
  TimelinePlayer& player = Load(kBoatRuns, 1.0);
  auto& seeker = engine->CreateGameObject("Slider").AddComponent<Seeker>();
  seeker.timeline = &player;
  seeker.frame = 2;
  seeker.seekTo = 0.37;
  if (c.playingBefore) player.Play();
  Step();  // frame 1
  Step();  // frame 2: the seek
  EXPECT_EQ(player.time(), c.expectedTime);
  EXPECT_FALSE(player.isPlaying());
  const float shown = Boat().transform().localPosition().x;
  EXPECT_NEAR(shown, 10 * c.expectedTime, 1e-5);
  // Three more frames must change neither time nor position, which is why both are compared
  // exactly with what frame 2 left.
  Step(3);
  EXPECT_EQ(player.time(), c.expectedTime);
  EXPECT_EQ(Boat().transform().localPosition().x, shown);
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeekWithinAFrame,
    ::testing::Values(SeekCase{"FromPaused", false, 0.37},
                      // Already playing before the frame: the frame's delta counts.
                      SeekCase{"WhilePlaying", true, 0.37 + kFrame}),
    [](const auto& info) { return info.param.name; });

// The ways a running timeline can be held up. They differ in whether the time is kept, whether
// isPlaying stays true and whether the scene is still written.
enum class Interruption { kPause, kStop, kDisable, kDeactivate, kTimeScaleZero };

struct InterruptionCase {
  const char* name;
  Interruption interruption;
  double expectedTime;
  bool playing;
  bool showsTheTimeline;  // puts back what a hand moved
};

class InterruptedPlay : public Timelines, public ::testing::WithParamInterface<InterruptionCase> {};

// Plays five frames, interrupts, moves the boat by hand and steps three more. The boat's final
// position tells whether the player went on writing to its targets.
TEST_P(InterruptedPlay, HoldsTimeAndLeavesTheSceneAloneUnlessStillPlaying) {
  const InterruptionCase& c = GetParam();
  TimelinePlayer& player = Load(kBoatRuns, 1.0);
  player.Play();
  Step(5);
  switch (c.interruption) {
    case Interruption::kPause:
      player.Pause();
      break;
    case Interruption::kStop:
      player.Stop();
      break;
    case Interruption::kDisable:
      player.SetEnabled(false);
      break;
    case Interruption::kDeactivate:
      stage->SetActive(false);
      break;
    case Interruption::kTimeScaleZero:
      engine->time().SetTimeScale(0.0f);
      break;
  }
  // The track only gives x from 0 to 10, so -7 cannot come from the timeline. If it is still there
  // after the steps, nothing was written.
  Boat().transform().SetLocalPosition(Vec3(-7, 0, 0));
  Step(3);
  EXPECT_NEAR(player.time(), c.expectedTime, 1e-9);
  EXPECT_EQ(player.isPlaying(), c.playing);
  const float expectedX = c.showsTheTimeline ? static_cast<float>(10 * c.expectedTime) : -7.0f;
  EXPECT_NEAR(Boat().transform().localPosition().x, expectedX, 1e-5);
  ExpectNoErrors();
}

// Pause keeps the time and Stop resets it to 0, but neither moves the boat back. Disabling or
// deactivating leaves isPlaying true, so play can resume later. With a time scale of 0 the player
// still evaluates each frame with no advance, so it pulls the boat from -7 back to 10 * 5 *
// kFrame, about 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterruptedPlay,
    ::testing::Values(
        InterruptionCase{"Paused", Interruption::kPause, 5 * kFrame, false, false},
        InterruptionCase{"Stopped", Interruption::kStop, 0.0, false, false},
        InterruptionCase{"Disabled", Interruption::kDisable, 5 * kFrame, true, false},
        InterruptionCase{"Deactivated", Interruption::kDeactivate, 5 * kFrame, true, false},
        InterruptionCase{"TimeScaleZero", Interruption::kTimeScaleZero, 5 * kFrame, true, true}),
    [](const auto& info) { return info.param.name; });

// Two frames before the break and one after give 3 * kFrame. The two disabled frames add nothing,
// and there is no catching up when the player is enabled again without a second Play.
TEST_F(Timelines, ReEnabledPlayerGoesOnFromWhereItWas) {
  TimelinePlayer& player = Load(kBoatRuns, 1.0);
  player.Play();
  Step(2);
  player.SetEnabled(false);
  Step(2);
  player.SetEnabled(true);
  Step(1);
  EXPECT_NEAR(player.time(), 3 * kFrame, 1e-9);
  EXPECT_NEAR(Boat().transform().localPosition().x, 30 * kFrame, 1e-5);
}

// The destroyed object's track comes first in the list, so the boat reaches 5 only if the player
// skips that track and carries on with the next one.
TEST_F(Timelines, TracksOfDestroyedTargetsAreSkipped) {
  TimelinePlayer& player = Load(
      R"([{"target": "Flag", "property": "scale", "keys": [[0, 1, 1, 1], [1, 3, 3, 3]]},
          {"target": "Boat", "property": "position", "keys": [[0, 0, 0, 0], [1, 10, 0, 0]]}])",
      1.0);
  engine->Destroy(Flag());
  player.SetTime(0.5);
  player.Evaluate();
  EXPECT_FLOAT_EQ(Boat().transform().localPosition().x, 5.0f);
  ExpectNoErrors();
}

// What a moment looks like depends on the moment alone: seeking there from
// later or from earlier shows the same glow, light and sky.
TEST_F(Timelines, ADayLooksTheSameAtATimeWhicheverWayItWasReached) {
  // The ambient keys run from 1 to 3 s while the others run from 0 to 4 s, so the seeks to 0 and 4
  // also pass through times outside one track's keys.
  TimelinePlayer& player = Load(
      R"([{"target": "Boat", "property": "emission", "keys": [[0, 0, 0, 0], [4, 1, 0.8, 0.3]]},
          {"target": ".", "property": "lightColor", "keys": [[0, 1, 0.6, 0.3], [4, 0.2, 0.2, 0.5]]},
          {"target": ".", "property": "lightIntensity", "keys": [[0, 0.9], [4, 0.1]]},
          {"target": ".", "property": "ambient", "keys": [[1, 0.4, 0.4, 0.4], [3, 0.1, 0.1, 0.2]]},
          {"target": ".", "property": "sky", "keys": [[0, 0.9, 0.5, 0.2], [4, 0, 0, 0.1]]}])");
  struct Look {
    Vec3 emission, lightColor, ambient, sky;
    float intensity;
    // The defaulted comparison is exact on every float, so a tiny drift left over from an earlier
    // seek would count as a difference.
    bool operator==(const Look&) const = default;
  };
  // Returns a copy of the values, so an earlier look stays as it was when later calls change the
  // scene. Some calls below drop the result and serve only to move the timeline elsewhere.
  auto lookAt = [&](double time) {
    player.SetTime(time);
    player.Evaluate();
    return Look{Boat().GetComponent<MeshRenderer>()->emission, Light().lightColor,
                Light().ambientColor, Light().skyColor, Light().lightIntensity};
  };
  const Look forwards = lookAt(2.5);
  lookAt(4.0);
  const Look backwards = lookAt(2.5);
  lookAt(0.0);
  EXPECT_EQ(lookAt(2.5), forwards);
  EXPECT_EQ(backwards, forwards);
  // Guards against an empty success: a player that always showed the same look would pass the
  // equality checks above.
  EXPECT_NE(lookAt(0.0), forwards);
}

// ---------------------------------------------------------------- files and copies

TEST_F(Timelines, FileTracksAnimateTheirOwnCopy) {
  file = ReadTemplate(*engine, nlohmann::json::parse(R"({
    "name": "Harbour",
    "components": [{"type": "TimelinePlayer", "duration": 2, "playOnAwake": true, "tracks": [
      {"target": "Boats/Red", "property": "position", "keys": [[0, 0, 0, 0], [2, 0, 0, 8]]},
      {"target": "Boats/Red", "property": "color", "keys": [[0, 1, 0, 0, 1], [2, 0, 1, 0, 1]]},
      {"target": "Buoy", "property": "active", "spans": [[1, 2]]}]}],
    "children": [
      {"name": "Boats", "children": [{"name": "Red", "components": [{"type": "MeshRenderer"}]}]},
      {"name": "Buoy"}]
  })"),
                      "harbour.json");
  const TimelinePlayer& original = *file->root().GetComponent<TimelinePlayer>();
  ASSERT_EQ(original.tracks.size(), 3u);
  // Target paths are already resolved to the template's own objects once the file is read. The
  // checks on the copy below show that instantiating redirects them to the copy's objects.
  EXPECT_EQ(original.tracks[0].target, file->Find("Boats/Red"));
  EXPECT_EQ(original.tracks[1].property, TrackProperty::kColor);
  EXPECT_EQ(original.tracks[2].target, file->Find("Buoy"));
  EXPECT_FALSE(original.isPlaying());  // templates do not awake

  // The offsets of -5 and 5 apply to the root of each copy, so local positions of the nested boats
  // are unaffected and can be compared directly.
  GameObject& left = engine->Instantiate(*file, Vec3(-5, 0, 0), kIdentityRotation);
  GameObject& right = engine->Instantiate(*file, Vec3(5, 0, 0), kIdentityRotation);
  auto red = [](const GameObject& harbour) -> GameObject& {
    return harbour.transform().GetChild(0).GetChild(0).gameObject();
  };
  auto& player = *left.GetComponent<TimelinePlayer>();
  EXPECT_TRUE(player.isPlaying());  // playOnAwake
  EXPECT_EQ(player.tracks[0].target, &red(left));
  EXPECT_EQ(player.tracks[2].target, &left.transform().GetChild(1).gameObject());

  // 1.5 of 2 s is three quarters of the way: z is 0.75 * 8 = 6 and the colour goes from red to
  // (0.25, 0.75, 0, 1). The same moment lies inside the buoy's span from 1 to 2.
  player.SetTime(1.5);
  player.Evaluate();
  EXPECT_EQ(red(left).transform().localPosition(), Vec3(0, 0, 6));
  ExpectNear(red(left).GetComponent<MeshRenderer>()->color, Vec4(0.25f, 0.75f, 0, 1));
  EXPECT_TRUE(left.transform().GetChild(1).gameObject().activeSelf());
  // The right copy is playing too, but no frame is stepped and only the left player is evaluated.
  // A change here or in the template would mean that the left tracks still point outside their own
  // copy.
  EXPECT_EQ(red(right).transform().localPosition(), Vec3(0.0f));
  EXPECT_EQ(red(right).GetComponent<MeshRenderer>()->color, Vec4(1.0f));
  EXPECT_EQ(file->Find("Boats/Red")->transform().localPosition(), Vec3(0.0f));
  ExpectNoErrors();
}

struct BadTrack {
  const char* name;
  // A single track as a JSON object; the test wraps it in an array, so it is always entry 0 in the
  // message.
  const char* track;
  const char* reason;
};

class DamagedTracks : public Timelines, public ::testing::WithParamInterface<BadTrack> {};

// The message has to lead an author to the spot: the file name that Load passes in, the component
// and field, the entry's index and the reason. Substring matching leaves the wording between these
// parts free.
TEST_P(DamagedTracks, NameTheFileTheTrackAndTheReason) {
  const BadTrack& c = GetParam();
  try {
    Load(std::string("[") + c.track + "]");
    // Reached only when Load accepts the damaged track. An exception of another type is not caught
    // here, so GoogleTest reports it as a failure.
    FAIL() << "expected an AssetError";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), HasSubstr("stage.json"));
    EXPECT_THAT(error.what(), HasSubstr("TimelinePlayer field 'tracks': entry 0: "));
    EXPECT_THAT(error.what(), HasSubstr(c.reason));
  }
}

// Track, key and span indices in the messages count from 0. The number of values per key depends
// on the property: color needs an alpha, emission and the Lighting colours refuse one, and
// lightIntensity takes a single value after the time. Going back in time is an error, while equal
// times are allowed, as the jump case above shows. An empty keys array is refused although an
// empty spans array is valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTracks,
    ::testing::Values(
        BadTrack{"UnknownProperty",
                 R"({"target": "Boat", "property": "size", "keys": [[0, 1, 1, 1]]})",
                 "unknown property 'size' (a track animates position, rotation, scale, color, "
                 "emission, lightColor, lightIntensity, ambient, sky or active)"},
        BadTrack{"NoProperty", R"({"target": "Boat", "keys": [[0, 1, 1, 1]]})",
                 "a track needs a \"property\""},
        BadTrack{"UnknownKey",
                 R"({"target": "Boat", "property": "scale", "keys": [[0, 1, 1, 1]], "ease": 1})",
                 "unknown track key 'ease'"},
        BadTrack{"NoTarget", R"({"property": "scale", "keys": [[0, 1, 1, 1]]})",
                 "a track needs a \"target\""},
        BadTrack{"TargetNotInTheFile",
                 R"({"target": "Dock", "property": "scale", "keys": [[0, 1, 1, 1]]})",
                 "no object at path 'Dock'"},
        BadTrack{"ColorWithoutARenderer",
                 R"({"target": "Flag", "property": "color", "keys": [[0, 1, 1, 1, 1]]})",
                 "target 'Flag' has no MeshRenderer"},
        BadTrack{
            "KeysOutOfOrder",
            R"({"target": "Boat", "property": "position", "keys": [[1, 0, 0, 0], [0.5, 1, 0, 0]]})",
            "key 1: keys must be in time order (0.5 after 1.0)"},
        BadTrack{"PositionKeyTooShort",
                 R"({"target": "Boat", "property": "position", "keys": [[0, 1, 2]]})",
                 "key 0: expected [t, x, y, z]"},
        BadTrack{"RotationKeyTooLong",
                 R"({"target": "Boat", "property": "rotation", "keys": [[0, 1, 2, 3, 4]]})",
                 "key 0: expected [t, x, y, z]"},
        BadTrack{"ColorKeyTooShort",
                 R"({"target": "Boat", "property": "color", "keys": [[0, 1, 0, 0]]})",
                 "the color track of 'Boat': key 0: expected [t, r, g, b, a]"},
        BadTrack{"EmissionKeyWithAlpha",
                 R"({"target": "Boat", "property": "emission",
                     "keys": [[0, 0, 0, 0], [1, 1, 1, 1, 1]]})",
                 "the emission track of 'Boat': key 1: expected [t, r, g, b]"},
        BadTrack{"LightColorKeyTooShort",
                 R"({"target": ".", "property": "lightColor", "keys": [[0, 1, 1]]})",
                 "the lightColor track of '.': key 0: expected [t, r, g, b]"},
        BadTrack{"AmbientKeyTooLong",
                 R"({"target": ".", "property": "ambient", "keys": [[0, 1, 1, 1, 1]]})",
                 "the ambient track of '.': key 0: expected [t, r, g, b]"},
        BadTrack{"SkyKeyWithAlpha",
                 R"({"target": ".", "property": "sky", "keys": [[0, 0.1, 0.1, 0.3, 1]]})",
                 "the sky track of '.': key 0: expected [t, r, g, b]"},
        BadTrack{"IntensityKeyAsAColour",
                 R"({"target": ".", "property": "lightIntensity", "keys": [[0, 1, 1, 1]]})",
                 "the lightIntensity track of '.': key 0: expected [t, intensity]"},
        BadTrack{"EmissionWithoutARenderer",
                 R"({"target": "Flag", "property": "emission", "keys": [[0, 1, 1, 1]]})",
                 "an emission track's target 'Flag' has no MeshRenderer"},
        BadTrack{"SkyWithoutALighting",
                 R"({"target": "Boat", "property": "sky", "keys": [[0, 1, 1, 1]]})",
                 "a sky track's target 'Boat' has no Lighting"},
        BadTrack{"KeyNotANumber",
                 R"({"target": "Boat", "property": "scale", "keys": [[0, "big", 1, 1]]})",
                 "key 0: expected [t, x, y, z]"},
        BadTrack{"NegativeTime",
                 R"({"target": "Boat", "property": "scale", "keys": [[-1, 1, 1, 1]]})",
                 "key 0: times may not be negative"},
        BadTrack{"NoKeys", R"({"target": "Boat", "property": "scale", "keys": []})",
                 "\"keys\" must be an array of keys"},
        BadTrack{"KeysMissing", R"({"target": "Boat", "property": "scale"})",
                 "property 'scale' needs \"keys\""},
        BadTrack{"SpansOnAKeyTrack",
                 R"({"target": "Boat", "property": "scale", "spans": [[0, 1]]})",
                 "property 'scale' takes \"keys\", not \"spans\""},
        BadTrack{"KeysOnAnActiveTrack",
                 R"({"target": "Flag", "property": "active", "keys": [[0, 1, 1, 1]]})",
                 "property 'active' takes \"spans\", not \"keys\""},
        BadTrack{"SpanTooLong", R"({"target": "Flag", "property": "active", "spans": [[0, 1, 2]]})",
                 "span 0: expected [start, end]"},
        BadTrack{"SpanBackwards",
                 R"({"target": "Flag", "property": "active", "spans": [[0, 1], [3, 2]]})",
                 "span 1: a span may not end before it starts"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
