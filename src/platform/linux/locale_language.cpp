/*
 * Picks one language string from environment variables: LANG=de_DE.UTF-8 gives "de_DE.UTF-8",
 * encoding included, and LANGUAGE=fr:en beside it gives "fr".
 */
#include "platform/linux/locale_language.h"

#include <string_view>

namespace ts {
namespace {

bool Says(const char* value) {
  return value != nullptr && *value != '\0';
}

bool IsPlainC(std::string_view locale) {
  return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

std::string LocaleLanguage(const std::function<const char*(const char*)>& variable) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = variable(name); Says(value)) {
      locale = value;
      // The first variable set wins even if it is "C": LC_ALL=C hides LANG=de_DE, and the result
      // is empty.
      break;
    }
  }
  if (IsPlainC(locale)) locale.clear();
  const char* list = variable("LANGUAGE");
  if (!locale.empty() && Says(list)) {
    const std::string_view languages(list);
    const std::string_view first = languages.substr(0, languages.find(':'));
    // A list such as ":en" has an empty first entry, so the locale stands.
    if (!first.empty()) return std::string(first);
  }
  return locale;
}

}  // namespace ts
