// Share codes as text: a level survives the trip, and every kind of damage a
// code can carry is refused with its own fault.
#include "share/share_code.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "share/base64_url.h"
#include "share/number_columns.h"
#include "share/share_deflate.h"
#include "share/share_dictionary.h"
#include "share_test_levels.h"

namespace ts {
namespace {

// Parsed values are compared, so the spacing and key order of the shipped file do not count, only
// its content.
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
  // The text ends where the value of "name" must stand. The encoder reports this by throwing,
  // whereas DecodeShareCode reports its faults in the result it returns.
  EXPECT_THROW(EncodeShareCode("{\"name\": "), std::invalid_argument);
}

// SplitOutNumbers yields a JSON text and a separate string of numbers; RestoreNumbers puts the
// numbers back into the parsed text in place. The list holds values that a detour through double
// would spoil: 18446744073709551615 is the largest unsigned 64-bit integer, and -9007199254740993
// lies one past -2^53, which a double cannot hold exactly.
TEST(NumberColumns, EveryKindOfNumberComesBackBitForBit) {
  const nlohmann::json level = nlohmann::json::parse(
      R"({"a":[0,1,-1,20,0.5,-12.35,3.1415926535,1e-9,1e300,-0.0,123456789012,0.1,2.675,)"
      R"(18446744073709551615,-9007199254740993],"b":{"c":[[0,0.25],[1.5,-7]],"d":7.000001}})");
  const SplitNumbers split = SplitOutNumbers(level);
  nlohmann::json back = nlohmann::json::parse(split.structure);
  std::string why;
  ASSERT_TRUE(RestoreNumbers(back, split.numbers, why)) << why;
  // Dumps are compared because nlohmann::json calls 1 and 1.0 equal as values yet writes them
  // differently, so a number that changed its type would pass a plain comparison.
  EXPECT_EQ(back.dump(), level.dump()) << "the same text, integers and doubles alike";
  EXPECT_TRUE(std::signbit(back["a"][9].get<double>())) << "-0 keeps its sign";
}

TEST(Base64Url, EveryLengthComesBackAndEachCodeHasOneSpelling) {
  // The array starts empty and grows only after the checks, so round n codes exactly n bytes, from
  // 0 to 7. That meets both full groups of three bytes and the shorter last groups of one and two.
  std::vector<std::uint8_t> bytes;
  for (int length = 0; length < 8; ++length) {
    const std::string text = EncodeBase64Url(bytes);
    EXPECT_EQ(text.find('='), std::string::npos);
    EXPECT_EQ(DecodeBase64Url(text), bytes) << text;
    // The cast keeps the low eight bits: at length 6 the sum is 258 and the byte stored is 2.
    bytes.push_back(static_cast<std::uint8_t>(0xF0 + length * 3));
  }
  // Two characters carry 12 bits for one byte, which leaves four spare bits, and 'B' sets the
  // lowest of them. Accepting it would give the byte 0 a second spelling beside "AA".
  EXPECT_FALSE(DecodeBase64Url("AB")) << "low bits set that no encoder writes";
  // Five characters are a group of four and one left over, whose six bits cannot fill a byte.
  EXPECT_FALSE(DecodeBase64Url("AAAAA")) << "a length no encoder makes";
  EXPECT_FALSE(DecodeBase64Url("AA+/")) << "the plain alphabet's characters";
}

// One row per kind of damage: the code, the fault and a word its reason says.
struct DamagedCode {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters and digits.
  const char* name;
  std::string code;
  ShareCodeFault fault;
  // Searched for as a substring of the reason, so an empty string here would match whatever the
  // decoder said.
  const char* reasonSays;
};

class DamagedCodes : public ::testing::TestWithParam<DamagedCode> {};

// The checks know only the kits Person and Tree, and the small level uses none, so a row about
// kits has to bring its own. Both the fault and the reason are compared, since several rows share
// a fault and only the wording tells which check refused the code.
TEST_P(DamagedCodes, AreRefusedWithTheirOwnFault) {
  const ShareCodeResult decoded =
      DecodeShareCode(GetParam().code, testing::ChecksWithKits({"Person", "Tree"}));
  EXPECT_FALSE(decoded);
  EXPECT_EQ(decoded.fault, GetParam().fault) << decoded.reason;
  EXPECT_NE(decoded.reason.find(GetParam().reasonSays), std::string::npos) << decoded.reason;
  EXPECT_TRUE(ShareFaultTextKey(GetParam().fault).starts_with("share."));
}

// GoogleTest calls this while it registers the tests, before a test body runs. Most rows start
// from the same small level with one thing changed, so that the expected fault has a single cause.
std::vector<DamagedCode> DamagedCodeTable() {
  using testing::CodeOf;
  using testing::CodeOfLevel;
  using testing::SmallLevel;
  const std::string good = CodeOfLevel(1, SmallLevel());
  const SplitNumbers split = SplitOutNumbers(SmallLevel());
  std::string wrongSum = good;
  // Character 3 holds the low six bits of the third byte, which is the second byte of the
  // checksum. Swapping it for another letter of the alphabet keeps the text valid base64, and the
  // version byte before it is untouched.
  wrongSum[3] = wrongSum[3] == 'A' ? 'B' : 'A';  // a character of the checksum
  const std::vector<std::uint8_t> goodBytes = *DecodeBase64Url(good);
  // Six bytes go from the end, where the compressed numbers lie. The header stays whole, so the
  // code is refused as damaged and not as too short.
  const std::string cutShort =
      EncodeBase64Url(std::span<const std::uint8_t>(goodBytes.data(), goodBytes.size() - 6));
  // Five bytes are the version and the four bytes of the checksum, with no compressed data after
  // them.
  const std::string headerOnly =
      EncodeBase64Url(std::span<const std::uint8_t>(goodBytes.data(), 5));

  nlohmann::json manyObjects = SmallLevel();
  // The loop includes the limit itself and so adds kMaxShareObjects + 1 children, which is too
  // many even without counting the objects already there.
  for (std::size_t i = 0; i <= kMaxShareObjects; ++i) {
    manyObjects["children"].push_back({{"name", "Pebble" + std::to_string(i)}});
  }
  nlohmann::json unknownKey = SmallLevel();
  // The first child of the small level is Barn, which has a position and a scale; the rows below
  // that spoil a number change the same object.
  unknownKey["children"][0]["colour"] = "red";
  nlohmann::json huge = SmallLevel();
  huge["children"][0]["position"] = {0, 1e300, 0};
  // A code written by another program may carry any double, NaN and infinity among them.
  nlohmann::json notANumber = SmallLevel();
  // The NaN stays a number in the JSON value and travels among the split numbers. Dumping the
  // level as plain JSON would turn it into null, which is the separate case below.
  notANumber["children"][0]["scale"] = {1, std::nan(""), 1};
  nlohmann::json infinite = SmallLevel();
  infinite["children"][0]["position"] = {0, -HUGE_VAL, 0};
  nlohmann::json nullNumber = SmallLevel();
  nullNumber["children"][0]["scale"] = {1, nullptr, 1};  // what a JSON writer makes of NaN
  nlohmann::json unknownKit = SmallLevel();
  unknownKit["children"].push_back({{"kit", "Dragon"}, {"name", "Smaug"}});
  // A parse that walked the list at every object's end would take minutes.
  std::string flatList = "[{}";
  while (flatList.size() < kMaxShareLevelBytes - 3) flatList += ",{}";
  // The loop stops between 3 and 1 bytes under the limit, so the closing bracket brings the text
  // to the limit at most. One byte more could have it refused for its size before its shape is
  // looked at.
  flatList += "]";
  nlohmann::json noManager = SmallLevel();
  noManager["components"] = nlohmann::json::array();

  // CodeOf computes the checksum over whatever texts it is given, so rows with spoiled structure
  // or numbers still carry a matching checksum and reach the later checks; only WrongChecksum is
  // meant to stop there. UnknownNumberKind pairs a structure of one number with a single byte of
  // numbers, and ZipBomb is one space longer than the limit once inflated.
  return {
      {"Empty", "", ShareCodeFault::kBadText, "empty"},
      {"NotBase64", good.substr(0, 20) + "$" + good.substr(21), ShareCodeFault::kBadText, "base64"},
      {"PaddedBase64", good + "==", ShareCodeFault::kBadText, "base64"},
      {"CutToTheHeader", headerOnly, ShareCodeFault::kBadText, "short"},
      {"NewerVersion", CodeOfLevel(3, SmallLevel()), ShareCodeFault::kNewerVersion, "version 3"},
      {"VersionZero", CodeOfLevel(0, SmallLevel()), ShareCodeFault::kNewerVersion, "version 0"},
      {"WrongChecksum", wrongSum, ShareCodeFault::kWrongChecksum, "checksum"},
      {"CutShort", cutShort, ShareCodeFault::kDamaged, "damaged"},
      {"TrailingBytes", CodeOf(1, split.structure, split.numbers, "tail"), ShareCodeFault::kDamaged,
       "damaged"},
      {"NumbersMissing",
       CodeOf(1, split.structure, split.numbers.substr(0, split.numbers.size() - 1)),
       ShareCodeFault::kDamaged, "numbers"},
      {"NumbersLeftOver", CodeOf(1, split.structure, split.numbers + '\x0E'),
       ShareCodeFault::kDamaged, "numbers go on"},
      {"UnknownNumberKind", CodeOf(1, R"({"name":"Yard","position":[0]})", "\x0F"),
       ShareCodeFault::kDamaged, "kind of number"},
      {"ZipBomb", CodeOf(1, std::string(kMaxShareLevelBytes + 1, ' ')), ShareCodeFault::kTooLarge,
       "inflates past"},
      {"NotJson", CodeOf(1, "{\"name\":"), ShareCodeFault::kDamaged, "not JSON"},
      {"NestedTooDeep", CodeOf(1, std::string(200, '[') + std::string(200, ']')),
       ShareCodeFault::kDamaged, "nested"},
      {"ALongFlatList", CodeOf(1, flatList), ShareCodeFault::kNotALevel, "not a JSON object"},
      {"NotALevel", CodeOfLevel(1, nlohmann::json::array({1, 2, 3})), ShareCodeFault::kNotALevel,
       "not a JSON object"},
      {"NoLevelManager", CodeOfLevel(1, noManager), ShareCodeFault::kNotALevel, "LevelManager"},
      {"TooManyObjects", CodeOfLevel(1, manyObjects), ShareCodeFault::kTooManyObjects, "objects"},
      {"UnknownKey", CodeOfLevel(1, unknownKey), ShareCodeFault::kUnknownField, "colour"},
      {"HugeNumber", CodeOfLevel(1, huge), ShareCodeFault::kNumberOutOfRange, "1e+300"},
      {"Infinity", CodeOfLevel(1, infinite), ShareCodeFault::kNumberOutOfRange, "out of the range"},
      {"NotANumber", CodeOfLevel(1, notANumber), ShareCodeFault::kNumberOutOfRange,
       "out of the range"},
      {"NullForANumber", CodeOfLevel(1, nullNumber), ShareCodeFault::kNumberOutOfRange, "NaN"},
      {"UnknownKit", CodeOfLevel(1, unknownKit), ShareCodeFault::kUnknownKit, "Dragon"},
      // These checks have no writer of made levels (the editor's: made_level_sharing.h).
      {"AMadeLevelToAReaderWithoutTheEditor", EncodeMadeLevelCode(R"({"madeLevel":2})"),
       ShareCodeFault::kNotALevel, "made level"},
  };
}

// A made level's code: the reader's writer turns the document into a level
// file, and that file passes every check a coded level file passes.
struct WrittenLevel {
  const char* name;
  // DecodeShareCode calls this with the document taken from the code; it hands back a level, or a
  // fault and a reason of its own.
  std::function<ShareCodeResult(const nlohmann::json& document)> writer;
  // kNone sends the test down its accepting branch, where the level and the document are compared
  // and reasonSays is not read.
  ShareCodeFault fault;
  const char* reasonSays;  // for a refusal
};

class MadeLevelCodes : public ::testing::TestWithParam<WrittenLevel> {};

TEST_P(MadeLevelCodes, AreWrittenIntoALevelThatIsCheckedAsAnyOther) {
  const nlohmann::json document = {{"madeLevel", 2}, {"name", "Yard"}, {"turn", 0.15}};
  ShareCodeChecks checks = testing::ChecksWithKits({"Person", "Tree"});
  // Without this hook a made level's code is refused as kNotALevel, as the last row of the damaged
  // codes shows.
  checks.levelOfDocument = GetParam().writer;
  const ShareCodeResult decoded = DecodeShareCode(EncodeMadeLevelCode(document.dump()), checks);
  EXPECT_EQ(decoded.fault, GetParam().fault) << decoded.reason;
  if (GetParam().fault == ShareCodeFault::kNone) {
    ASSERT_TRUE(decoded) << decoded.reason;
    EXPECT_EQ(*decoded.level, testing::SmallLevel());
    ASSERT_TRUE(decoded.document);
    EXPECT_EQ(*decoded.document, document) << "the document comes back as it was coded";
  } else {
    EXPECT_FALSE(decoded);
    EXPECT_NE(decoded.reason.find(GetParam().reasonSays), std::string::npos) << decoded.reason;
  }
}

// Sets the level alone and leaves the fault and reason at their defaults, so a refusal of it comes
// from the checks that run after the writer.
ShareCodeResult Written(nlohmann::json level) {
  ShareCodeResult result;
  result.level = std::move(level);
  return result;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MadeLevelCodes,
    ::testing::Values(WrittenLevel{"AGoodLevel",
                                   [](const nlohmann::json& document) {
                                     // The writer runs inside DecodeShareCode, within the test
                                     // body, so a failed expectation here counts against that
                                     // test.
                                     EXPECT_EQ(document["turn"], 0.15)
                                         << "numbers come back as written";
                                     return Written(testing::SmallLevel());
                                   },
                                   ShareCodeFault::kNone, ""},
                      WrittenLevel{
                          "ALevelWithAKitTheGameLacks",
                          [](const nlohmann::json&) {
                            nlohmann::json level = testing::SmallLevel();
                            level["children"].push_back({{"kit", "Dragon"}, {"name", "Smaug"}});
                            // The writer raises no objection to the Dragon; the refusal has to
                            // come from the kit check on the finished level.
                            return Written(level);
                          },
                          ShareCodeFault::kUnknownKit, "Dragon"},
                      WrittenLevel{"ALevelWithAnUnknownKey",
                                   [](const nlohmann::json&) {
                                     nlohmann::json level = testing::SmallLevel();
                                     level["children"][0]["colour"] = "red";
                                     return Written(level);
                                   },
                                   ShareCodeFault::kUnknownField, "colour"},
                      WrittenLevel{"ARefusal",
                                   [](const nlohmann::json&) {
                                     ShareCodeResult refused;
                                     // The writer's own fault and reason must reach the caller: no
                                     // level is returned here in which a check could find the kit.
                                     refused.fault = ShareCodeFault::kUnknownKit;
                                     refused.reason = "the object 'Wyrm1' is of the kit 'Wyrm'";
                                     return refused;
                                   },
                                   ShareCodeFault::kUnknownKit, "Wyrm1"},
                      WrittenLevel{"AWriterThatThrows",
                                   [](const nlohmann::json&) -> ShareCodeResult {
                                     // The exception must not escape DecodeShareCode: it turns
                                     // into kDamaged, with its message in the reason. The lambda
                                     // names its return type because a body that only throws would
                                     // be deduced as void.
                                     throw std::runtime_error("objects[4]: must be an object");
                                   },
                                   ShareCodeFault::kDamaged, "objects[4]"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Table, DamagedCodes, ::testing::ValuesIn(DamagedCodeTable()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts
