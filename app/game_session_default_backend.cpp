// The session on the platform's default backend, apart from the rest of
// GameSession: the web build compiles game_session.cpp but not this file, as
// it has no default backend to make.
#include "app/game_session.h"
#include "platform/default_backend.h"

namespace ts {

GameSession::GameSession(const SessionOptions& options)
    : GameSession(options, MakeDefaultBackend(DefaultBackendOptions{options.offline})) {
  headless_ = static_cast<HeadlessBackend*>(backend_.get());  // MakeDefaultBackend's
}

}  // namespace ts
