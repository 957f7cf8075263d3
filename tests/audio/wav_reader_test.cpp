// The WAV reader of the browser build: it must give the same 16-bit samples as
// the desktop's libsndfile for every WAV the game could ship, and say what is
// wrong with a file it cannot read.
#include "platform/audio/wav_reader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sndfile.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/sound_decoder.h"
#include "sound_test_support.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::HasSubstr;
using testing::ScratchDir;

// DecodeWav takes bytes where DecodeSoundFile takes a path. Binary mode keeps the samples from
// being altered as line ends. A file that does not open gives an empty vector, not an error.
std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `format` is the sample encoding alone; the test adds SF_FORMAT_WAV to it. `name` ends up in the
// test's name, so it must be unique and hold only letters and digits.
struct FormatCase {
  const char* name;
  int format;
  int channels;
};

class WavReaderMatchesLibsndfile : public ::testing::TestWithParam<FormatCase> {};

// One file goes through both decoders, and libsndfile's result is the yardstick for the other.
TEST_P(WavReaderMatchesLibsndfile, SampleForSample) {
  const FormatCase& c = GetParam();
  ScratchDir folder;
  const auto file = folder.path() / "tone.wav";
  // Loud enough to reach both ends of the range, and past it for floats.
  std::vector<float> samples = testing::Sine(0.05, 440.0, 0.999, c.channels, 22050);
  samples.push_back(1.0f);
  samples.push_back(-1.0f);
  // In stereo the two full-scale samples make a single frame, 1 on the left and -1 on the right.
  // This adds one more whole frame; a lone sample here would be dropped when the file is written.
  if (c.channels == 2) samples.insert(samples.end(), {0.25f, -0.25f});
  testing::WriteSoundFile(file, SF_FORMAT_WAV | c.format, c.channels, 22050, samples);

  const DecodedSound expected = DecodeSoundFile(file);
  const DecodedSound decoded = DecodeWav(ReadBytes(file));
  EXPECT_EQ(decoded.channels, expected.channels);
  EXPECT_EQ(decoded.sampleRate, 22050);
  // Fatal on a mismatch, because the loop below indexes both vectors by the same `i`.
  ASSERT_EQ(decoded.samples.size(), expected.samples.size());
  for (std::size_t i = 0; i < decoded.samples.size(); ++i) {
    // One step of the 16-bit range is allowed, since the two decoders may round wider or float
    // samples differently.
    ASSERT_NEAR(decoded.samples[i], expected.samples[i], 1) << "sample " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, WavReaderMatchesLibsndfile,
                         ::testing::Values(FormatCase{"U8Mono", SF_FORMAT_PCM_U8, 1},
                                           FormatCase{"Pcm16Mono", SF_FORMAT_PCM_16, 1},
                                           FormatCase{"Pcm16Stereo", SF_FORMAT_PCM_16, 2},
                                           FormatCase{"Pcm24Stereo", SF_FORMAT_PCM_24, 2},
                                           FormatCase{"Pcm32Mono", SF_FORMAT_PCM_32, 1},
                                           FormatCase{"FloatStereo", SF_FORMAT_FLOAT, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// No tolerance here, unlike the made-up tones above: the samples must be equal one for one.
TEST(WavReader, ReadsTheGamesOwnSoundsExactly) {
  const std::filesystem::path sounds = testing::EngineTest::AssetsPath() / "Sounds";
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sounds)) {
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path().string());
    const DecodedSound expected = DecodeSoundFile(entry.path());
    const DecodedSound decoded = DecodeWav(ReadBytes(entry.path()));
    EXPECT_EQ(decoded.sampleRate, expected.sampleRate);
    EXPECT_EQ(decoded.samples, expected.samples);
    ++read;
  }
  // Without this count, a folder with no .wav in it would pass without comparing anything.
  EXPECT_GT(read, 0) << "no sounds in " << sounds;
}

// A minimal file: RIFF header, then the given chunks as they are.
std::vector<unsigned char> Riff(const std::vector<std::vector<unsigned char>>& chunks) {
  // The four zeros stand where the RIFF size goes. The test that decodes such a file successfully
  // therefore also needs the reader to accept a size of 0.
  std::vector<unsigned char> bytes = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  for (const auto& chunk : chunks) bytes.insert(bytes.end(), chunk.begin(), chunk.end());
  return bytes;
}

// `size` is written as given and not taken from `body`, so a case can announce more than it holds.
// It goes out low byte first: 100 becomes 64 00 00 00 in hex. No padding byte follows an odd body.
std::vector<unsigned char> Chunk(const char* tag, std::uint32_t size,
                                 std::vector<unsigned char> body) {
  std::vector<unsigned char> bytes(tag, tag + 4);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back((size >> shift) & 0xFF);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

// Builds the 16-byte PCM form: encoding, channels, rate, six zero bytes for byte rate and block
// align, then bits. Encoding, channels and bits keep only their low byte, so they must stay below
// 256.
std::vector<unsigned char> Fmt(std::uint16_t encoding, std::uint16_t channels, std::uint16_t bits) {
  const std::uint32_t rate = 8000;
  std::vector<unsigned char> body = {static_cast<unsigned char>(encoding), 0,
                                     static_cast<unsigned char>(channels), 0};
  for (int shift = 0; shift < 32; shift += 8) body.push_back((rate >> shift) & 0xFF);
  body.insert(body.end(), {0, 0, 0, 0, 0, 0, static_cast<unsigned char>(bits), 0});
  return Chunk("fmt ", static_cast<std::uint32_t>(body.size()), body);
}

TEST(WavReader, AStreamedDataSizeReadsToTheEndAndACutFrameIsDropped) {
  // Writers that stream never fill in the size: it stays 0xFFFFFFFF.
  const auto bytes =
      Riff({Fmt(1, 1, 16), Chunk("data", 0xFFFFFFFFu, {0x00, 0x40, 0x00, 0xC0, 0x7F})});
  const DecodedSound sound = DecodeWav(bytes);
  // 00 40 is 0x4000 and 00 C0 is 0xC000, which is -0x4000 when signed; the fifth byte, 7F, is half
  // a sample and is dropped.
  EXPECT_EQ(sound.samples, (std::vector<std::int16_t>{0x4000, -0x4000}));
}

TEST(WavReader, SaysWhatIsWrong) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* reason;
  };
  const std::vector<unsigned char> someData = Chunk("data", 2, {0, 0});
  // Each case spoils one thing and keeps the rest valid, so the reason is unambiguous. In "cut
  // chunk", LIST announces 100 bytes but only 36 follow: its own 2, 24 of fmt and 10 of data.
  const std::vector<Case> cases = {
      {"not RIFF", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF WAVE file"},
      {"too short", {'R', 'I', 'F', 'F'}, "not a RIFF WAVE file"},
      {"no fmt", Riff({someData}), "no fmt chunk"},
      {"no data", Riff({Fmt(1, 1, 16)}), "no data chunk"},
      {"cut chunk", Riff({Chunk("LIST", 100, {1, 2}), Fmt(1, 1, 16), someData}),
       "ends inside a chunk"},
      {"short fmt", Riff({Chunk("fmt ", 4, {1, 0, 1, 0}), someData}), "fmt chunk is too short"},
      {"ADPCM", Riff({Fmt(2, 1, 4), someData}), "only integer PCM and 32-bit float"},
      {"12-bit", Riff({Fmt(1, 1, 12), someData}), "only integer PCM and 32-bit float"},
      {"surround", Riff({Fmt(1, 6, 16), someData}), "6 channels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      DecodeWav(c.bytes);
      // Not fatal, so the remaining cases still run. An exception of a type other than
      // std::runtime_error is not caught here and fails the whole test.
      ADD_FAILURE() << "read without complaint";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.reason));
    }
  }
}

}  // namespace
}  // namespace ts
