// AudioClip: a short sound, decoded into 16-bit PCM and kept in memory.
//
// Clips are assets: "Sounds/Find0" names assets/Sounds/Find0.wav (or, when
// there is no such file, assets/Sounds/Find0.ogg). AudioClip::Load reads and
// caches them per engine; scene files refer to them by path (AudioClipRef),
// and the reference loads its clip the first time it is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/field_codec.h"

namespace ts {

class Engine;

class AudioClip {
 public:
  // `samples` are interleaved, `channels` to a frame (1: mono, 2: stereo).
  // Throws std::invalid_argument for other channel counts, a rate that is not
  // positive, or samples that do not make whole frames.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

  // Decodes a WAV or OGG file; throws AssetError naming the file.
  static std::shared_ptr<const AudioClip> ReadFile(const std::filesystem::path& file,
                                                   std::string name);
  // The clip at an asset path of `engine`'s assets folder, read once and shared
  // while anything holds it. Throws AssetError naming the file.
  static std::shared_ptr<const AudioClip> Load(Engine& engine, std::string_view assetPath);

  // The asset path it was loaded from (or the name it was made with).
  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  // Seconds.
  double length() const {
    return static_cast<double>(frameCount()) / static_cast<double>(sampleRate_);
  }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  // Different for every clip made while the program runs; outputs key their
  // device buffers by it.
  std::uint64_t serial() const { return serial_; }

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  std::vector<std::int16_t> samples_;
  std::uint64_t serial_;
};

// A clip as a component field: the asset path in scene files ("Sounds/Find0";
// null or "" for none). The clip is loaded on first use.
class AudioClipRef {
 public:
  AudioClipRef() = default;
  explicit AudioClipRef(std::string path) : path_(std::move(path)) {}
  // A clip made in code rather than read from the assets.
  explicit AudioClipRef(std::shared_ptr<const AudioClip> clip);

  const std::string& path() const { return path_; }
  bool empty() const { return path_.empty() && clip_ == nullptr; }
  // Loads the clip the first time (AudioClip::Load); throws AssetError naming
  // the file, or std::logic_error for an empty reference.
  const AudioClip& Get(Engine& engine) const;

  bool operator==(const AudioClipRef& other) const { return path_ == other.path_; }

 private:
  std::string path_;
  mutable std::shared_ptr<const AudioClip> clip_;
};

template <>
struct FieldCodec<AudioClipRef> {
  static constexpr bool kHasRefs = false;
  static void Read(const nlohmann::json& value, AudioClipRef& out, const LoadContext& context) {
    if (value.is_null()) {
      out = AudioClipRef{};
      return;
    }
    std::string path;
    FieldCodec<std::string>::Read(value, path, context);
    out = AudioClipRef(std::move(path));
  }
};

}  // namespace ts
