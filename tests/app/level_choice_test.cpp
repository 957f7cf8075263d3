// --level: names and numbers from 1 pick catalogue entries; anything else says why.
#include "app/level_choice.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

struct ChoiceCase {
  const char* choice;
  int index;            // -1: refused
  const char* message;  // part of the refusal
};

class LevelChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LevelChoice, PicksOrExplains) {
  LevelData catalogue;
  catalogue.levelList = {{"Harbour"}, {"Bakery"}, {"12"}};
  const auto chosen = ChooseLevel(catalogue, GetParam().choice);
  if (GetParam().index >= 0) {
    ASSERT_TRUE(std::holds_alternative<std::uint16_t>(chosen)) << std::get<std::string>(chosen);
    EXPECT_EQ(std::get<std::uint16_t>(chosen), GetParam().index);
  } else {
    ASSERT_TRUE(std::holds_alternative<std::string>(chosen));
    EXPECT_NE(std::get<std::string>(chosen).find(GetParam().message), std::string::npos)
        << std::get<std::string>(chosen);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelChoice,
    ::testing::Values(ChoiceCase{"Bakery", 1, ""}, ChoiceCase{"1", 0, ""}, ChoiceCase{"3", 2, ""},
                      // a level named like a number is found by name first
                      ChoiceCase{"12", 2, ""}, ChoiceCase{"0", -1, "a number from 1 to 3"},
                      ChoiceCase{"4", -1, "a number from 1 to 3"},
                      ChoiceCase{"bakery", -1, "'bakery' is neither"},
                      ChoiceCase{"-1", -1, "the first is Harbour"},
                      ChoiceCase{"", -1, "is neither"},
                      // past 16, 32 and 64 bits: refused, never wrapped to 1
                      ChoiceCase{"65537", -1, "a number from 1 to 3"},
                      ChoiceCase{"4294967297", -1, "a number from 1 to 3"},
                      ChoiceCase{"18446744073709551617", -1, "'18446744073709551617' is neither"}));

}  // namespace
}  // namespace ts
