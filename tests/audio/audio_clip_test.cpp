// Sound clips: reading WAV and OGG files from the assets folder, the errors
// that name the file, clip references in scene files, and the game's own clips.
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <sndfile.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "sound_test_support.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::HasSubstr;
using testing::ScratchDir;

// An engine on an assets folder of the test's own.
class AudioClipFiles : public ::testing::Test {
 protected:
  // The engine is made in the body because its configuration needs the scratch folder's path
  // first. Saved data goes into a subfolder of the same scratch folder, so nothing is read from or
  // written to the real ones.
  AudioClipFiles() {
    EngineConfig config;
    config.assetsPath = assets.path();
    config.persistentDataPath = assets.path() / "data";
    engine = std::make_unique<Engine>(backend, std::move(config));
  }
  std::filesystem::path File(const std::string& relative) const { return assets.path() / relative; }

  // Members are destroyed in reverse order, so the engine goes before the backend and the folder
  // it was built on. Keep it declared last.
  ScratchDir assets;
  HeadlessBackend backend;
  std::unique_ptr<Engine> engine;
};

struct FileCase {
  const char* name;
  const char* file;  // under Sounds/
  int format;
  int channels;
  int rate;
  double seconds;
};

TEST_F(AudioClipFiles, DecodesWavAndOggToSixteenBitPcm) {
  const FileCase cases[] = {
      {"wav 16-bit mono", "Mono16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100, 0.25},
      {"wav 16-bit stereo", "Stereo16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 22050, 0.5},
      {"wav 24-bit mono", "Mono24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1, 48000, 0.1},
      {"wav float stereo", "StereoFloat.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100, 0.2},
      {"ogg vorbis mono", "Vorbis.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100, 0.4},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::WriteSoundFile(File(std::string("Sounds/") + c.file), c.format, c.channels, c.rate,
                            testing::Sine(c.seconds, 500.0, 0.5, c.channels, c.rate));
    // Clips are asked for without an extension: "Mono16.wav" is loaded as "Sounds/Mono16", and the
    // loader finds the file type itself.
    const std::string path = "Sounds/" + std::filesystem::path(c.file).stem().string();
    const auto clip = AudioClip::Load(*engine, path);
    EXPECT_EQ(clip->name(), path);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->sampleRate(), c.rate);
    // The length may be off by one frame at most, for example 1/44100 s for the first case.
    EXPECT_NEAR(clip->length(), c.seconds, 1.0 / c.rate);
    // Samples are counted per channel: the 16-bit stereo case has 0.5 s * 22050 = 11025 frames and
    // so 22050 samples.
    ASSERT_EQ(clip->samples().size(), clip->frameCount() * static_cast<std::size_t>(c.channels));
    // A sine at half of full scale comes out at half of the 16-bit range.
    const auto [low, high] = std::minmax_element(clip->samples().begin(), clip->samples().end());
    // Half of 32768 is 16384. The margin of 820 is about 5 percent, which leaves room for Vorbis,
    // whose compression does not give back exact samples.
    EXPECT_NEAR(*high, 16384, 820);
    EXPECT_NEAR(*low, -16384, 820);
  }
}

TEST_F(AudioClipFiles, SixteenBitSamplesComeBackExactlyAndFloatsAreHeldToRange) {
  // Covers silence, the smallest steps either side of it and both ends of the 16-bit range, where
  // a scaling or rounding slip would show.
  const std::vector<std::int16_t> pcm = {0, 1, -1, 12345, -12345, 32767, -32768};
  std::filesystem::create_directories(File("Sounds"));
  SF_INFO info{};
  // When writing, libsndfile takes the channels, rate and format from this structure, so they must
  // be set before sf_open.
  info.channels = 1;
  info.samplerate = 8000;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(File("Sounds/Exact.wav").c_str(), SFM_WRITE, &info);
  ASSERT_NE(out, nullptr);
  sf_writef_short(out, pcm.data(), static_cast<sf_count_t>(pcm.size()));
  // Closing completes the file and its header, so it has to come before the clip is loaded.
  sf_close(out);
  EXPECT_EQ(AudioClip::Load(*engine, "Sounds/Exact")->samples(), pcm);

  // Float files may go past full scale; they are clipped, not scaled down.
  testing::WriteSoundFile(File("Sounds/Loud.wav"), SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000,
                          {0.5f, 1.5f, -2.0f, -0.25f});
  // Full scale is 32768: 0.5 gives 16384 and -0.25 gives -8192, while 1.5 and -2.0 would give
  // 49152 and -65536 and stop at the ends of the range.
  const std::vector<std::int16_t> loud = {16384, 32767, -32768, -8192};
  EXPECT_EQ(AudioClip::Load(*engine, "Sounds/Loud")->samples(), loud);
}

TEST_F(AudioClipFiles, AWavFileWinsOverAnOggOfTheSameName) {
  testing::WriteSoundFile(File("Sounds/Both.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100,
                          testing::Sine(0.1, 440.0, 0.5));
  testing::WriteSoundFile(File("Sounds/Both.ogg"), SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100,
                          testing::Sine(0.3, 440.0, 0.5));
  // The two files differ in length, so 0.1 s rather than 0.3 s tells that the WAV was the one
  // read.
  EXPECT_NEAR(AudioClip::Load(*engine, "Sounds/Both")->length(), 0.1, 1e-4);
}

TEST_F(AudioClipFiles, AClipIsReadOnceAndSharedWhileHeld) {
  testing::WriteSoundFile(File("Sounds/Once.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100,
                          testing::Sine(0.1, 440.0, 0.5));
  auto first = AudioClip::Load(*engine, "Sounds/Once");
  EXPECT_EQ(AudioClip::Load(*engine, "Sounds/Once"), first);
  // The serial is copied out before the clip is let go. Comparing addresses later would prove
  // nothing, since a new clip may be given the memory of the old one.
  const std::uint64_t serial = first->serial();
  first.reset();  // nothing holds it: the next load reads the file again
  // The new content is twice as long, so the length below shows that the file was read again and
  // not just wrapped in a new object.
  testing::WriteSoundFile(File("Sounds/Once.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100,
                          testing::Sine(0.2, 440.0, 0.5));
  const auto again = AudioClip::Load(*engine, "Sounds/Once");
  EXPECT_NE(again->serial(), serial);
  EXPECT_NEAR(again->length(), 0.2, 1e-4);
}

TEST_F(AudioClipFiles, LoadingErrorsNameTheFile) {
  std::filesystem::create_directories(File("Sounds"));
  std::ofstream(File("Sounds/Noise.wav")) << "this is not a sound file";
  // A well-formed file with three channels, so the refusal comes from the channel count and not
  // from unreadable data.
  testing::WriteSoundFile(File("Sounds/Surround.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3, 44100,
                          testing::Sine(0.1, 440.0, 0.5, 3));
  struct Case {
    const char* path;
    const char* message;  // a part of what the error says
  };
  const Case cases[] = {
      {"Sounds/Missing", "Sounds/Missing.wav: no such sound file"},
      {"Sounds/Noise", "Sounds/Noise.wav: cannot read as sound"},
      {"Sounds/Surround", "Sounds/Surround.wav: has 3 channels"},
      {"../Sounds/Outside", "is not an asset path"},
      {"", "is not an asset path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      AudioClip::Load(*engine, c.path);
      ADD_FAILURE() << "loaded";
    } catch (const AssetError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message));
    }
  }
}

TEST_F(AudioClipFiles, AReferenceLoadsItsClipOnFirstUse) {
  AudioClipRef ref("Sounds/Later");
  // A failed load is not remembered: the same reference succeeds below once the file exists.
  EXPECT_THROW(ref.Get(*engine), AssetError);  // not there yet
  testing::WriteSoundFile(File("Sounds/Later.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100,
                          testing::Sine(0.15, 440.0, 0.5));
  const AudioClip& clip = ref.Get(*engine);
  // The same address twice means that the reference keeps its clip and does not load another on
  // each use.
  EXPECT_EQ(&ref.Get(*engine), &clip);
  EXPECT_NEAR(clip.length(), 0.15, 1e-4);

  // Using an empty reference is an error in the calling code, not a missing asset, and so throws a
  // different type.
  EXPECT_THROW(AudioClipRef().Get(*engine), std::logic_error);
  const AudioClipRef made(testing::ToneClip("Made", 0.2));
  EXPECT_EQ(made.path(), "Made");
  EXPECT_NEAR(made.Get(*engine).length(), 0.2, 1e-4);  // never looked for on disk
}

TEST(AudioClipRefField, ReadsAPathOrNull) {
  // Reading a field requires a context that can resolve scene objects. A clip reference is a plain
  // path, so one that finds nothing will do.
  struct NoObjects final : LoadContext {
    GameObject* Resolve(std::string_view) const override { return nullptr; }
  } context;
  // Starts with a path already set, so the reads below must replace or clear it and cannot pass by
  // leaving the reference alone.
  AudioClipRef ref("Sounds/Old");
  FieldCodec<AudioClipRef>::Read(nlohmann::json("Sounds/Find0"), ref, context);
  EXPECT_EQ(ref.path(), "Sounds/Find0");
  FieldCodec<AudioClipRef>::Read(nlohmann::json(nullptr), ref, context);
  EXPECT_TRUE(ref.empty());
  FieldCodec<AudioClipRef>::Read(nlohmann::json(""), ref, context);
  EXPECT_TRUE(ref.empty());
  EXPECT_THROW(FieldCodec<AudioClipRef>::Read(nlohmann::json(3), ref, context), FieldError);
  EXPECT_THROW(
      FieldCodec<AudioClipRef>::Read(nlohmann::json::array({"Sounds/Find0"}), ref, context),
      FieldError);
}

TEST(AudioClipMade, RefusesWhatIsNotMonoOrStereoPcm) {
  // Each refusal has a single cause: 6 samples divide evenly by 3 channels and by 1, leaving the
  // channel count and then the zero rate at fault. In the third, 5 samples cannot fill whole
  // stereo frames.
  EXPECT_THROW(AudioClip("x", 3, 44100, std::vector<std::int16_t>(6)), std::invalid_argument);
  EXPECT_THROW(AudioClip("x", 1, 0, std::vector<std::int16_t>(6)), std::invalid_argument);
  EXPECT_THROW(AudioClip("x", 2, 44100, std::vector<std::int16_t>(5)), std::invalid_argument);
  // 16000 samples over 2 channels are 8000 frames, which last exactly one second at 8000 frames
  // per second.
  const AudioClip stereo("x", 2, 8000, std::vector<std::int16_t>(16000));
  EXPECT_EQ(stereo.frameCount(), 8000u);
  EXPECT_DOUBLE_EQ(stereo.length(), 1.0);
}

// The clips tools/make_sounds.py wrote into the repository's assets.
class GameSoundClips : public testing::EngineTest {};

TEST_F(GameSoundClips, AreShortCleanMonoClips) {
  const char* clips[] = {"Skip", "Tap", "Chime", "Complete", "Restart", "Find0", "Find1", "Find2"};
  for (const char* name : clips) {
    SCOPED_TRACE(name);
    const auto clip = AudioClip::Load(*engine, std::string("Sounds/") + name);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_GE(clip->length(), 0.1);
    EXPECT_LE(clip->length(), 1.2);
    const auto& s = clip->samples();
    int peak = 0;
    // The peak is taken over absolute values as int, because the magnitude of -32768 does not fit
    // in 16 bits.
    for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // Out of 32768, the bounds ask for a peak between roughly 24 and 89 percent of full scale.
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_LT(peak, 29000) << "too close to clipping";
    // They start softly and fade out fully: no click at either end.
    EXPECT_LT(std::abs(static_cast<int>(s.front())), 200);
    EXPECT_LT(std::abs(static_cast<int>(s.back())), 50);
  }
}

}  // namespace
}  // namespace ts
