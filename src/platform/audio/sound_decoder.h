// Decoding of sound files into 16-bit PCM, the one step of AudioClip that
// depends on the platform: libsndfile on the desktop (WAV, OGG and more), the
// game's own WAV reader in the browser, where libsndfile is not built.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ts {

struct DecodedSound {
  int channels = 0;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;  // interleaved
};

// Throws AssetError naming the file, with the reason.
DecodedSound DecodeSoundFile(const std::filesystem::path& file);

}  // namespace ts
