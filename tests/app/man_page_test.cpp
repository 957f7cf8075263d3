// The manual page timeseek(6): every flag of --help in it, written so that
// roff prints the text as it is.
#include "app/man_page.h"

#include <set>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "timeseek_version.h"

namespace ts {
namespace {

using ::testing::HasSubstr;

// The flags --help lists, as "--name ARGUMENT".
std::set<std::string> FlagsInHelp() {
  std::set<std::string> flags;
  std::istringstream lines(HelpText());
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("  --")) continue;
    // The flag and its argument, up to the help text after the padding.
    const std::string left = line.substr(2, line.find("  ", 2) - 2);
    flags.insert(left.substr(0, left.find(' ', left.find(' ') + 1)));
  }
  return flags;
}

// The flags the page describes, each a ".TP" entry "\fB--name\fR \fIARG\fR",
// read back into "--name ARG".
std::set<std::string> FlagsInManPage() {
  std::set<std::string> flags;
  std::istringstream lines(ManPage(kGameVersion));
  bool entry = false;
  for (std::string line; std::getline(lines, line);) {
    if (entry && line.starts_with("\\fB\\-\\-")) {
      std::string flag;
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.compare(i, 3, "\\fB") == 0 || line.compare(i, 3, "\\fR") == 0 ||
            line.compare(i, 3, "\\fI") == 0) {
          i += 2;
        } else if (line.compare(i, 2, "\\-") == 0) {
          flag += '-';
          ++i;
        } else {
          flag += line[i];
        }
      }
      flags.insert(flag);
    }
    entry = line == ".TP";
  }
  return flags;
}

TEST(ManPage, DescribesEveryFlagOfTheHelp) {
  const std::set<std::string> help = FlagsInHelp();
  EXPECT_GE(help.size(), 18u);
  EXPECT_TRUE(help.contains("--version"));
  EXPECT_TRUE(help.contains("--level L"));
  EXPECT_EQ(FlagsInManPage(), help);
}

TEST(ManPage, NamesTheGameAndItsVersionInSectionSix) {
  const std::string page = ManPage("1.2.3");
  EXPECT_TRUE(page.starts_with(".TH TIMESEEK 6 \"\" \"timeseek 1.2.3\" \"Games\"\n")) << page;
  for (const char* section :
       {".SH NAME\n", ".SH SYNOPSIS\n", ".SH OPTIONS\n", ".SH FILES\n", ".SH EXIT STATUS\n"}) {
    EXPECT_THAT(page, HasSubstr(section));
  }
}

struct Escape {
  const char* name;
  const char* text;
  const char* roff;
};

class RoffEscapes : public ::testing::TestWithParam<Escape> {};

TEST_P(RoffEscapes, PrintTheTextAsItIs) {
  EXPECT_EQ(RoffEscaped(GetParam().text), GetParam().roff);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoffEscapes,
    ::testing::Values(Escape{"Plain", "the level L", "the level L"},
                      Escape{"Hyphens", "--ads-fill", "\\-\\-ads\\-fill"},
                      Escape{"Backslash", "a\\b", "a\\eb"}, Escape{"LeadingDot", ".TH", "\\&.TH"},
                      Escape{"LeadingQuoteOfALaterLine", "one\n'two", "one\n\\&'two"},
                      Escape{"DotInsideALine", "1.5 times", "1.5 times"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ts
