// Which language a system's own name for its language asks for, and how the
// profile numbers the languages.
#include "locale/language.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

struct TagCase {
  const char* tag;
  Language expected;
};

// The cases carry no names of their own, since a tag holds characters a test name may not, so the
// tag is streamed into the failure message instead.
class LanguageFromTagCase : public ::testing::TestWithParam<TagCase> {};

TEST_P(LanguageFromTagCase, TakesTheTagsFirstPart) {
  EXPECT_EQ(LanguageFromTag(GetParam().tag), GetParam().expected) << GetParam().tag;
}

// The first part ends at "_", "-" or the end of the tag and is matched without regard to case:
// "ZH-cn" is Chinese, while "zhx" is a different word. Everything not Chinese gives English, the
// empty tag too.
INSTANTIATE_TEST_SUITE_P(
    Tags, LanguageFromTagCase,
    ::testing::Values(TagCase{"zh_CN.UTF-8", Language::kChinese},
                      TagCase{"zh-Hant-TW", Language::kChinese}, TagCase{"zh", Language::kChinese},
                      TagCase{"ZH-cn", Language::kChinese},
                      TagCase{"zh_TW@stroke", Language::kChinese},
                      TagCase{"en_GB.UTF-8", Language::kEnglish},
                      TagCase{"fr-FR", Language::kEnglish}, TagCase{"zhx", Language::kEnglish},
                      TagCase{"C", Language::kEnglish}, TagCase{"", Language::kEnglish}));

TEST(LanguageNumbers, OnlyTheGamesLanguagesHaveOne) {
  // An unknown number gives no language instead of a default, which leaves the choice to the
  // caller.
  EXPECT_EQ(LanguageFromNumber(0), Language::kEnglish);
  EXPECT_EQ(LanguageFromNumber(1), Language::kChinese);
  EXPECT_EQ(LanguageFromNumber(2), std::nullopt);
  EXPECT_EQ(LanguageFromNumber(255), std::nullopt);
}

}  // namespace
}  // namespace ts
