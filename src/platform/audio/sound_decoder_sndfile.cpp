// The desktop's sound decoding: whatever libsndfile reads (WAV, OGG, FLAC).
#include <algorithm>
#include <cmath>

#include <sndfile.h>

#include "platform/audio/sound_decoder.h"
#include "platform/resources.h"

namespace ts {
namespace {

// Owns the libsndfile handle, so it is closed on every way out of DecodeSoundFile, exceptions
// included. Copying is deleted because two owners would close it twice.
class SoundFile {
 public:
  explicit SoundFile(const std::filesystem::path& file) {
    handle_ = sf_open(file.c_str(), SFM_READ, &info_);
  }
  ~SoundFile() {
    if (handle_ != nullptr) sf_close(handle_);
  }
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  SNDFILE* handle() const { return handle_; }
  const SF_INFO& info() const { return info_; }

 private:
  // Zeroed because sf_open expects the format field to be 0 when it opens a file for reading.
  SF_INFO info_{};
  SNDFILE* handle_ = nullptr;
};

}  // namespace

DecodedSound DecodeSoundFile(const std::filesystem::path& file) {
  const std::string where = file.string() + ": ";
  SoundFile sound(file);
  if (sound.handle() == nullptr) {
    // With no handle to ask, a null argument makes libsndfile report the error of the failed open.
    throw AssetError(where + "cannot read as sound: " + sf_strerror(nullptr));
  }
  const SF_INFO& info = sound.info();
  if (info.channels != 1 && info.channels != 2) {
    throw AssetError(where + "has " + std::to_string(info.channels) +
                     " channels; clips are mono or stereo");
  }
  // A negative frame count must be refused before the cast to size_t below, which would turn it
  // into a huge size.
  if (info.samplerate <= 0 || info.frames < 0) throw AssetError(where + "has no usable format");
  // Read as -1..1 floats whatever the file holds, then to 16 bits: 16-bit files
  // come back exactly, and float files are not rescaled to their own peak.
  const std::size_t count =
      static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels);
  std::vector<float> decoded(count);
  // This call counts frames, not samples: 100 stereo frames fill 200 floats, which is why the
  // buffer is sized by count.
  const sf_count_t read = sf_readf_float(sound.handle(), decoded.data(), info.frames);
  if (read != info.frames) {
    throw AssetError(where + "ends early (" + std::to_string(read) + " of " +
                     std::to_string(info.frames) + " frames): " + sf_strerror(sound.handle()));
  }
  DecodedSound result;
  result.channels = info.channels;
  result.sampleRate = info.samplerate;
  result.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Scaling takes 0.5 to 16384, but 1.0 to 32768, one more than 16 bits hold, so the clamp makes
    // it 32767. NaN is replaced first because it would pass through the clamp, and converting it
    // to an integer is undefined.
    const float scaled = std::isnan(decoded[i]) ? 0.0f : std::nearbyint(decoded[i] * 32768.0f);
    result.samples[i] = static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
  }
  return result;
}

}  // namespace ts
