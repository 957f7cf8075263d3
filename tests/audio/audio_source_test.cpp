// AudioSource on the headless engine: how long a clip plays, cut-offs, stops,
// the gains the output is given, and the listener volume frame by frame.
#include "platform/audio/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_device.h"
#include "platform/audio_listener.h"
#include "sound_test_support.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::RecordingOutput;
using testing::ToneClip;

// Tests a single AudioSource against the output it reports to. The fixture installs a
// SilentAudioOutput, which keeps a voice for each source that can be asked for clip, gain and
// playing state, and Record() swaps in a recorder where the exact sequence of calls matters. Tests
// start a clip, move time on with Step, and compare the source's own state with what the output
// was told. Installing an output stops whatever plays, so Record() belongs before the first Play
// unless that stop is the point.
class AudioSourceTest : public testing::EngineTest {
 protected:
  AudioSourceTest() {
    auto silent = std::make_unique<SilentAudioOutput>();
    // Kept as a borrowed pointer, because the device takes ownership in the next line.
    output = silent.get();
    AudioDevice::Of(*engine).Install(std::move(silent));
    engine->log().SetSink([this](LogLevel level, std::string_view message) {
      (level == LogLevel::kError ? errors : warnings).emplace_back(message);
    });
    source = &engine->CreateGameObject("Speaker").AddComponent<AudioSource>();
    Step();
  }
  RecordingOutput& Record() {
    auto recording = std::make_unique<RecordingOutput>();
    RecordingOutput& made = *recording;
    AudioDevice::Of(*engine).Install(std::move(recording));
    // The silent output is no longer the installed one, so the pointer is cleared and a test must
    // use either output or the returned recorder, not both. The device owns the recorder.
    output = nullptr;
    return made;
  }

  SilentAudioOutput* output = nullptr;
  AudioSource* source = nullptr;
  std::vector<std::string> warnings;
  const std::shared_ptr<const AudioClip> shortClip = ToneClip("Short", 0.1);
  const std::shared_ptr<const AudioClip> clip = ToneClip("Clip", 0.3);
  const std::shared_ptr<const AudioClip> longClip = ToneClip("Long", 1.0);
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOnTheUnscaledClock) {
  struct Case {
    const char* name;
    float timeScale;
    int frames;  // of 0.02 s after Play
    bool playing;
  };
  // The clip lasts 0.3 s, or 15 frames. The rows use 14 (0.28 s) and 16 (0.32 s) to stay clear of
  // rounding at the exact end, and a time scale of 0 or 0.25 must make no difference.
  const Case cases[] = {
      {"just started", 1.0f, 0, true},
      {"near the end", 1.0f, 14, true},
      {"past the end", 1.0f, 16, false},
      {"paused game, near the end", 0.0f, 14, true},
      {"paused game, past the end", 0.0f, 16, false},
      {"slow motion, past the end", 0.25f, 16, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine->time().SetTimeScale(c.timeScale);
    ASSERT_TRUE(source->Play(*clip));
    Step(c.frames);
    EXPECT_EQ(source->isPlaying(), c.playing);
    // The voice must agree with the source, so a clip that runs out by itself has to be reported
    // to the output as well.
    EXPECT_EQ(output->voiceOf(*source)->playing, c.playing);  // told when it ended
    source->Stop();
  }
  ExpectNoErrors();
}

TEST_F(AudioSourceTest, ANewPlayCutsOffTheClipBefore) {
  source->Play(*longClip);
  Step(10);  // 0.2 s into the long clip
  source->Play(*shortClip);
  EXPECT_EQ(source->clipName(), "Short");
  EXPECT_EQ(output->voiceOf(*source)->clip, "Short");
  // Both plays reached the output, though its voice now holds only the second clip.
  EXPECT_EQ(output->playCount(), 2);
  Step(6);  // 0.12 s: the short clip is over, though the long one would still play
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(output->voiceOf(*source)->playing);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndDoesNothingOnASilentSource) {
  RecordingOutput& record = Record();
  source->Stop();  // nothing plays: nothing to tell
  source->Play(*longClip, 0.5f);
  Step();
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->Stop();
  Step(60);
  // Three calls to Stop leave one stop line: the first came before any clip and the last after the
  // source was already silent.
  EXPECT_THAT(record.calls, ElementsAre("play Speaker Long 0.5", "stop Speaker"));
}

TEST_F(AudioSourceTest, DisablingTheSourceOrItsObjectStopsItAndKeepsItSilent) {
  struct Case {
    const char* name;
    void (*switchOff)(AudioSource&);
    void (*switchOn)(AudioSource&);
  };
  const Case cases[] = {
      {"source disabled", [](AudioSource& s) { s.SetEnabled(false); },
       [](AudioSource& s) { s.SetEnabled(true); }},
      {"object inactive", [](AudioSource& s) { s.gameObject().SetActive(false); },
       [](AudioSource& s) { s.gameObject().SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    warnings.clear();
    source->Play(*longClip);
    // No Step follows, so switching off has to silence the source and the output at once, not at
    // the next frame.
    c.switchOff(*source);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(output->voiceOf(*source)->playing);
    EXPECT_FALSE(source->canPlay());
    EXPECT_FALSE(source->Play(*clip));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(output->voiceOf(*source)->clip, "Long");  // the output heard of no new clip
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("'Speaker' cannot play 'Clip' while it is inactive"));
    // Switching on again makes the source playable for the next row, whose Play then cuts off this
    // clip.
    c.switchOn(*source);
    EXPECT_TRUE(source->Play(*clip));
  }
}

TEST_F(AudioSourceTest, TheOutputGetsVolumeTimesScaleHeldToZeroToOne) {
  struct Case {
    float volume;
    float scale;
    float gain;
  };
  // The scale is held to 0..1 before it is multiplied: 0.5 x 2 expects 0.5, where holding only the
  // product would give 1. Negative values and a volume that is not a number give 0.
  const Case cases[] = {{1.0f, 1.0f, 1.0f},  {1.0f, 0.5f, 0.5f},  {0.8f, 0.5f, 0.4f},
                        {0.0f, 1.0f, 0.0f},  {1.5f, 1.0f, 1.0f},  {0.5f, 2.0f, 0.5f},
                        {-1.0f, 1.0f, 0.0f}, {1.0f, -0.5f, 0.0f}, {std::nanf(""), 1.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.volume << " x " << c.scale);
    source->volume = c.volume;
    source->Play(*clip, c.scale);
    EXPECT_FLOAT_EQ(source->gain(), c.gain);
    EXPECT_FLOAT_EQ(output->voiceOf(*source)->gain, c.gain);
    // volumeScale() returns the scale as it was passed, even 2 or -0.5, and only the gain is held
    // to the range.
    EXPECT_FLOAT_EQ(source->volumeScale(), c.scale);
  }
}

TEST_F(AudioSourceTest, AVolumeChangeReachesAClipAlreadyPlaying) {
  RecordingOutput& record = Record();
  source->Play(*longClip, 0.5f);
  source->volume = 0.5f;
  // The new volume is a plain field, so the output learns of it during the frame: 0.5 x 0.5 gives
  // the 0.25 recorded below.
  Step();
  Step();  // no change: nothing more to say
  EXPECT_THAT(record.calls, ElementsAre("play Speaker Long 0.5", "gain Speaker 0.25"));
}

TEST_F(AudioSourceTest, TheListenerVolumeReachesTheOutputEveryFrame) {
  source->Play(*longClip, 0.5f);
  EXPECT_FLOAT_EQ(output->audibleGain(*source), 0.5f);
  for (float volume : {0.0f, 0.3f, 1.0f, 0.0f}) {
    AudioListener::Of(*engine).volume = volume;
    Step();
    EXPECT_FLOAT_EQ(output->listenerGain(), volume);
    // The source's own gain stays 0.5 and the listener's is multiplied on top, so 0.3 gives 0.15.
    EXPECT_FLOAT_EQ(output->audibleGain(*source), 0.5f * volume);
    EXPECT_TRUE(source->isPlaying());  // silenced, not stopped
  }
  // A clip started while the listener is silent starts silent, before any frame.
  AudioListener::Of(*engine).volume = 0.0f;
  auto& other = engine->CreateGameObject("Other").AddComponent<AudioSource>();
  other.Play(*clip);
  EXPECT_FLOAT_EQ(output->audibleGain(other), 0.0f);
}

TEST_F(AudioSourceTest, ADestroyedSourceIsReleasedFromTheOutput) {
  RecordingOutput& record = Record();
  source->Play(*longClip);
  engine->Destroy(source->gameObject());
  Step();
  // The order matters: the clip is stopped first and the source released after it, so the output
  // is not asked about a source it has let go.
  EXPECT_THAT(record.calls, ElementsAre("play Speaker Long 1", "stop Speaker", "release Speaker"));
  ExpectNoErrors();
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButPlaysNothing) {
  source->volume = 0.4f;
  source->Play(*longClip);
  GameObject& copy = engine->Instantiate(source->gameObject());
  auto* copied = copy.GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->volume, 0.4f);
  EXPECT_FALSE(copied->isPlaying());
  // The output has no voice for the copy at all, since none is made until a source plays.
  EXPECT_EQ(output->voiceOf(*copied), nullptr);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, InstallingAnOutputStopsWhatPlays) {
  source->Play(*longClip);
  RecordingOutput& record = Record();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(record.listenerGain, 1.0f);  // told at once
  source->Play(*clip);
  // The long clip's end is not told to the new output, which never knew of it. Its record starts
  // with the first clip played after the change.
  EXPECT_THAT(record.calls, ElementsAre("play Speaker Clip 1"));
}

}  // namespace
}  // namespace ts
