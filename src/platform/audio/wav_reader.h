// WavReader: RIFF WAVE files of integer PCM (8, 16, 24 or 32 bits) or 32-bit
// float samples, mono or stereo, into 16-bit PCM. It serves the browser build,
// which has no libsndfile; the sounds the game ships are 16-bit PCM WAV.
#pragma once

#include <span>
#include <string>

#include "platform/audio/sound_decoder.h"

namespace ts {

// Throws std::runtime_error saying what is wrong with the bytes (the caller
// adds the file's name).
DecodedSound DecodeWav(std::span<const unsigned char> bytes);

}  // namespace ts
