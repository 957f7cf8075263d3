/*
 * Vets web addresses before they reach the backend, and picks the default data folder from the
 * environment.
 */
#include "platform/application.h"

#include <cstdlib>
#include <string>

namespace ts {

bool Application::IsOpenableUrl(std::string_view url) {
  const bool http = url.starts_with("http://");
  const bool https = url.starts_with("https://");
  if (!http && !https) return false;
  if (url.size() <= (https ? 8u : 7u)) return false;  // a scheme with no host
  for (const char c : url) {
    // Where char is signed, bytes above 0x7f would be negative and fail the next test as if they
    // were control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;  // spaces and control characters
  }
  return true;
}

bool Application::OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) return false;
  backend_.OpenURL(std::string(url));
  return true;
}

std::filesystem::path DefaultPersistentDataPath() {
  // A relative or empty XDG_DATA_HOME falls through to HOME, so the folder doesn't depend on the
  // working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "timeseek";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "timeseek";
  }
  return std::filesystem::current_path() / "timeseek-data";
}

}  // namespace ts
