// The game's own settings file, read as the game reads it, for tests that
// check what the game does with its save password and its links.
#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "profile/game_settings.h"
#include "profile/profile_settings.h"
#include "support/engine_test.h"

namespace ts::testing {

inline GameSettings Settings() {
  std::ifstream in(EngineTest::AssetsPath() / "settings.json");
  return GameSettings::FromJson(nlohmann::json::parse(in));
}

// How the game treats its secret save file "pass": encrypted under the
// settings' password.
inline ProfileSettings Pass() {
  return {ProfileSettings::Encryption::kAes, Settings().savePassword};
}

}  // namespace ts::testing
