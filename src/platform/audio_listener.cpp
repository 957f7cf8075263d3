/*
 * Looks up the listener held as the engine's AudioListener context.
 */
#include "platform/audio_listener.h"

#include "platform/engine.h"

namespace ts {

AudioListener& AudioListener::Of(Engine& engine) { return engine.Context<AudioListener>(); }

}  // namespace ts
