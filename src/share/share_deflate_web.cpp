// Deflate in the browser, where zlib is not built: fflate, which the page
// loads before the game (see app/web/index.html), as the save cipher uses
// node-forge. The stream is the desktop's raw deflate with the same preset
// dictionary, so a code made on either side opens on the other. CRC-32 is
// the standard reflected polynomial, as zlib's crc32.
#include <array>
#include <climits>
#include <stdexcept>

#include <emscripten/emscripten.h>

#include "share/share_deflate.h"

namespace ts {
namespace {

// The number of bytes written into `output`; -2 when the page has no deflate
// library, -3 when the output does not fit.
// clang-format off
EM_JS(int, PageDeflateRaw, (const unsigned char* text, int textSize,
                            const unsigned char* dictionary, int dictionarySize,
                            unsigned char* output, int outputCapacity), {
  if (typeof fflate === "undefined" || !fflate.deflateSync) return -2;
  const input = HEAPU8.slice(text, text + textSize);
  const dict = HEAPU8.slice(dictionary, dictionary + dictionarySize);
  const options = dictionarySize > 0 ? {level: 9, mem: 8, dictionary: dict} : {level: 9, mem: 8};
  const bytes = fflate.deflateSync(input, options);
  if (bytes.length > outputCapacity) return -3;
  HEAPU8.set(bytes, output);
  return bytes.length;
});

// Inflates in small pieces of input, so that no piece can produce much more
// than the room left: the bytes written; -1 for a damaged stream, -2 when the
// page has no deflate library, -4 when the text would pass `limit`.
EM_JS(int, PageInflateRaw, (const unsigned char* stream, int streamSize,
                            const unsigned char* dictionary, int dictionarySize,
                            unsigned char* output, int limit), {
  if (typeof fflate === "undefined" || !fflate.Inflate) return -2;
  const dict = HEAPU8.slice(dictionary, dictionary + dictionarySize);
  let written = 0;
  let tooLarge = false;
  let ended = false;
  const inflater = new fflate.Inflate(dictionarySize > 0 ? {dictionary: dict} : {}, (chunk, final) => {
    if (written + chunk.length > limit) {
      tooLarge = true;
      throw new Error("too large");
    }
    HEAPU8.set(chunk, output + written);
    written += chunk.length;
    if (final) ended = true;
  });
  const piece = 256;
  if (streamSize === 0) return -1;
  try {
    for (let at = 0; at < streamSize; at += piece) {
      const end = Math.min(at + piece, streamSize);
      inflater.push(HEAPU8.slice(stream + at, stream + end), end === streamSize);
    }
  } catch (error) {
    return tooLarge ? -4 : -1;
  }
  return ended ? written : -1;
});
// clang-format on

int SizeOrFail(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX / 2)) throw std::length_error("too large to deflate");
  return static_cast<int>(size);
}

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::vector<std::uint8_t> DeflateRaw(std::string_view text, std::string_view dictionary) {
  std::vector<std::uint8_t> out(text.size() + text.size() / 8 + 1024);
  const int written =
      PageDeflateRaw(Bytes(text), SizeOrFail(text.size()), Bytes(dictionary),
                     SizeOrFail(dictionary.size()), out.data(), SizeOrFail(out.size()));
  if (written == -2) throw std::runtime_error("the page has no deflate library (fflate) loaded");
  if (written < 0) throw std::runtime_error("deflate did not finish");
  out.resize(static_cast<std::size_t>(written));
  return out;
}

Inflated InflateRaw(std::span<const std::uint8_t> stream, std::string_view dictionary,
                    std::size_t limit) {
  Inflated result;
  std::string text(limit, '\0');
  const int written = PageInflateRaw(
      stream.data(), SizeOrFail(stream.size()), Bytes(dictionary), SizeOrFail(dictionary.size()),
      reinterpret_cast<unsigned char*>(text.data()), SizeOrFail(limit));
  if (written == -2) throw std::runtime_error("the page has no deflate library (fflate) loaded");
  if (written == -4) {
    result.outcome = Inflated::Outcome::kTooLarge;
  } else if (written >= 0) {
    text.resize(static_cast<std::size_t>(written));
    result.text = std::move(text);
    result.outcome = Inflated::Outcome::kDone;
  }
  return result;
}

std::uint32_t Crc32(std::string_view text) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : text) crc = table[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace ts
