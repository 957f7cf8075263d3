/*
 * Plays clips through an OpenAL device and context that the constructor opens and makes current;
 * the other calls act on that current context. Play finds or makes a buffer by clip serial and a
 * source by AudioSource address, then joins the two. The remaining source calls only look a source
 * up, so one that has never played is left without any OpenAL state.
 */
#include "platform/openal/openal_audio_output.h"

#include <stdexcept>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/audio_clip.h"

namespace ts {
namespace {

// alGetError returns the recorded error and clears it, so one Check covers the calls made since
// the last read.
void Check(const char* what) {
  if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
    const ALchar* text = alGetString(error);
    throw std::runtime_error(std::string("OpenAL: ") + what + ": " +
                             (text != nullptr ? text : "error " + std::to_string(error)));
  }
}

ALCdevice* DeviceOf(void* handle) {
  return static_cast<ALCdevice*>(handle);
}
ALCcontext* ContextOf(void* handle) {
  return static_cast<ALCcontext*>(handle);
}

}  // namespace

OpenAlAudioOutput::OpenAlAudioOutput(const std::string& deviceName) {
  // A null name asks OpenAL for the default device.
  ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (device == nullptr) {
    throw std::runtime_error("OpenAL: cannot open the sound device" +
                             (deviceName.empty() ? std::string() : " '" + deviceName + "'"));
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    // The destructor does not run when a constructor throws, so the context and then the device
    // are given back here.
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
    throw std::runtime_error("OpenAL: cannot make a context on the sound device");
  }
  if (const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER); name != nullptr) {
    deviceName_ = name;
  }
  device_ = device;
  context_ = context;
  alGetError();  // start clean
}

OpenAlAudioOutput::~OpenAlAudioOutput() {
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source. The context is then made non-current before it is destroyed, and the device closes
  // last.
  for (const auto& [source, id] : sources_) {
    alSourceStop(id);
    alDeleteSources(1, &id);
  }
  for (const auto& [serial, id] : buffers_) alDeleteBuffers(1, &id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(ContextOf(context_));
  alcCloseDevice(DeviceOf(device_));
}

unsigned OpenAlAudioOutput::SourceOf(const AudioSource& source) {
  if (auto it = sources_.find(&source); it != sources_.end()) return it->second;
  ALuint id = 0;
  alGenSources(1, &id);
  Check("cannot make a source");
  alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcei(id, AL_LOOPING, AL_FALSE);
  Check("cannot set up a source");
  sources_.emplace(&source, id);
  return id;
}

unsigned OpenAlAudioOutput::BufferOf(const AudioClip& clip) {
  if (auto it = buffers_.find(clip.serial()); it != buffers_.end()) return it->second;
  ALuint id = 0;
  alGenBuffers(1, &id);
  Check("cannot make a buffer");
  // The size is in bytes: 2000 samples of 16 bits make 4000.
  const auto bytes = static_cast<ALsizei>(clip.samples().size() * sizeof(std::int16_t));
  alBufferData(id, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               clip.samples().data(), bytes, clip.sampleRate());
  // Only filled buffers enter the map, so a later Play of a refused clip tries again.
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &id);
    throw std::runtime_error("OpenAL: cannot take the samples of '" + clip.name() + "'");
  }
  buffers_.emplace(clip.serial(), id);
  return id;
}

void OpenAlAudioOutput::Play(const AudioSource& source, const AudioClip& clip, float gain) {
  const ALuint buffer = BufferOf(clip);
  const ALuint id = SourceOf(source);
  // OpenAL rejects a new AL_BUFFER on a playing or paused source, so it is stopped first; playing
  // again therefore restarts from the beginning.
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(id, AL_GAIN, gain);
  alSourcePlay(id);
  Check(("cannot play '" + clip.name() + "'").c_str());
}

void OpenAlAudioOutput::SetGain(const AudioSource& source, float gain) {
  if (auto it = sources_.find(&source); it != sources_.end()) {
    alSourcef(it->second, AL_GAIN, gain);
    Check("cannot set a source's gain");
  }
}

void OpenAlAudioOutput::Stop(const AudioSource& source) {
  if (auto it = sources_.find(&source); it != sources_.end()) {
    alSourceStop(it->second);
    Check("cannot stop a source");
  }
}

// The map is keyed by address, so an entry must go before another AudioSource can occupy the same
// address and inherit its source. The clip's buffer stays for other sources.
void OpenAlAudioOutput::Release(const AudioSource& source) {
  if (auto it = sources_.find(&source); it != sources_.end()) {
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    // Erased before Check, so the entry is gone even if Check throws.
    sources_.erase(it);
    Check("cannot delete a source");
  }
}

void OpenAlAudioOutput::SetListenerGain(float gain) {
  alListenerf(AL_GAIN, gain);
  Check("cannot set the listener's gain");
}

bool OpenAlAudioOutput::DevicePlays(const AudioSource& source) const {
  auto it = sources_.find(&source);
  if (it == sources_.end()) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(it->second, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace ts
