/*
 * Turns the parsed settings document into a GameSettings, checking each value before the object is
 * handed out. The first fault throws, so a caller gets a complete object or none.
 */
#include "profile/game_settings.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/application.h"

namespace ts {
namespace {

std::string Link(const nlohmann::json& document, const char* name, const nlohmann::json& value) {
  if (!value.is_string() || !Application::IsOpenableUrl(value.get<std::string>())) {
    throw std::invalid_argument(std::string(name) + " must be an http or https address");
  }
  (void)document;
  return value.get<std::string>();
}

}  // namespace

GameSettings GameSettings::FromJson(const nlohmann::json& document) {
  if (!document.is_object()) throw std::invalid_argument("the settings must be a JSON object");
  GameSettings settings;
  const auto password = document.find("savePassword");
  if (password == document.end() || !password->is_string()) {
    throw std::invalid_argument("\"savePassword\" is missing");
  }
  settings.savePassword = password->get<std::string>();
  // The lambda takes unsigned char because isalnum is undefined for negative values, which a plain
  // char holding a non-ASCII byte can have.
  const bool lettersAndDigits =
      std::all_of(settings.savePassword.begin(), settings.savePassword.end(),
                  [](unsigned char c) { return std::isalnum(c) != 0; });
  if (settings.savePassword.size() != kPasswordLength || !lettersAndDigits) {
    throw std::invalid_argument("\"savePassword\" must be 20 letters and digits");
  }
  const auto links = document.find("appLinks");
  // The count must equal the array's size, since the loop below indexes both lists with the same
  // i.
  if (links == document.end() || !links->is_array() || links->size() != settings.appLinks.size()) {
    throw std::invalid_argument("\"appLinks\" must list three addresses");
  }
  for (std::size_t i = 0; i < settings.appLinks.size(); ++i) {
    settings.appLinks[i] = Link(document, "every entry of \"appLinks\"", (*links)[i]);
  }
  // A missing key becomes a null value here, which Link refuses with the same message as a value
  // of the wrong type.
  settings.privacyLink = Link(document, "\"privacyLink\"", document.value("privacyLink", nlohmann::json()));
  settings.termsLink = Link(document, "\"termsLink\"", document.value("termsLink", nlohmann::json()));
  return settings;
}

}  // namespace ts
