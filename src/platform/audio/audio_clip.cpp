#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <sndfile.h>

#include "platform/engine.h"
#include "platform/resources.h"

namespace ts {
namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// Clips of one engine by asset path, shared while anything holds them.
struct ClipCache {
  std::unordered_map<std::string, std::weak_ptr<const AudioClip>> clips;
};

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
  SF_INFO info_{};
  SNDFILE* handle_ = nullptr;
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
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument("a stereo clip needs an even number of samples");
  }
}

std::shared_ptr<const AudioClip> AudioClip::ReadFile(const std::filesystem::path& file,
                                                     std::string name) {
  const std::string where = file.string() + ": ";
  SoundFile sound(file);
  if (sound.handle() == nullptr) {
    throw AssetError(where + "cannot read as sound: " + sf_strerror(nullptr));
  }
  const SF_INFO& info = sound.info();
  if (info.channels != 1 && info.channels != 2) {
    throw AssetError(where + "has " + std::to_string(info.channels) +
                     " channels; clips are mono or stereo");
  }
  if (info.samplerate <= 0 || info.frames < 0) throw AssetError(where + "has no usable format");
  // Read as -1..1 floats whatever the file holds, then to 16 bits: 16-bit files
  // come back exactly, and float files are not rescaled to their own peak.
  const std::size_t count =
      static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels);
  std::vector<float> decoded(count);
  const sf_count_t read = sf_readf_float(sound.handle(), decoded.data(), info.frames);
  if (read != info.frames) {
    throw AssetError(where + "ends early (" + std::to_string(read) + " of " +
                     std::to_string(info.frames) + " frames): " + sf_strerror(sound.handle()));
  }
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const float scaled = std::isnan(decoded[i]) ? 0.0f : std::nearbyint(decoded[i] * 32768.0f);
    samples[i] = static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
  }
  return std::make_shared<const AudioClip>(std::move(name), info.channels, info.samplerate,
                                           std::move(samples));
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
