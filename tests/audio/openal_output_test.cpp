// The OpenAL Soft output, played for real into the "wave" driver's file and
// read back: the find-sound cycle at half volume, a cut-off on one source and
// silence while the listener volume is 0.
//
// The wave driver mixes in real time on a thread of its own, so the test runs
// the engine on the wall clock for about two seconds. The analysis does not
// depend on exact timing: it finds the stretches of sound in the file and
// checks their order, loudness, pitch and length.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <sndfile.h>

#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/openal/openal_audio_output.h"
#include "sound_test_support.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using Clock = std::chrono::steady_clock;
using testing::ScratchDir;

constexpr double kAmplitude = 0.5;

struct ToneFile {
  const char* name;
  double frequency;
  double seconds;
};

// acSE01: 0 reference, 1 long, 2 short, 3 and 4 unused, 5 the middle find.
// acSE02: the first and last finds.
constexpr ToneFile kTones[] = {
    {"Reference", 330.0, 0.12}, {"Long", 440.0, 0.6},   {"Short", 1320.0, 0.1},
    {"Find0", 550.0, 0.12},     {"Find1", 770.0, 0.12}, {"Find2", 990.0, 0.12},
};

// A stretch of sound in the recording, in frames.
struct Stretch {
  std::size_t begin;
  std::size_t end;
  double seconds(int rate) const { return static_cast<double>(end - begin) / rate; }
};

// Stretches whose 5 ms windows peak above `threshold`; gaps of up to 10 ms
// inside a sound do not split it.
std::vector<Stretch> FindStretches(const std::vector<float>& mono, int rate, float threshold) {
  const std::size_t window = static_cast<std::size_t>(rate) / 200;
  std::vector<Stretch> runs;
  for (std::size_t start = 0; start + window <= mono.size(); start += window) {
    float peak = 0.0f;
    for (std::size_t i = start; i < start + window; ++i) peak = std::max(peak, std::abs(mono[i]));
    if (peak < threshold) continue;
    if (!runs.empty() && start - runs.back().end <= 2 * window) {
      runs.back().end = start + window;
    } else {
      runs.push_back({start, start + window});
    }
  }
  return runs;
}

double Rms(const std::vector<float>& mono, std::size_t begin, std::size_t end) {
  double sum = 0.0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(mono[i]) * mono[i];
  return std::sqrt(sum / static_cast<double>(end - begin));
}

double Peak(const std::vector<float>& mono, std::size_t begin, std::size_t end) {
  float peak = 0.0f;
  for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, std::abs(mono[i]));
  return peak;
}

// From the zero crossings.
double Frequency(const std::vector<float>& mono, std::size_t begin, std::size_t end, int rate) {
  int crossings = 0;
  for (std::size_t i = begin + 1; i < end; ++i) {
    if ((mono[i - 1] < 0.0f) != (mono[i] < 0.0f)) ++crossings;
  }
  return crossings * rate / (2.0 * static_cast<double>(end - begin));
}

// The middle of a run, away from its edges.
std::pair<std::size_t, std::size_t> Middle(const Stretch& run) {
  const std::size_t quarter = (run.end - run.begin) / 4;
  return {run.begin + quarter, run.end - quarter};
}

// "0.10 s +0.12 s peak 0.31" for each stretch, for a failure's message.
std::string Describe(const std::vector<Stretch>& runs, const std::vector<float>& mono, int rate) {
  std::ostringstream text;
  text.precision(3);
  for (const Stretch& run : runs) {
    text << "\n  " << static_cast<double>(run.begin) / rate << " s +" << run.seconds(rate)
         << " s peak " << Peak(mono, run.begin, run.end);
  }
  return text.str();
}

class AudioThroughOpenAl : public ::testing::Test {
 protected:
  void SetUp() override {
    wave = scratch.path() / "recorded.wav";
    const auto config = scratch.path() / "alsoft.conf";
    std::ofstream(config) << "[general]\n"
                             "drivers = wave\n"
                             "channels = stereo\n"
                             "frequency = 44100\n"
                             "sample-type = float32\n"
                             "hrtf = false\n"
                             "output-limiter = false\n"
                             "dither = false\n"
                             "[wave]\n"
                             "file = "
                          << wave.string() << "\n";
    // OpenAL Soft reads both when it first starts, before the first device opens.
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", config.c_str(), 1);
    for (const ToneFile& tone : kTones) {
      testing::WriteSoundFile(
          scratch.path() / "assets" / "Sounds" / (std::string(tone.name) + ".wav"),
          SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, testing::kRate,
          testing::Sine(tone.seconds, tone.frequency, kAmplitude));
    }
  }

  // Runs the engine's frames on the wall clock for `seconds`.
  void RunFor(Engine& engine, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const auto now = Clock::now();
      engine.Frame(std::chrono::duration<float>(now - lastFrame_).count());
      lastFrame_ = now;
    }
  }

  // Plays the whole sequence; the device is closed (and the file complete) on return.
  void Record() {
    HeadlessBackend backend;
    EngineConfig config;
    config.assetsPath = scratch.path() / "assets";
    config.persistentDataPath = scratch.path() / "data";
    Engine engine(backend, std::move(config));
    auto output = std::make_unique<OpenAlAudioOutput>();
    OpenAlAudioOutput& openal = *output;
    AudioDevice::Of(engine).Install(std::move(output));
    ASSERT_TRUE(std::filesystem::exists(wave)) << "the wave driver did not open";

    GameObject& object = engine.CreateGameObject("Audio");
    auto& audio = object.AddComponent<AudioManager>();
    audio.SE01 = &engine.CreateGameObject("SE01", &object.transform()).AddComponent<AudioSource>();
    audio.SE02 = &engine.CreateGameObject("SE02", &object.transform()).AddComponent<AudioSource>();
    for (const char* name : {"Reference", "Long", "Short", "Reference", "Reference", "Find1"}) {
      audio.acSE01.emplace_back(std::string("Sounds/") + name);
    }
    audio.acSE02 = {AudioClipRef("Sounds/Find0"), AudioClipRef("Sounds/Find2")};
    std::vector<std::string> warnings;
    engine.log().SetSink(
        [&warnings](LogLevel, std::string_view message) { warnings.emplace_back(message); });
    lastFrame_ = Clock::now();
    RunFor(engine, 0.1);

    audio.PlaySE01(0);  // the reference, at full volume
    RunFor(engine, 0.27);
    for (int find = 0; find < 3; ++find) {
      audio.PlaySERemain();  // Find0 on SE02, Find1 on SE01, Find2 on SE02, at half volume
      RunFor(engine, 0.27);
    }
    audio.PlaySE01(1);  // long, cut off by the short one
    EXPECT_TRUE(openal.DevicePlays(*audio.SE01));
    RunFor(engine, 0.1);
    audio.PlaySE01(2);
    RunFor(engine, 0.25);
    audio.PlaySE01(1);  // long again, muted in the middle
    RunFor(engine, 0.08);
    audio.MuteSE(true);
    RunFor(engine, 0.08);
    audio.PlaySE02(0);  // starts and ends while muted
    RunFor(engine, 0.22);
    audio.MuteSE(false);  // the long one plays on for about 0.2 s
    EXPECT_TRUE(openal.DevicePlays(*audio.SE01));
    EXPECT_TRUE(audio.SE01->isPlaying());
    RunFor(engine, 0.35);
    // The device and the engine's clock agree that it has ended.
    EXPECT_FALSE(openal.DevicePlays(*audio.SE01));
    EXPECT_FALSE(audio.SE01->isPlaying());
    EXPECT_TRUE(warnings.empty()) << warnings.front();
  }

  ScratchDir scratch;
  std::filesystem::path wave;

 private:
  Clock::time_point lastFrame_;
};

TEST_F(AudioThroughOpenAl, RecordsTheFindCycleACutOffAndSilenceWhileMuted) {
  ASSERT_NO_FATAL_FAILURE(Record());
  const testing::SoundFileContents recorded = testing::ReadSoundFile(wave);
  ASSERT_EQ(recorded.rate, 44100);
  ASSERT_EQ(recorded.channels, 2);
  const int rate = recorded.rate;
  std::vector<float> left;
  for (std::size_t i = 0; i < recorded.samples.size(); i += 2) {
    left.push_back(recorded.samples[i]);
    ASSERT_NEAR(recorded.samples[i], recorded.samples[i + 1], 1e-4f) << "a flat sound is centred";
  }
  ASSERT_GT(left.size(), static_cast<std::size_t>(2 * rate));

  const std::vector<Stretch> runs = FindStretches(left, rate, 0.02f);
  // Reference, three finds, the cut-off pair, the long one before and after the mute.
  ASSERT_EQ(runs.size(), 7u) << Describe(runs, left, rate);
  struct Expected {
    const char* name;
    double frequency;
    double loudness;  // of the reference's
    double minSeconds;
    double maxSeconds;
  };
  // The 0.12 s clips may come out a window or two short when the mixer thread
  // is late on a loaded machine; what counts is that each plays on its own.
  const Expected expected[] = {
      {"reference", 330.0, 1.0, 0.09, 0.15},
      {"first find", 550.0, 0.5, 0.09, 0.15},
      {"middle find", 770.0, 0.5, 0.09, 0.15},
      {"last find", 990.0, 0.5, 0.09, 0.15},
      {"long cut off by short", 440.0, 1.0, 0.15, 0.4},  // the long one alone is 0.6 s
      {"long before the mute", 440.0, 1.0, 0.03, 0.3},
      {"long after the mute", 440.0, 1.0, 0.08, 0.4},
  };
  const auto [refBegin, refEnd] = Middle(runs[0]);
  const double reference = Rms(left, refBegin, refEnd);
  EXPECT_GT(reference, 0.1);
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const Expected& e = expected[k];
    SCOPED_TRACE(e.name);
    const Stretch& run = runs[k];
    EXPECT_GE(run.seconds(rate), e.minSeconds);
    EXPECT_LE(run.seconds(rate), e.maxSeconds);
    // Where the cut-off run starts, the long clip plays; the short one ends it.
    const std::size_t span = std::min<std::size_t>((run.end - run.begin) / 2, rate / 25);
    const auto [begin, end] =
        k == 4 ? std::pair(run.begin + span / 4, run.begin + span) : Middle(run);
    EXPECT_NEAR(Rms(left, begin, end) / reference, e.loudness, 0.08 * e.loudness);
    EXPECT_NEAR(Frequency(left, begin, end, rate), e.frequency, 0.08 * e.frequency);
  }
  const Stretch& cut = runs[4];
  EXPECT_NEAR(Frequency(left, cut.end - rate / 20, cut.end - rate / 200, rate), 1320.0, 100.0);
  EXPECT_NEAR(Rms(left, cut.end - rate / 20, cut.end - rate / 200) / reference, 1.0, 0.08);

  // While muted: the long clip and the sound started then are not heard at all.
  const Stretch& before = runs[5];
  const Stretch& after = runs[6];
  EXPECT_GE(static_cast<double>(after.begin - before.end) / rate, 0.2);
  EXPECT_LT(Peak(left, before.end + rate / 100, after.begin - rate / 100), 1e-3);
  // And around everything else, silence too.
  EXPECT_LT(Peak(left, 0, runs[0].begin), 1e-3);
  EXPECT_LT(Peak(left, runs[1].end + rate / 100, runs[2].begin - rate / 100), 1e-3);
}

}  // namespace
}  // namespace ts
