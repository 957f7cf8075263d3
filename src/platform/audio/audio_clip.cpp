/*
 * Builds checked, immutable clips from decoded samples and shares them by asset path within one
 * engine. Load tries the engine's cache first, then the disk, where ReadFile decodes the file and
 * constructs the clip. AudioClipRef::Get goes through Load once and then holds the clip, which
 * also keeps its cache entry alive.
 */
#include "platform/audio/audio_clip.h"

#include <atomic>
#include <stdexcept>
#include <unordered_map>

#include "platform/audio/sound_decoder.h"
#include "platform/engine.h"
#include "platform/resources.h"

namespace ts {
namespace {

// Relaxed order is enough, because fetch_add alone keeps two threads from getting the same number
// and no other data is published through it.
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// Clips of one engine by asset path, shared while anything holds them.
struct ClipCache {
  // Weak pointers let a clip's samples be freed with its last holder; the expired entry stays
  // until Load replaces it.
  std::unordered_map<std::string, std::weak_ptr<const AudioClip>> clips;
};

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      samples_(std::move(samples)),
      serial_(NextSerial()) {
  if (channels_ != 1 && channels_ != 2) {
    throw std::invalid_argument("a clip is mono or stereo, not " + std::to_string(channels_) +
                                " channels");
  }
  if (sampleRate_ <= 0) throw std::invalid_argument("a clip's sample rate must be positive");
  // The channel check has to come first, as it rules out a zero divisor. Five samples in stereo
  // leave half a frame and are refused.
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument("a stereo clip needs an even number of samples");
  }
}

std::shared_ptr<const AudioClip> AudioClip::ReadFile(const std::filesystem::path& file,
                                                     std::string name) {
  DecodedSound sound = DecodeSoundFile(file);
  return std::make_shared<const AudioClip>(std::move(name), sound.channels, sound.sampleRate,
                                           std::move(sound.samples));
}

std::shared_ptr<const AudioClip> AudioClip::Load(Engine& engine, std::string_view assetPath) {
  ClipCache& cache = engine.Context<ClipCache>();
  const std::string key(assetPath);
  if (auto it = cache.clips.find(key); it != cache.clips.end()) {
    if (auto clip = it->second.lock()) return clip;
  }
  const Resources& resources = engine.resources();
  std::filesystem::path file = resources.FileOf(assetPath, ".wav");
  if (!std::filesystem::is_regular_file(file)) {
    const std::filesystem::path ogg = resources.FileOf(assetPath, ".ogg");
    if (!std::filesystem::is_regular_file(ogg)) {
      throw AssetError(file.string() + ": no such sound file (nor " + ogg.filename().string() +
                       ")");
    }
    file = ogg;
  }
  auto clip = ReadFile(file, key);
  cache.clips[key] = clip;
  return clip;
}

AudioClipRef::AudioClipRef(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {
  // References compare by path alone, so two clips made in code under the same name count as
  // equal.
  if (clip_ != nullptr) path_ = clip_->name();
}

const AudioClip& AudioClipRef::Get(Engine& engine) const {
  if (clip_ == nullptr) {
    if (path_.empty()) throw std::logic_error("no clip is set");
    clip_ = AudioClip::Load(engine, path_);
  }
  return *clip_;
}

}  // namespace ts
