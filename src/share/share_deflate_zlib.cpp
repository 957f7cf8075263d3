/*
 * Compresses and inflates raw deflate through zlib, and computes CRC-32. Each call to either
 * direction builds its own zlib stream inside a small owner class, which ends the stream on every
 * way out, exceptions included, so calls share no state. The dictionary goes in once the stream is
 * set up and before any text passes. Raw deflate does not record which dictionary was used, so
 * both directions must be given the same bytes.
 */
#include <zlib.h>

#include <array>
#include <stdexcept>

#include "share/share_deflate.h"

namespace ts {
namespace {

constexpr int kRawDeflate = -15;  // the largest window, no header, no trailer
constexpr std::size_t kChunk = 16 * 1024;

Bytef* Writable(const void* bytes) {
  // zlib's input pointers are not const, though it never writes through them.
  return const_cast<Bytef*>(static_cast<const Bytef*>(bytes));
}

class DeflateStream {
 public:
  DeflateStream() {
    if (deflateInit2(&stream_, Z_BEST_COMPRESSION, Z_DEFLATED, kRawDeflate, 9,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
      throw std::runtime_error("deflate could not start");
    }
  }
  ~DeflateStream() { deflateEnd(&stream_); }
  // A copy would point at the same zlib state, and both destructors would then free it.
  DeflateStream(const DeflateStream&) = delete;
  DeflateStream& operator=(const DeflateStream&) = delete;
  z_stream& operator*() { return stream_; }

 private:
  // Zeroed, so that zlib finds null allocator pointers and uses its own allocator.
  z_stream stream_{};
};

class InflateStream {
 public:
  InflateStream() {
    if (inflateInit2(&stream_, kRawDeflate) != Z_OK) {
      throw std::runtime_error("inflate could not start");
    }
  }
  ~InflateStream() { inflateEnd(&stream_); }
  InflateStream(const InflateStream&) = delete;
  InflateStream& operator=(const InflateStream&) = delete;
  z_stream& operator*() { return stream_; }

 private:
  z_stream stream_{};
};

}  // namespace

std::vector<std::uint8_t> DeflateRaw(std::string_view text, std::string_view dictionary) {
  DeflateStream deflater;
  z_stream& stream = *deflater;
  if (!dictionary.empty() &&
      deflateSetDictionary(&stream, Writable(dictionary.data()),
                           static_cast<uInt>(dictionary.size())) != Z_OK) {
    throw std::runtime_error("deflate refused the dictionary");
  }
  // deflateBound gives the worst size for this stream's settings, so a single Z_FINISH call has
  // room for the whole output. Anything but Z_STREAM_END is then a failure, and the spare room is
  // cut off at the end.
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(text.size())));
  stream.next_in = Writable(text.data());
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
  out.resize(stream.total_out);
  return out;
}

Inflated InflateRaw(std::span<const std::uint8_t> input, std::string_view dictionary,
                    std::size_t limit) {
  InflateStream inflater;
  z_stream& stream = *inflater;
  if (!dictionary.empty() &&
      inflateSetDictionary(&stream, Writable(dictionary.data()),
                           static_cast<uInt>(dictionary.size())) != Z_OK) {
    throw std::runtime_error("inflate refused the dictionary");
  }
  stream.next_in = Writable(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  Inflated result;
  std::array<Bytef, kChunk> chunk;
  while (true) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    const int status = inflate(&stream, Z_NO_FLUSH);
    const std::size_t produced = chunk.size() - stream.avail_out;
    // The chunk is weighed before it is kept and before the status is read. With a limit of
    // 1,048,576 bytes, 64 full chunks of 16,384 fit exactly; one more byte in a 65th gives
    // kTooLarge, even if the stream ends there.
    if (result.text.size() + produced > limit) {
      result.outcome = Inflated::Outcome::kTooLarge;
      result.text.clear();
      return result;
    }
    result.text.append(reinterpret_cast<const char*>(chunk.data()), produced);
    if (status == Z_STREAM_END) {
      // Bytes after the stream's end are not part of any code the game wrote.
      result.outcome = stream.avail_in == 0 ? Inflated::Outcome::kDone : Inflated::Outcome::kDamaged;
      if (result.outcome != Inflated::Outcome::kDone) result.text.clear();
      return result;
    }
    // Z_BUF_ERROR with input left means no progress; with none left the
    // stream ended early. Either way, and on any other error, it is damaged.
    if (status != Z_OK || (produced == 0 && stream.avail_in == 0)) {
      result.text.clear();
      result.outcome = Inflated::Outcome::kDamaged;
      return result;
    }
  }
}

std::uint32_t Crc32(std::string_view text) {
  // Z_NULL asks zlib for the starting value, 0, which is also the result for an empty text. uLong
  // can be 64 bits wide, but the CRC fills only the low 32, so the cast loses nothing.
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
  return static_cast<std::uint32_t>(crc);
}

}  // namespace ts
