// The browser's sound decoding: WAV files through the game's own reader.
#include <stdexcept>

#include "platform/audio/sound_decoder.h"
#include "platform/audio/wav_reader.h"
#include "platform/resources.h"
#include "platform/regular_file.h"
#include "platform/ui/file_bytes.h"

namespace ts {

DecodedSound DecodeSoundFile(const std::filesystem::path& file) {
  // The comparison is exact, so a file ending in ".WAV" is refused before any of its bytes are
  // read.
  if (file.extension() != ".wav") {
    throw AssetError(file.string() + ": only WAV sounds can be played in this build");
  }
  try {
    const std::vector<unsigned char> bytes = ReadFileBytes(file, file_limits::kSoundFile);
    return DecodeWav(bytes);
  } catch (const std::runtime_error& error) {
    // DecodeWav sees only bytes, so the path is put in front of its message here.
    throw AssetError(file.string() + ": " + error.what());
  }
}

}  // namespace ts
