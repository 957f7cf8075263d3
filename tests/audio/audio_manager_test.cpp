// AudioManager: stop-then-play on two independent sources, the find-sound
// cycle at half volume, mute, and the faults of a badly wired scene.
#include "audio/audio_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_device.h"
#include "platform/audio_listener.h"
#include "platform/scene_template.h"
#include "platform/trace.h"
#include "sound_test_support.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::RecordingOutput;
using testing::ToneClip;

// Checks what AudioManager sends to the audio output, one operation at a time, on a headless
// engine. The fixture hangs two sources under an Audio object, wires a manager to them and
// installs an output that writes down its calls as text, while sinks collect log messages and
// trace events. Tests call the manager, let time pass with Step at 0.02 s a frame, and then drain
// Calls() and Traces(), so an expectation sees only what came since the last drain. The device
// owns the recorder, so a test that installs another output must not drain calls afterwards.
class AudioManagerTest : public testing::EngineTest {
 protected:
  AudioManagerTest() {
    auto recording = std::make_unique<RecordingOutput>();
    // The raw pointer has to be taken before the move in the next statement, which leaves the
    // unique_ptr empty.
    record = recording.get();
    AudioDevice::Of(*engine).Install(std::move(recording));
    // Anything below or beside kError lands in warnings, so a test that counts warnings also
    // counts messages of other levels.
    engine->log().SetSink([this](LogLevel level, std::string_view message) {
      (level == LogLevel::kError ? errors : warnings).emplace_back(message);
    });
    Trace::Of(*engine).SetSink([this](const nlohmann::json& event) { traces.push_back(event); });
    GameObject& audio = engine->CreateGameObject("Audio");
    se01 = &engine->CreateGameObject("SE01", &audio.transform()).AddComponent<AudioSource>();
    se02 = &engine->CreateGameObject("SE02", &audio.transform()).AddComponent<AudioSource>();
    Wire();
    Step();
  }
  // A new AudioManager on "Audio" with both sources and full tables.
  void Wire() {
    // The Audio object is reached through SE01's parent, so se01 must exist and be parented before
    // this runs, as the constructor's order ensures.
    GameObject& audio = se01->transform().parent()->gameObject();
    // The first call comes from the constructor, when there is no manager yet. Later calls replace
    // the old one, so changes a test made to its tables, sources or cycle step are gone.
    if (manager != nullptr) engine->Destroy(*manager);
    manager = &audio.AddComponent<AudioManager>();
    manager->SE01 = se01;
    manager->SE02 = se02;
    // The order fixes the indexes the tests use: Skip 0, Tap 1, Chime 2, Complete 3, Restart 4,
    // Find1 5. The find sounds are split over the tables, with Find0 and Find2 at 0 and 1 of
    // acSE02.
    for (const auto& [name, seconds] :
         std::vector<std::pair<std::string, double>>{{"Skip", 0.4},
                                                     {"Tap", 0.1},
                                                     {"Chime", 0.4},
                                                     {"Complete", 1.0},
                                                     {"Restart", 1.0},
                                                     {"Find1", 0.3}}) {
      manager->acSE01.emplace_back(ToneClip(name, seconds));
    }
    manager->acSE02.emplace_back(ToneClip("Find0", 0.3));
    manager->acSE02.emplace_back(ToneClip("Find2", 0.3));
  }
  // Back to a quiet, fully wired scene.
  void Reset() {
    // One fault case switches this object off, so it is switched on again first. The fixture's own
    // pointers are used because a case may have set the manager's to null.
    se01->gameObject().SetActive(true);
    se01->Stop();
    se02->Stop();
    Wire();
    Step();
    // Cleared last, so nothing logged while wiring or during the frame counts against the next
    // case.
    warnings.clear();
  }
  // What the output was told since the last call.
  std::vector<std::string> Calls() { return std::exchange(record->calls, {}); }
  // Takes the collected events and leaves an empty list, so the next call starts from nothing.
  std::vector<nlohmann::json> Traces() { return std::exchange(traces, {}); }

  RecordingOutput* record = nullptr;
  AudioManager* manager = nullptr;
  AudioSource* se01 = nullptr;
  AudioSource* se02 = nullptr;
  std::vector<std::string> warnings;
  std::vector<nlohmann::json> traces;
};

nlohmann::json Sound(const char* source, int clip, double volume) {
  return {{"event", "sound"}, {"source", source}, {"clip", clip}, {"volume", volume}};
}

TEST_F(AudioManagerTest, PlaysAnEntryOfEachTableOnItsOwnSourceAtFullVolume) {
  struct Case {
    bool second;  // PlaySE02 rather than PlaySE01
    std::uint8_t index;
    const char* call;
    const char* source;
  };
  const Case cases[] = {
      {false, 0, "play SE01 Skip 1", "SE01"},
      {false, 3, "play SE01 Complete 1", "SE01"},
      {false, 4, "play SE01 Restart 1", "SE01"},
      {true, 1, "play SE02 Find2 1", "SE02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // Both sources are silenced and the log drained, otherwise a sound left from the previous row
    // would add a stop line before the play.
    se01->Stop();
    se02->Stop();
    Calls();
    if (c.second) {
      manager->PlaySE02(c.index);
    } else {
      manager->PlaySE01(c.index);
    }
    EXPECT_THAT(Calls(), ElementsAre(c.call));
    EXPECT_THAT(Traces(), ElementsAre(Sound(c.source, c.index, 1.0)));
  }
  // The three PlaySE01 rows leave their indexes in order, while the PlaySE02 row leaves no entry.
  EXPECT_THAT(manager->played, ElementsAre(0, 3, 4));  // what the game asked of SE01
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(AudioManagerTest, ANewSoundStopsTheOneStillPlayingAndStartsFromItsBeginning) {
  manager->PlaySE01(4);  // restart, 1 s
  Step(15);              // 0.3 s in
  Calls();
  manager->PlaySE01(3);  // completion, 1 s
  EXPECT_THAT(Calls(), ElementsAre("stop SE01", "play SE01 Complete 1"));
  Step(40);  // 0.8 s into the completion sound, 1.1 s after the restart sound began
  EXPECT_TRUE(se01->isPlaying());
  EXPECT_EQ(se01->clipName(), "Complete");
  // 55 frames are now 1.1 s since the completion sound began, past its 1 s.
  Step(15);
  EXPECT_FALSE(se01->isPlaying());
}

TEST_F(AudioManagerTest, TheSourcesAreIndependent) {
  manager->PlaySE02(0);
  Step(5);
  Calls();
  manager->PlaySE01(3);
  manager->PlaySE01(0);
  // The first play has no stop before it because SE01 was idle. Only the second cuts something
  // off, and neither touches SE02, which is 0.1 s into its 0.3 s clip.
  EXPECT_THAT(Calls(), ElementsAre("play SE01 Complete 1", "stop SE01", "play SE01 Skip 1"));
  EXPECT_TRUE(se02->isPlaying());
  EXPECT_EQ(se02->clipName(), "Find0");
}

TEST_F(AudioManagerTest, TheFindSoundCycleRunsOnAtHalfVolume) {
  struct Row {
    std::uint8_t before;
    const char* source;
    int clip;
    const char* call;
    std::uint8_t after;
  };
  // Seven finds go round the cycle twice and begin it a third time. The step runs 0, 1, 2 and back
  // to 0, and the middle one goes to SE01 through entry 5 of acSE01.
  const Row rows[] = {
      {0, "SE02", 0, "play SE02 Find0 0.5", 1}, {1, "SE01", 5, "play SE01 Find1 0.5", 2},
      {2, "SE02", 1, "play SE02 Find2 0.5", 0}, {0, "SE02", 0, "play SE02 Find0 0.5", 1},
      {1, "SE01", 5, "play SE01 Find1 0.5", 2}, {2, "SE02", 1, "play SE02 Find2 0.5", 0},
      {0, "SE02", 0, "play SE02 Find0 0.5", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    EXPECT_EQ(manager->remainStep, row.before);
    manager->PlaySERemain();
    EXPECT_THAT(Calls(), ElementsAre(row.call));
    EXPECT_THAT(Traces(), ElementsAre(Sound(row.source, row.clip, 0.5)));
    EXPECT_EQ(manager->remainStep, row.after);
    Step(20);  // 0.4 s: each find sound is over before the next
    Calls();
  }
  // Each find leaves -1 in played instead of a clip index, including those that sound on SE01.
  EXPECT_THAT(manager->played, ElementsAre(-1, -1, -1, -1, -1, -1, -1));
}

TEST_F(AudioManagerTest, TheThirdFindCutsOffTheFirstOnlyIfItStillPlays) {
  struct Case {
    const char* name;
    int framesBetween;  // of 0.02 s between the finds; Find0 lasts 0.3 s
    std::vector<std::string> third;
  };
  // Steps 0 and 2 share SE02, so the outcome depends on the time since the first find. Two gaps of
  // 10 frames make 0.4 s, longer than Find0's 0.3 s, while two gaps of 2 frames make only 0.08 s.
  const Case cases[] = {
      {"first ended", 10, {"play SE02 Find2 0.5"}},
      {"first still playing", 2, {"stop SE02", "play SE02 Find2 0.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 1.2 s outlasts any clip of the case before. The three finds of a case make one full round,
    // which is why the step must be 0 again here.
    Step(60);
    ASSERT_EQ(manager->remainStep, 0);
    for (int find = 0; find < 2; ++find) {
      manager->PlaySERemain();
      Step(c.framesBetween);
    }
    Calls();
    manager->PlaySERemain();
    EXPECT_EQ(Calls(), c.third);
  }
}

TEST_F(AudioManagerTest, TheMiddleFindStopsACompletionOrSkipStillPlaying) {
  for (std::uint8_t index : {std::uint8_t{3}, std::uint8_t{0}}) {
    SCOPED_TRACE(static_cast<int>(index));
    Step(60);
    // Setting the step directly makes the next find the one that uses SE01, without playing a find
    // first.
    manager->remainStep = 1;
    manager->PlaySE01(index);
    // 0.04 s later both Complete (1 s) and Skip (0.4 s) are still sounding, so the find has
    // something to stop.
    Step(2);
    Calls();
    manager->PlaySERemain();
    EXPECT_THAT(Calls(), ElementsAre("stop SE01", "play SE01 Find1 0.5"));
  }
}

TEST_F(AudioManagerTest, MuteSilencesEverySoundAtOnceAndUnmuteRestoresFullVolume) {
  // This output can report the gain a listener would hear, which the recorder is not used for
  // here. It goes in before the sounds start because installing an output stops whatever plays.
  auto silent = std::make_unique<SilentAudioOutput>();
  SilentAudioOutput& output = *silent;
  AudioDevice::Of(*engine).Install(std::move(silent));
  manager->PlaySE01(3);
  manager->PlaySERemain();  // SE02 at half volume
  struct Stage {
    const char* name;
    float listenerBefore;
    bool mute;
    float se01;
    float se02;
  };
  // listenerBefore is forced before each call to show that MuteSE sets the volume outright. From
  // 0.3, unmuting gives 1, not the earlier value, and SE02 is back at 0.5 because its own half
  // volume was never changed.
  const Stage stages[] = {
      {"mute", 1.0f, true, 0.0f, 0.0f},
      {"mute again", 0.0f, true, 0.0f, 0.0f},
      {"unmute", 0.0f, false, 1.0f, 0.5f},
      {"unmute after an advertisement's 0.3", 0.3f, false, 1.0f, 0.5f},
  };
  for (const Stage& s : stages) {
    SCOPED_TRACE(s.name);
    AudioListener::Of(*engine).volume = s.listenerBefore;
    manager->MuteSE(s.mute);
    EXPECT_FLOAT_EQ(AudioListener::Of(*engine).volume, s.mute ? 0.0f : 1.0f);
    // Heard at once, not only after the frame.
    EXPECT_FLOAT_EQ(output.audibleGain(*se01), s.se01);
    EXPECT_FLOAT_EQ(output.audibleGain(*se02), s.se02);
    // Muting works on the listener alone, so both clips keep running and can be heard again after
    // an unmute.
    EXPECT_TRUE(se01->isPlaying());
    EXPECT_TRUE(se02->isPlaying());
  }
  manager->MuteSE(true);
  manager->PlaySE02(1);  // a sound started while muted is silent too
  EXPECT_FLOAT_EQ(output.audibleGain(*se02), 0.0f);
  EXPECT_TRUE(se02->isPlaying());
}

TEST_F(AudioManagerTest, StopSE02StopsOnlyASoundThatPlays) {
  manager->StopSE02();  // silent SE02: nothing
  EXPECT_THAT(Calls(), IsEmpty());
  manager->PlaySE02(0);
  // 0.4 s is past the end of the 0.3 s clip, so the stop that follows finds a source that has gone
  // silent by itself.
  Step(20);  // over
  Calls();
  manager->StopSE02();
  EXPECT_THAT(Calls(), IsEmpty());
  manager->PlaySE02(1);
  manager->PlaySE01(3);
  Calls();
  manager->StopSE02();
  EXPECT_THAT(Calls(), ElementsAre("stop SE02"));
  EXPECT_FALSE(se02->isPlaying());
  EXPECT_TRUE(se01->isPlaying());
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(AudioManagerTest, AFaultOfTheSceneIsReportedOnceAndDisturbsNothing) {
  struct Case {
    const char* name;
    // Plain function pointers are enough because the lambdas capture nothing. wire breaks the
    // scene after the good sounds have started, and call then runs into the fault.
    void (*wire)(AudioManager&);
    void (*call)(AudioManager&);
    const char* warning;
  };
  const Case cases[] = {
      {"index past acSE01", [](AudioManager&) {}, [](AudioManager& m) { m.PlaySE01(6); },
       "acSE01 has no entry 6 (it holds 6)"},
      {"index past acSE02", [](AudioManager&) {}, [](AudioManager& m) { m.PlaySE02(2); },
       "acSE02 has no entry 2 (it holds 2)"},
      {"SE01 not set", [](AudioManager& m) { m.SE01 = nullptr; },
       [](AudioManager& m) { m.PlaySE01(3); }, "SE01 is not set"},
      {"SE02 not set, find", [](AudioManager& m) { m.SE02 = nullptr; },
       [](AudioManager& m) {
         // The step is set on every call because the cycle moves on even when a sound fails.
         // Without this the second call would be the middle find and play on SE01.
         m.remainStep = 0;
         m.PlaySERemain();
       },
       "SE02 is not set"},
      {"SE02 not set, stop", [](AudioManager& m) { m.SE02 = nullptr; },
       [](AudioManager& m) { m.StopSE02(); }, "SE02 is not set"},
      {"short acSE01 on the middle find", [](AudioManager& m) { m.acSE01.resize(5); },
       [](AudioManager& m) {
         // Set again for the same reason: a second call at step 2 would cut off Find0 on SE02 and
         // play Find2.
         m.remainStep = 1;
         m.PlaySERemain();
       },
       "acSE01 has no entry 5 (it holds 5)"},
      {"empty entry", [](AudioManager& m) { m.acSE01[3] = AudioClipRef(); },
       [](AudioManager& m) { m.PlaySE01(3); }, "acSE01 entry 3 has no clip"},
      {"clip file missing", [](AudioManager& m) { m.acSE01[3] = AudioClipRef("Sounds/Missing"); },
       [](AudioManager& m) { m.PlaySE01(3); }, "acSE01 entry 3: "},
      {"source inactive", [](AudioManager& m) { m.SE01->gameObject().SetActive(false); },
       [](AudioManager& m) { m.PlaySE01(3); }, "SE01 on 'Audio/SE01' is inactive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh manager for each row also lets a fault be reported again. Two rows expect the same
    // text, "SE02 is not set", and each must see it once.
    Reset();
    manager->PlaySE01(4);  // a sound that must not be cut off
    manager->PlaySE02(0);
    c.wire(*manager);
    // Drops the sounds just started, and the stop that comes from switching SE01's object off in
    // the last row, so only the faulty calls are judged.
    Calls();
    Traces();
    EXPECT_NO_THROW(c.call(*manager));
    // The repeat is what tests "once": two identical calls may leave just one warning.
    EXPECT_NO_THROW(c.call(*manager));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(c.warning));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(Traces(), IsEmpty());
    EXPECT_TRUE(se02->isPlaying());
    ExpectNoErrors();
  }
}

TEST_F(AudioManagerTest, AMissingClipFileIsNamedInTheWarning) {
  manager->acSE01[3] = AudioClipRef("Sounds/Missing");
  manager->PlaySE01(3);
  ASSERT_EQ(warnings.size(), 1u);
  // The message names the file with .wav added to the path held in the table.
  EXPECT_THAT(warnings[0], HasSubstr("Sounds/Missing.wav: no such sound file"));
}

TEST_F(AudioManagerTest, AnOutputThatFailsIsReportedOnceAndLeavesTheSourceSilent) {
  // Only Play throws. The other overrides are empty because the interface needs them and the
  // manager may reach them on the way.
  struct FailingOutput final : AudioOutput {
    std::string_view name() const override { return "failing"; }
    void Play(const AudioSource&, const AudioClip& clip, float) override {
      throw std::runtime_error("the device refused '" + clip.name() + "'");
    }
    void SetGain(const AudioSource&, float) override {}
    void Stop(const AudioSource&) override {}
    void Release(const AudioSource&) override {}
    void SetListenerGain(float) override {}
  };
  AudioDevice::Of(*engine).Install(std::make_unique<FailingOutput>());
  EXPECT_NO_THROW(manager->PlaySE01(3));
  EXPECT_NO_THROW(manager->PlaySE01(3));
  // A refused clip leaves no trace of itself: the source is not playing, its clip name is empty
  // and no sound event is written.
  EXPECT_FALSE(se01->isPlaying());
  EXPECT_EQ(se01->clipName(), "");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("SE01: the device refused 'Complete'"));
  EXPECT_THAT(Traces(), IsEmpty());
  Step(3);
  ExpectNoErrors();
}

TEST_F(AudioManagerTest, TheFindCycleMovesOnPastASoundThatCannotPlay) {
  manager->SE02 = nullptr;
  manager->PlaySERemain();  // step 0 has no source
  EXPECT_EQ(manager->remainStep, 1);
  manager->PlaySERemain();
  EXPECT_THAT(Calls(), ElementsAre("play SE01 Find1 0.5"));
  // 7 is treated like step 0, so Find0 plays and the step becomes 1, not 8.
  manager->remainStep = 7;  // a value outside the cycle starts it again
  manager->SE02 = se02;
  manager->PlaySERemain();
  EXPECT_THAT(Calls(), ElementsAre("play SE02 Find0 0.5"));
  EXPECT_EQ(manager->remainStep, 1);
}

TEST_F(AudioManagerTest, InterfaceControlsCallTheOperationsByName) {
  struct Case {
    const char* operation;
    OperationArgument argument;
    std::vector<std::string> calls;
    const char* warning;  // "" for none
  };
  // The rows run on one manager and depend on their order. The second leaves Find2 playing for
  // StopSE02 to stop, and that stop lets the find after it start without a stop line of its own.
  const Case cases[] = {
      {"PlaySE01", std::int32_t{1}, {"play SE01 Tap 1"}, ""},
      {"PlaySE02", std::int32_t{1}, {"play SE02 Find2 1"}, ""},
      {"StopSE02", std::monostate{}, {"stop SE02"}, ""},
      {"PlaySERemain", std::monostate{}, {"play SE02 Find0 0.5"}, ""},
      {"PlaySE01", std::int32_t{-1}, {}, "PlaySE01 was given -1, not a clip index"},
      {"PlaySE02", std::int32_t{256}, {}, "PlaySE02 was given 256, not a clip index"},
  };
  // Operations are looked up by name on the component's type, the way a control that knows only a
  // name and an argument would call them.
  const ComponentType& type = manager->type();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    warnings.clear();
    Calls();
    const OperationInfo* operation = type.FindOperation(c.operation);
    ASSERT_NE(operation, nullptr);
    operation->call(*manager, c.argument);
    EXPECT_EQ(Calls(), c.calls);
    // The last two rows lie outside the 8-bit index. Cut down to it, 256 would become 0 and play
    // Find0, so the range must be checked before the conversion.
    if (*c.warning == '\0') {
      EXPECT_THAT(warnings, IsEmpty());
    } else {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_THAT(warnings[0], HasSubstr(c.warning));
    }
  }
  type.FindOperation("MuteSE")->call(*manager, true);
  EXPECT_FLOAT_EQ(AudioListener::Of(*engine).volume, 0.0f);
  type.FindOperation("MuteSE")->call(*manager, false);
  EXPECT_FLOAT_EQ(AudioListener::Of(*engine).volume, 1.0f);
}

// The Audio object as a scene file sets it up, with the game's own clips.
class AudioManagerScene : public testing::EngineTest {};

TEST_F(AudioManagerScene, ReadsItsSourcesAndClipTablesFromTheSceneFile) {
  Engine& engine = *this->engine;
  // Both types are registered before the template is read, since the scene names its components by
  // type only.
  engine.registry().Register<AudioSource>();
  engine.registry().Register<AudioManager>();
  const auto scene = ReadTemplate(engine, nlohmann::json::parse(R"({"roots": [{
      "name": "Audio",
      "components": [{"type": "AudioManager", "SE01": "Audio/SE01", "SE02": "Audio/SE02",
        "acSE01": ["Sounds/Skip", "Sounds/Tap", "Sounds/Chime", "Sounds/Complete",
                   "Sounds/Restart", "Sounds/Find1"],
        "acSE02": ["Sounds/Find0", "Sounds/Find2"]}],
      "children": [
        {"name": "SE01", "components": [{"type": "AudioSource", "volume": 0.8}]},
        {"name": "SE02", "components": [{"type": "AudioSource"}]}]}]})"),
                                  "audio scene");
  engine.LoadScene(*scene);
  Step();
  auto* manager = engine.FindObjectOfType<AudioManager>();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->acSE01.size(), 6u);
  ASSERT_EQ(manager->acSE02.size(), 2u);
  EXPECT_EQ(manager->acSE01[3].path(), "Sounds/Complete");
  manager->PlaySE01(3);
  EXPECT_EQ(manager->SE01->clipName(), "Sounds/Complete");
  // 0.8 comes from the scene file and is multiplied by PlaySE01's full scale of 1. SE02 has no
  // volume in the file, and its find plays at 0.5.
  EXPECT_FLOAT_EQ(manager->SE01->gain(), 0.8f);
  Step(55);  // 1.1 s: the completion sound is a little longer
  EXPECT_TRUE(manager->SE01->isPlaying());
  // 60 frames make 1.2 s, so the clip's length is pinned between 1.1 s and 1.2 s.
  Step(5);
  EXPECT_FALSE(manager->SE01->isPlaying());
  manager->PlaySERemain();
  EXPECT_EQ(manager->SE02->clipName(), "Sounds/Find0");
  EXPECT_FLOAT_EQ(manager->SE02->gain(), 0.5f);
  ExpectNoErrors();
}

}  // namespace
}  // namespace ts
