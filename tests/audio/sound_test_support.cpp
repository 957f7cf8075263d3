/*
 * Carries float samples to and from disk through libsndfile, so a test can compare what went in
 * with what came out. The vectors hold interleaved samples while libsndfile counts frames, one
 * sample for each channel, so both directions convert between the two. A file that cannot be
 * opened raises std::runtime_error.
 */
#include "sound_test_support.h"

#include <stdexcept>

#include <sndfile.h>

namespace ts::testing {

void WriteSoundFile(const std::filesystem::path& file, int format, int channels, int rate,
                    const std::vector<float>& samples) {
  std::filesystem::create_directories(file.parent_path());
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = rate;
  info.format = format;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (out == nullptr) throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
  // Whole frames only: 5 samples on 2 channels make 2 frames, and the fifth is left out.
  const auto frames = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels));
  const sf_count_t written = sf_writef_float(out, samples.data(), frames);
  sf_close(out);
  if (written != frames) throw std::runtime_error(file.string() + ": short write");
}

SoundFileContents ReadSoundFile(const std::filesystem::path& file) {
  SF_INFO info{};
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
  if (in == nullptr) throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
  SoundFileContents contents;
  contents.channels = info.channels;
  contents.rate = info.samplerate;
  contents.samples.resize(static_cast<std::size_t>(info.frames) *
                          static_cast<std::size_t>(info.channels));
  const sf_count_t read = sf_readf_float(in, contents.samples.data(), info.frames);
  sf_close(in);
  // Fewer frames may arrive than the header announced; shrinking keeps zeros from posing as sound.
  contents.samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
  return contents;
}

}  // namespace ts::testing
