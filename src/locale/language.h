// Language: the languages the interface speaks, how the profile numbers them
// ("language" in the plain save file) and how a system names them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ts {

enum class Language : std::uint8_t { kEnglish = 0, kChinese = 1 };

inline constexpr std::array<Language, 2> kLanguages{Language::kEnglish, Language::kChinese};

// "en", "zh": the string table's names for them.
std::string_view LanguageCode(Language language);
// What the settings screen calls a language, in that language.
std::string_view LanguageName(Language language);

// The language a system's own name for its language asks for: a POSIX locale
// ("zh_CN.UTF-8", "C") or a browser's language tag ("zh-TW", "en-GB").
// Chinese for any Chinese; English otherwise, and for an empty or unknown name.
Language LanguageFromTag(std::string_view tag);

// The language a stored number stands for, or nothing for a number no
// language has (a damaged or newer profile).
std::optional<Language> LanguageFromNumber(std::uint8_t number);

}  // namespace ts
