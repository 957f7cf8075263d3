// Share codes as text: a level survives the trip, and every kind of damage a
// code can carry is refused with its own fault.
#include "share/share_code.h"

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "share/base64_url.h"
#include "share/share_deflate.h"
#include "share/share_dictionary.h"
#include "share_test_levels.h"

namespace ts {
namespace {

TEST(ShareCode, AShippedLevelComesBackAsItWasWritten) {
  const std::string text = testing::ShippedLevelText("Bakery");
  const std::string code = EncodeShareCode(text);
  const ShareCodeResult decoded = DecodeShareCode(code);
  ASSERT_TRUE(decoded) << decoded.reason;
  EXPECT_EQ(*decoded.level, nlohmann::json::parse(text));
  EXPECT_EQ(
      code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
      std::string::npos)
      << "a code goes into a link as it is";
}

TEST(ShareCode, TheSameLevelAlwaysGivesTheSameCode) {
  const std::string text = testing::SmallLevelText();
  EXPECT_EQ(EncodeShareCode(text), EncodeShareCode(nlohmann::json::parse(text).dump(2)))
      << "spacing is not part of the level";
}

TEST(ShareCode, TextThatIsNotJsonIsNotCoded) {
  EXPECT_THROW(EncodeShareCode("{\"name\": "), std::invalid_argument);
}

TEST(Base64Url, EveryLengthComesBackAndEachCodeHasOneSpelling) {
  std::vector<std::uint8_t> bytes;
  for (int length = 0; length < 8; ++length) {
    const std::string text = EncodeBase64Url(bytes);
    EXPECT_EQ(text.find('='), std::string::npos);
    EXPECT_EQ(DecodeBase64Url(text), bytes) << text;
    bytes.push_back(static_cast<std::uint8_t>(0xF0 + length * 3));
  }
  EXPECT_FALSE(DecodeBase64Url("AB")) << "low bits set that no encoder writes";
  EXPECT_FALSE(DecodeBase64Url("AAAAA")) << "a length no encoder makes";
  EXPECT_FALSE(DecodeBase64Url("AA+/")) << "the plain alphabet's characters";
}

// One row per kind of damage: the code, the fault and a word its reason says.
struct DamagedCode {
  const char* name;
  std::string code;
  ShareCodeFault fault;
  const char* reasonSays;
};

class DamagedCodes : public ::testing::TestWithParam<DamagedCode> {};

TEST_P(DamagedCodes, AreRefusedWithTheirOwnFault) {
  const ShareCodeResult decoded =
      DecodeShareCode(GetParam().code, testing::ChecksWithKits({"Person", "Tree"}));
  EXPECT_FALSE(decoded);
  EXPECT_EQ(decoded.fault, GetParam().fault) << decoded.reason;
  EXPECT_NE(decoded.reason.find(GetParam().reasonSays), std::string::npos) << decoded.reason;
  EXPECT_TRUE(ShareFaultTextKey(GetParam().fault).starts_with("share."));
}

std::vector<DamagedCode> DamagedCodeTable() {
  using testing::CodeOf;
  using testing::SmallLevel;
  const std::string good = CodeOf(1, SmallLevel().dump());
  std::string wrongSum = good;
  wrongSum[3] = wrongSum[3] == 'A' ? 'B' : 'A';  // a character of the checksum
  const std::vector<std::uint8_t> goodBytes = *DecodeBase64Url(good);
  const std::string headerOnly =
      EncodeBase64Url(std::span<const std::uint8_t>(goodBytes.data(), 5));

  nlohmann::json manyObjects = SmallLevel();
  for (std::size_t i = 0; i <= kMaxShareObjects; ++i) {
    manyObjects["children"].push_back({{"name", "Pebble" + std::to_string(i)}});
  }
  nlohmann::json unknownKey = SmallLevel();
  unknownKey["children"][0]["colour"] = "red";
  nlohmann::json huge = SmallLevel();
  huge["children"][0]["position"] = {0, 1e300, 0};
  nlohmann::json notANumber = SmallLevel();
  notANumber["children"][0]["scale"] = {1, nullptr, 1};  // what a JSON writer makes of NaN
  nlohmann::json unknownKit = SmallLevel();
  unknownKit["children"].push_back({{"kit", "Dragon"}, {"name", "Smaug"}});
  nlohmann::json noManager = SmallLevel();
  noManager["components"] = nlohmann::json::array();

  return {
      {"Empty", "", ShareCodeFault::kBadText, "empty"},
      {"NotBase64", good.substr(0, 20) + "$" + good.substr(21), ShareCodeFault::kBadText, "base64"},
      {"PaddedBase64", good + "==", ShareCodeFault::kBadText, "base64"},
      {"CutToTheHeader", headerOnly, ShareCodeFault::kBadText, "short"},
      {"NewerVersion", CodeOf(2, SmallLevel().dump()), ShareCodeFault::kNewerVersion, "version 2"},
      {"VersionZero", CodeOf(0, SmallLevel().dump()), ShareCodeFault::kNewerVersion, "version 0"},
      {"WrongChecksum", wrongSum, ShareCodeFault::kWrongChecksum, "checksum"},
      {"CutShort", good.substr(0, good.size() - 8), ShareCodeFault::kDamaged, "damaged"},
      {"TrailingBytes", CodeOf(1, SmallLevel().dump(), "tail"), ShareCodeFault::kDamaged,
       "damaged"},
      {"ZipBomb", CodeOf(1, std::string(kMaxShareLevelBytes + 1, ' ')), ShareCodeFault::kTooLarge,
       "inflates past"},
      {"NotJson", CodeOf(1, "{\"name\":"), ShareCodeFault::kDamaged, "not JSON"},
      {"NestedTooDeep", CodeOf(1, std::string(200, '[') + std::string(200, ']')),
       ShareCodeFault::kDamaged, "nested"},
      {"NotALevel", CodeOf(1, "[1,2,3]"), ShareCodeFault::kNotALevel, "not a JSON object"},
      {"NoLevelManager", CodeOf(1, noManager.dump()), ShareCodeFault::kNotALevel, "LevelManager"},
      {"TooManyObjects", CodeOf(1, manyObjects.dump()), ShareCodeFault::kTooManyObjects, "objects"},
      {"UnknownKey", CodeOf(1, unknownKey.dump()), ShareCodeFault::kUnknownField, "colour"},
      {"HugeNumber", CodeOf(1, huge.dump()), ShareCodeFault::kNumberOutOfRange, "1e+300"},
      {"NumberPastDouble", CodeOf(1, R"({"name":"Yard","position":[1e400,0,0]})"),
       ShareCodeFault::kNumberOutOfRange, "out of range"},
      {"NotANumber", CodeOf(1, notANumber.dump()), ShareCodeFault::kNumberOutOfRange, "NaN"},
      {"UnknownKit", CodeOf(1, unknownKit.dump()), ShareCodeFault::kUnknownKit, "Dragon"},
  };
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedCodes, ::testing::ValuesIn(DamagedCodeTable()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts
