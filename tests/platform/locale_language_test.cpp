// The desktop's language from the environment, the way gettext reads it.
#include "platform/linux/locale_language.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace ts {
namespace {

// Each row gives a set of variables and the string LocaleLanguage must return for them. The test
// passes a lookup over the row's map instead of the real environment, so the machine's own
// settings play no part. The rows fix that LC_ALL beats LC_MESSAGES, which beats LANG, and that
// LANGUAGE goes before LANG.
struct Environment {
  const char* name;
  std::map<std::string, std::string> variables;
  const char* expected;
};

class LocaleLanguageCase : public ::testing::TestWithParam<Environment> {};

TEST_P(LocaleLanguageCase, TakesTheFirstVariableThatSays) {
  const auto& variables = GetParam().variables;
  const std::string found = LocaleLanguage([&](const char* name) -> const char* {
    const auto it = variables.find(name);
    // Null stands for an absent variable, as with getenv. Any other result points into the row's
    // own map, which stays alive throughout the call.
    return it == variables.end() ? nullptr : it->second.c_str();
  });
  EXPECT_EQ(found, GetParam().expected);
}

// An encoding suffix is kept, as in zh_CN.UTF-8, while of a LANGUAGE list only the first entry is
// expected: zh_CN from zh_CN:en.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleLanguageCase,
    ::testing::Values(
        Environment{"Nothing", {}, ""},
        Environment{"LangOnly", {{"LANG", "zh_CN.UTF-8"}}, "zh_CN.UTF-8"},
        Environment{"MessagesOverLang",
                    {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_TW.UTF-8"}},
                    "zh_TW.UTF-8"},
        Environment{"AllOverEverything",
                    {{"LANG", "zh_CN.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}, {"LC_ALL", "en_GB"}},
                    "en_GB"},
        Environment{"EmptyCountsAsUnset", {{"LC_ALL", ""}, {"LANG", "zh_CN"}}, "zh_CN"},
        Environment{"PlainC", {{"LANG", "C.UTF-8"}}, ""},
        Environment{
            "LanguageListFirst", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "zh_CN:en"}}, "zh_CN"},
        // gettext ignores LANGUAGE beside the C locale.
        Environment{"LanguageListIgnoredInC", {{"LANG", "C"}, {"LANGUAGE", "zh_CN"}}, ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
