// GameSettings: the game's own settings, from assets/settings.json:
//   { "savePassword": "<20 letters and digits>",
//     "appLinks": ["https://...", "https://...", "https://..."],
//     "privacyLink": "https://...", "termsLink": "https://..." }
// The password keeps the encrypted save file readable across versions of
// the game; nothing prints it.
#pragma once

#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace ts {

struct GameSettings {
  static constexpr const char* kPath = "settings";
  static constexpr std::size_t kPasswordLength = 20;

  std::string savePassword;
  std::array<std::string, 3> appLinks;
  std::string privacyLink;
  std::string termsLink;

  // Throws std::invalid_argument naming the setting that is wrong (never
  // showing the password itself).
  static GameSettings FromJson(const nlohmann::json& document);
};

}  // namespace ts
