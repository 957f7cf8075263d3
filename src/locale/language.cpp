/*
 * Turns a Language into its code and display name, and turns system tags and stored numbers back
 * into a Language.
 */
#include "locale/language.h"

#include <cctype>

namespace ts {

std::string_view LanguageCode(Language language) {
  return language == Language::kChinese ? "zh" : "en";
}

std::string_view LanguageName(Language language) {
  return language == Language::kChinese ? "中文" : "ENGLISH";
}

Language LanguageFromTag(std::string_view tag) {
  // The language is the tag's first part: "zh" of "zh_CN.UTF-8" or "zh-Hant-TW".
  const std::size_t end = tag.find_first_of("_-.@");
  // Without a separator `end` is npos and the whole tag is taken.
  const std::string_view primary = tag.substr(0, end);
  // The size test guards both indexes and keeps "zho" from matching.
  if (primary.size() == 2 && std::tolower(static_cast<unsigned char>(primary[0])) == 'z' &&
      std::tolower(static_cast<unsigned char>(primary[1])) == 'h') {
    return Language::kChinese;
  }
  return Language::kEnglish;
}

std::optional<Language> LanguageFromNumber(std::uint8_t number) {
  // Compared with the known languages, since a cast would accept any number.
  for (Language language : kLanguages) {
    if (static_cast<std::uint8_t>(language) == number) return language;
  }
  return std::nullopt;
}

}  // namespace ts
