// LocaleLanguage: the language the user of a Linux desktop reads, from the
// environment as gettext takes it for messages: LANGUAGE (its first entry),
// LC_ALL, LC_MESSAGES, then LANG, the first one set. LANGUAGE only counts
// beside a locale other than "C", as gettext has it. Empty for "C", "POSIX"
// or nothing set.
#pragma once

#include <functional>
#include <string>

namespace ts {

// `variable` gives an environment variable's value, or null when it is unset.
std::string LocaleLanguage(const std::function<const char*(const char*)>& variable);

}  // namespace ts
