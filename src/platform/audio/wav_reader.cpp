/*
 * Turns the bytes of a RIFF WAVE file into interleaved 16-bit samples. DecodeWav walks the chunks
 * once, keeping the parsed fmt chunk and a view of the data chunk, which may come in either order,
 * and judges the format only after the walk. CheckFormat has to pass before frame sizes are
 * computed or SampleAt is called, since both rely on its limits. Every sample goes through a float
 * on its way to 16 bits, whatever its stored width.
 */
#include "platform/audio/wav_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace ts {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Builds the value from little-endian bytes by shifts, so neither alignment nor the host's byte
// order matters: 44 AC 00 00 gives 0xAC44, which is 44100. Nothing is bounds-checked here; the
// caller makes sure that four bytes follow `at`.
std::uint32_t Read32(std::span<const unsigned char> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Read16(std::span<const unsigned char> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool IsTag(std::span<const unsigned char> bytes, std::size_t at, const char* tag) {
  return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

struct Format {
  std::uint16_t encoding = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
};

Format ReadFormat(std::span<const unsigned char> chunk) {
  if (chunk.size() < 16) throw std::runtime_error("its fmt chunk is too short");
  Format format;
  format.encoding = Read16(chunk, 0);
  format.channels = Read16(chunk, 2);
  // The cap keeps the cast to int positive; 0xFFFFFFFF would otherwise turn into -1.
  format.sampleRate = static_cast<int>(std::min<std::uint32_t>(Read32(chunk, 4), 1u << 30));
  format.bitsPerSample = Read16(chunk, 14);
  // WAVE_FORMAT_EXTENSIBLE keeps the real encoding in the first two bytes of
  // its sub-format GUID.
  if (format.encoding == kFormatExtensible && chunk.size() >= 26) {
    // The size test covers bytes 24 and 25. A shorter extensible chunk keeps 0xFFFE as its
    // encoding, which CheckFormat then refuses.
    format.encoding = Read16(chunk, 24);
  }
  return format;
}

// One sample at `at` as a -1..1 float.
float SampleAt(std::span<const unsigned char> data, std::size_t at, const Format& format) {
  if (format.encoding == kFormatFloat) {
    float value = 0.0f;
    std::memcpy(&value, data.data() + at, sizeof value);
    // A NaN would pass through the clamp in DecodeWav, and converting it to an integer is
    // undefined, so it becomes silence.
    return std::isnan(value) ? 0.0f : value;
  }
  switch (format.bitsPerSample) {
    case 8:
      // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
      // about 0.992.
      return (static_cast<float>(data[at]) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(Read16(data, at))) / 32768.0f;
    case 24: {
      std::uint32_t raw = static_cast<std::uint32_t>(data[at]) |
                          static_cast<std::uint32_t>(data[at + 1]) << 8 |
                          static_cast<std::uint32_t>(data[at + 2]) << 16;
      // Copies the 24-bit sign into the top byte: 0xFFFFFF becomes 0xFFFFFFFF, which is -1 rather
      // than 16777215.
      if ((raw & 0x800000u) != 0) raw |= 0xFF000000u;
      return static_cast<float>(static_cast<std::int32_t>(raw)) / 8388608.0f;
    }
    default:
      // Only 32-bit integers get here, because CheckFormat admits no other width.
      return static_cast<float>(static_cast<std::int32_t>(Read32(data, at))) / 2147483648.0f;
  }
}

void CheckFormat(const Format& format) {
  const bool integer =
      format.encoding == kFormatPcm && (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                                        format.bitsPerSample == 24 || format.bitsPerSample == 32);
  const bool floating = format.encoding == kFormatFloat && format.bitsPerSample == 32;
  if (!integer && !floating) {
    throw std::runtime_error("holds " + std::to_string(format.bitsPerSample) +
                             "-bit samples of encoding " + std::to_string(format.encoding) +
                             "; only integer PCM and 32-bit float are read");
  }
  if (format.channels != 1 && format.channels != 2) {
    throw std::runtime_error("has " + std::to_string(format.channels) +
                             " channels; clips are mono or stereo");
  }
  if (format.sampleRate <= 0) throw std::runtime_error("has a sample rate of 0");
}

}  // namespace

DecodedSound DecodeWav(std::span<const unsigned char> bytes) {
  if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) {
    throw std::runtime_error("is not a RIFF WAVE file");
  }
  std::optional<Format> format;
  std::span<const unsigned char> data;
  bool haveData = false;
  // Chunks: a tag, a 32-bit size and the body, padded to an even length.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::size_t size = Read32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Subtracting cannot wrap, as the loop condition keeps `body` within the file, whereas body +
    // size could overflow a 32-bit size_t.
    if (size > bytes.size() - body) {
      // A writer that never went back to fill in the data size leaves it too
      // large; the samples then run to the end of the file.
      if (!IsTag(bytes, at, "data")) throw std::runtime_error("ends inside a chunk");
      data = bytes.subspan(body);
      haveData = true;
      break;
    }
    if (IsTag(bytes, at, "fmt ")) format = ReadFormat(bytes.subspan(body, size));
    if (IsTag(bytes, at, "data")) {
      data = bytes.subspan(body, size);
      haveData = true;
    }
    // An odd body has a padding byte after it: a body at 20 of size 5 puts the next chunk at 26.
    at = body + size + (size % 2);
  }
  if (!format) throw std::runtime_error("has no fmt chunk");
  if (!haveData) throw std::runtime_error("has no data chunk");
  CheckFormat(*format);

  // CheckFormat has ruled out zero here, so the division below is sound. For 16-bit stereo a
  // sample takes 2 bytes and a frame 4, so 10 bytes of data give 2 frames, or 4 samples.
  const std::size_t sampleBytes = static_cast<std::size_t>(format->bitsPerSample / 8);
  const std::size_t frameBytes = sampleBytes * static_cast<std::size_t>(format->channels);
  const std::size_t frames = data.size() / frameBytes;  // a cut-off last frame is dropped
  DecodedSound sound;
  sound.channels = format->channels;
  sound.sampleRate = format->sampleRate;
  sound.samples.resize(frames * static_cast<std::size_t>(format->channels));
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const float value = SampleAt(data, i * sampleBytes, *format);
    // The factor undoes the division in SampleAt, so 16-bit input comes out unchanged. A float
    // sample of 1.0 scales to 32768, one more than fits, hence the clamp.
    const float scaled = std::nearbyint(value * 32768.0f);
    sound.samples[i] = static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
  }
  return sound;
}

}  // namespace ts
