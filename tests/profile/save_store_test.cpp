// The save store: the exact text it writes, values of every type read back,
// files of the same form from another writer, the encrypted "pass", damaged
// and wrongly typed files, and every step of a write failing or stopping.
#include "profile/save_store.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <openssl/evp.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "support/file_bytes.h"

namespace ts {

// GoogleTest finds this overload through the namespace of SaveDateTime, so it has to stand in ts
// itself and not in the unnamed namespace below. Failed comparisons then show the ticks.
void PrintTo(const SaveDateTime& value, std::ostream* out) {
  *out << value.ticks << " ticks";
}

namespace {

using testing::Put;
using testing::Slurp;

using ::testing::HasSubstr;
using ::testing::Not;
using Path = std::filesystem::path;

// --- Files written and read by the test itself --------------------------------

std::string FromHex(std::string_view hex) {
  // Two digits make one byte, so "9b26" gives 0x9b and 0x26. An odd digit at the end is dropped by
  // the loop condition, and a pair that does not start with a hex digit makes stoi throw.
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

// The encrypted form done with libcrypto directly: IV + AES-128-CBC of the text
// under PBKDF2-HMAC-SHA1(password, salt = IV, 100 iterations).
std::string ReferenceCipher(bool encrypt, std::string_view in, std::string_view password,
                            std::string_view iv) {
  // `salt` points at the IV and is used twice, as the PBKDF2 salt and as the CBC IV. The caller
  // has to pass at least 16 bytes of `iv`, since both calls read that many without looking at its
  // size.
  unsigned char key[16];
  const auto* salt = reinterpret_cast<const unsigned char*>(iv.data());
  EXPECT_EQ(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, 16, 100,
                              EVP_sha1(), 16, key),
            1);
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  // Padding adds between 1 and 16 bytes when encrypting, so one spare block is enough: 57 bytes of
  // text become 64, and 64 would become 80.
  std::string out(in.size() + 16, '\0');
  auto* data = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  int last = 0;
  // The chain stops at the first call that fails; when decrypting, the final call also fails on
  // bad padding. The result is kept in a flag so that the context is freed on either path before
  // the check.
  const bool ok =
      EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr, key, salt, encrypt ? 1 : 0) == 1 &&
      EVP_CipherUpdate(context, data, &written, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) == 1 &&
      EVP_CipherFinal_ex(context, data + written, &last) == 1;
  EVP_CIPHER_CTX_free(context);
  EXPECT_TRUE(ok);
  // Cuts off the spare room: `written` counts the bytes from the update and `last` those the final
  // call added after them.
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

// The IV goes in front unencrypted, because a reader needs it both to derive the key and to
// decrypt the first block.
std::string ReferenceEncrypt(std::string_view text, std::string_view password,
                             std::string_view iv) {
  return std::string(iv) + ReferenceCipher(true, text, password, iv);
}

// The first 16 bytes are the IV and the rest is ciphertext. With fewer than 16 bytes substr throws
// std::out_of_range, which fails the calling test.
std::string ReferenceDecrypt(std::string_view bytes, std::string_view password) {
  return ReferenceCipher(false, bytes.substr(16), password, bytes.substr(0, 16));
}

// Test passwords only; the game's own comes from its settings file.
ProfileSettings Aes(std::string password) {
  return {ProfileSettings::Encryption::kAes, std::move(password)};
}
// Tests pass its address for "pass"; a null settings pointer goes with the plain "non".
const ProfileSettings kPass = Aes("Test0Only0Password42");

// --- Values of every stored type ---------------------------------------------

using AnyValue = std::variant<bool, std::uint8_t, std::uint16_t, std::int32_t, SaveDateTime>;

// The alternative held by the variant picks the Write overload and with it the type name in the
// file. Rows therefore spell out std::uint8_t{5}: a bare 5 would be held as std::int32_t and
// stored as "int".
void WriteAny(SaveStore& store, const std::string& key, const AnyValue& value,
              const std::string& file, const ProfileSettings* settings = nullptr) {
  std::visit([&](const auto& v) { store.Write(key, v, file, settings); }, value);
}

// Reads the key as the type `like` holds.
AnyValue ReadAs(SaveStore& store, const std::string& key, const AnyValue& like,
                const std::string& file, const ProfileSettings* settings = nullptr) {
  // Only the type of `like` matters; its value is not looked at. The result holds the same
  // alternative, so comparing it with the expected AnyValue compares type and value together.
  return std::visit(
      [&](const auto& v) -> AnyValue {
        // The decay strips the const reference from the visited type. The lambda names AnyValue as
        // its return type because std::visit needs one common type from all alternatives.
        return store.Read<std::decay_t<decltype(v)>>(key, file, settings);
      },
      like);
}

struct KeyValue {
  std::string key;
  AnyValue value;
};

class SaveStoreTest : public ::testing::Test {
 protected:
  Path At(std::string_view name) const { return scratch.path() / name; }

  // The store is built from the folder and the file system, so it has to stay declared after both;
  // members are constructed in this order and destroyed in reverse.
  testing::ScratchDir scratch;
  PosixSaveFileSystem posix;
  SaveStore store{scratch.path(), posix};
};

// --- Layout -----------------------------------------------------------------

struct LayoutCase {
  std::string name;
  // Made one after another, each a separate Write to the same file, so a later one has to keep
  // what the earlier ones stored.
  std::vector<KeyValue> writes;
  // The complete file after the last write, with tabs, the spaces around the colons and no newline
  // at the end.
  std::string text;
};

void PrintTo(const LayoutCase& row, std::ostream* out) {
  *out << row.name;
}

class SaveStoreLayout : public SaveStoreTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SaveStoreLayout, WritesTheseExactBytes) {
  for (const KeyValue& write : GetParam().writes) WriteAny(store, write.key, write.value, "non");
  EXPECT_EQ(Slurp(At("non")), GetParam().text);
}

// Decrypts with the test's own libcrypto code and not with the store. A mistake made alike in the
// store's encryption and decryption would pass a round trip but not this.
TEST_P(SaveStoreLayout, EncryptedFileHoldsTheSameText) {
  for (const KeyValue& write : GetParam().writes) {
    WriteAny(store, write.key, write.value, "pass", &kPass);
  }
  EXPECT_EQ(ReferenceDecrypt(Slurp(At("pass")), kPass.password), GetParam().text);
}

// In the first row "random" is written, then "accept", then "random" again: the file ends with two
// members and "random" still first, so a rewrite neither adds a duplicate nor moves the member to
// the end. The last row fixes the type names as they stand in the file, such as "ushort" for
// std::uint16_t, and the date, whose value is an object holding "ticks" and not a bare number.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveStoreLayout,
    ::testing::Values(
        LayoutCase{"KeyWrittenAgainKeepsOneMemberInItsPlace",
                   {{"random", false}, {"accept", false}, {"random", false}},
                   "{\n"
                   "\t\"random\" : {\n"
                   "\t\t\"__type\" : \"bool\",\n"
                   "\t\t\"value\" : false\n"
                   "\t},\n"
                   "\t\"accept\" : {\n"
                   "\t\t\"__type\" : \"bool\",\n"
                   "\t\t\"value\" : false\n"
                   "\t}\n"
                   "}"},
        LayoutCase{"LaterValueReplacesTheEarlier",
                   {{"accept", false}, {"accept", true}},
                   "{\n\t\"accept\" : {\n\t\t\"__type\" : \"bool\",\n\t\t\"value\" : true\n\t}\n}"},
        LayoutCase{"EveryType",
                   {{"Mute", true},
                    {"guide", std::uint8_t{5}},
                    {"level", std::uint16_t{29}},
                    {"coin", std::int32_t{-40}},
                    {"adTime", SaveDateTime{638400000000000000}}},
                   "{\n"
                   "\t\"Mute\" : {\n"
                   "\t\t\"__type\" : \"bool\",\n"
                   "\t\t\"value\" : true\n"
                   "\t},\n"
                   "\t\"guide\" : {\n"
                   "\t\t\"__type\" : \"byte\",\n"
                   "\t\t\"value\" : 5\n"
                   "\t},\n"
                   "\t\"level\" : {\n"
                   "\t\t\"__type\" : \"ushort\",\n"
                   "\t\t\"value\" : 29\n"
                   "\t},\n"
                   "\t\"coin\" : {\n"
                   "\t\t\"__type\" : \"int\",\n"
                   "\t\t\"value\" : -40\n"
                   "\t},\n"
                   "\t\"adTime\" : {\n"
                   "\t\t\"__type\" : \"System.DateTime,mscorlib\",\n"
                   "\t\t\"value\" : {\n"
                   "\t\t\t\"ticks\" : 638400000000000000\n"
                   "\t\t}\n"
                   "\t}\n"
                   "}"}),
    [](const auto& info) { return info.param.name; });

// --- Round trips ----------------------------------------------------------------

struct RoundTripCase {
  std::string name;
  AnyValue value;
};

void PrintTo(const RoundTripCase& row, std::ostream* out) {
  *out << row.name;
}

// Each value is combined with both settings of the flag, so the eight rows give sixteen tests,
// half on the plain file and half on the encrypted one.
class SaveStoreRoundTrip : public SaveStoreTest,
                           public ::testing::WithParamInterface<std::tuple<RoundTripCase, bool>> {};

TEST_P(SaveStoreRoundTrip, ValueReadsBackAndOtherKeysKeepTheirs) {
  const auto& [row, encrypted] = GetParam();
  const std::string file = encrypted ? "pass" : "non";
  const ProfileSettings* settings = encrypted ? &kPass : nullptr;
  // The neighbours are written on either side of the tested key. The write of "after" also
  // rewrites a file that already holds the key, so the value has to survive that as well.
  store.Write("before", std::uint8_t{9}, file, settings);
  WriteAny(store, "key", row.value, file, settings);
  store.Write("after", true, file, settings);

  EXPECT_TRUE(store.Contains("key", file, settings));
  EXPECT_FALSE(store.Contains("missing", file, settings));
  EXPECT_EQ(ReadAs(store, "key", row.value, file, settings), row.value);
  EXPECT_EQ(store.Read<std::uint8_t>("before", file, settings), 9);
  EXPECT_TRUE(store.Read<bool>("after", file, settings));
}

// The values sit at the limits of their types, where a wrong width or sign would show.
// 638400000123456789 is odd and far above 2^53, so passing it through a double would change it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveStoreRoundTrip,
    ::testing::Combine(
        ::testing::Values(RoundTripCase{"BoolTrue", true}, RoundTripCase{"BoolFalse", false},
                          RoundTripCase{"ByteLargest", std::uint8_t{255}},
                          RoundTripCase{"UshortLargest", std::uint16_t{65535}},
                          RoundTripCase{"IntSmallest", std::int32_t{INT32_MIN}},
                          RoundTripCase{"IntNegative", std::int32_t{-7}},
                          RoundTripCase{"DateTime", SaveDateTime{638400000123456789}},
                          RoundTripCase{"DateTimeLatest", SaveDateTime{SaveDateTime::kMaxTicks}}),
        ::testing::Bool()),
    [](const auto& info) {
      // GoogleTest needs unique test names, so the suffix tells apart the two tests made from one
      // row.
      return std::get<0>(info.param).name + (std::get<1>(info.param) ? "Encrypted" : "Plain");
    });

TEST_F(SaveStoreTest, MissingFileHoldsNoKeyAndMakesNoFile) {
  // No file yet is an ordinary state, as on a first launch: Contains answers false and does not
  // throw. The folder has to stay empty, so asking may not leave a temporary file behind either.
  EXPECT_FALSE(store.Contains("level", "pass", &kPass));
  EXPECT_FALSE(store.Contains("random", "non"));
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

TEST_F(SaveStoreTest, FirstWriteMakesTheFolder) {
  // Neither "a" nor "b" exists, so the write has to create both levels.
  SaveStore nested(At("a") / "b", posix);
  nested.Write("accept", true, "non");
  EXPECT_TRUE(nested.Read<bool>("accept", "non"));
}

// --- Files of the same form from another writer ---------------------------------

struct ForeignCase {
  std::string name;
  std::string text;
  std::vector<KeyValue> expected;
};

void PrintTo(const ForeignCase& row, std::ostream* out) {
  *out << row.name;
}

class SaveStoreForeignFile : public SaveStoreTest,
                             public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(SaveStoreForeignFile, ReadsBackAndKeepsItsKeysWhenWrittenTo) {
  // Put goes around the store, so the text reaches the disk exactly as the row spells it.
  Put(At("non"), GetParam().text);
  for (const KeyValue& key : GetParam().expected) {
    EXPECT_EQ(ReadAs(store, key.key, key.value, "non"), key.value) << key.key;
  }
  // No row has a key "lv", so this adds a member and makes the store write out a file it did not
  // lay out itself. The second loop then shows that the foreign members came through that rewrite.
  store.Write("lv", std::uint8_t{3}, "non");
  for (const KeyValue& key : GetParam().expected) {
    EXPECT_EQ(ReadAs(store, key.key, key.value, "non"), key.value) << key.key;
  }
  EXPECT_EQ(store.Read<std::uint8_t>("lv", "non"), 3);
}

// The rows vary what the store's own layout never does: "value" ahead of "__type", no whitespace
// at all, carriage returns, a newline after the last brace and a UTF-8 byte order mark in front.
// The "coin" value is the smallest 32-bit integer, which a parser that read the digits first and
// negated them in 32 bits would overflow on.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveStoreForeignFile,
    ::testing::Values(
        ForeignCase{
            "CompactWithValueBeforeType",
            R"({"guide":{"value":5,"__type":"byte"},"accept":{"value":true,"__type":"bool"}})",
            {{"guide", std::uint8_t{5}}, {"accept", true}}},
        ForeignCase{"SpacesCarriageReturnsAndTrailingNewLine",
                    "{\r\n  \"level\":{ \"__type\":\"ushort\" ,\r\n    \"value\":  29 }  ,"
                    "\"coin\" :{\"value\":-2147483648,\"__type\":\"int\"}\r\n}\r\n",
                    {{"level", std::uint16_t{29}}, {"coin", std::int32_t{INT32_MIN}}}},
        ForeignCase{"ByteOrderMarkAndDateTime",
                    "\xEF\xBB\xBF{\"adTime\":{\"value\":{\"ticks\":638000000000000000},"
                    "\"__type\":\"System.DateTime,mscorlib\"}}",
                    {{"adTime", SaveDateTime{638000000000000000}}}}),
    [](const auto& info) { return info.param.name; });

// --- Encrypted "pass" -----------------------------------------------------------

TEST_F(SaveStoreTest, TwoWritesOfTheSameContentDifferAndBothReadBack) {
  store.Write("level", std::uint16_t{7}, "pass", &kPass);
  const std::string first = Slurp(At("pass"));
  store.Write("level", std::uint16_t{7}, "pass", &kPass);
  const std::string second = Slurp(At("pass"));

  // The first 16 bytes are the IV, which has to be new for each write. As it also salts the key,
  // equal text gives unrelated ciphertext.
  EXPECT_NE(first.substr(0, 16), second.substr(0, 16));
  EXPECT_NE(first, second);
  for (const std::string& bytes : {first, second}) {
    // The first file is read after the second was written, so the store has to take the IV from
    // the file it reads and not from its latest write.
    Put(At("pass"), bytes);
    EXPECT_EQ(store.Read<std::uint16_t>("level", "pass", &kPass), 7);
  }
}

// Made with an AES implementation of another library: level 12 under the
// password "KnownVector0Password" and the IV 00 01 ... 0f.
constexpr std::string_view kKnownVectorText =
    "{\n\t\"level\" : {\n\t\t\"__type\" : \"ushort\",\n\t\t\"value\" : 12\n\t}\n}";
// Eighty bytes: the 16 of the IV, then four cipher blocks holding the 57 bytes of text and their
// padding.
constexpr std::string_view kKnownVectorHex =
    "000102030405060708090a0b0c0d0e0f9b26f93cc219aee308743f05d0c7813ede54d71e29bcfd8a67d871e9654a"
    "3202baf9b68acccbaaa1a3c4b325fe46669c9861d133c5e9f2efbc6811fe17fbc53a";

TEST_F(SaveStoreTest, KnownVectorDecrypts) {
  const std::string bytes = FromHex(kKnownVectorHex);
  // Checks the reference code against the vector before the store is tried. ASSERT ends the test
  // here, so a failure further down points at the store.
  ASSERT_EQ(ReferenceEncrypt(kKnownVectorText, "KnownVector0Password", bytes.substr(0, 16)), bytes)
      << "the test's own reference disagrees with the vector";
  Put(At("pass"), bytes);
  const ProfileSettings settings = Aes("KnownVector0Password");
  EXPECT_EQ(store.Read<std::uint16_t>("level", "pass", &settings), 12);
}

TEST_F(SaveStoreTest, WrongPasswordFailsNamingTheFileButNotThePassword) {
  store.Write("level", std::uint16_t{7}, "pass", &kPass);
  // A wrong key still gives well-formed padding about once in 256 tries, and the IV differs from
  // run to run. The error may therefore come from the decrypted text and not from the cipher, and
  // has to meet the same checks.
  const ProfileSettings other = Aes("Another0Password0123");
  // The write is among the calls because it has to read the old file to keep its other members.
  // Starting afresh on a file it cannot decrypt would lose them.
  for (const auto& call : std::vector<std::function<void()>>{
           [&] { store.Contains("level", "pass", &other); },
           [&] { store.Read<std::uint16_t>("level", "pass", &other); },
           [&] { store.Write("level", std::uint16_t{8}, "pass", &other); }}) {
    try {
      call();
      ADD_FAILURE() << "no SaveError";
    } catch (const SaveError& error) {
      EXPECT_THAT(error.what(), HasSubstr(At("pass").string()));
      EXPECT_THAT(error.what(), Not(HasSubstr(kPass.password)));
      EXPECT_THAT(error.what(), Not(HasSubstr(other.password)));
    }
  }
  // The value is still 7 and not the 8 of the refused write.
  EXPECT_EQ(store.Read<std::uint16_t>("level", "pass", &kPass), 7);
}

// --- Damaged files and values of the wrong type or range --------------------------

struct DamageCase {
  std::string name;
  // Also picks the settings: "pass" is read with kPass and "non" without any.
  std::string file;
  std::string bytes;
  std::string key;  // empty: the whole file is refused, Contains too
  // Gives the type to read the key as; its value plays no part.
  AnyValue like;
};

// Builds a file with the single key "k". The value goes in as raw JSON: Member("byte", "256")
// gives {"k":{"__type":"byte","value":256}}, and a string has to bring its own quotes.
std::string Member(std::string_view type, std::string_view value) {
  return R"({"k":{"__type":")" + std::string(type) + R"(","value":)" + std::string(value) + "}}";
}

void PrintTo(const DamageCase& row, std::ostream* out) {
  *out << row.name;
}

class SaveStoreDamaged : public SaveStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SaveStoreDamaged, ReadFailsNamingTheFileAndKey) {
  const DamageCase& row = GetParam();
  const ProfileSettings* settings = row.file == "pass" ? &kPass : nullptr;
  Put(At(row.file), row.bytes);
  const std::string key = row.key.empty() ? "k" : row.key;
  if (row.key.empty()) {
    // With the whole file unusable, Contains must throw too: an answer of false would look like a
    // profile that never stored the key.
    EXPECT_THROW(store.Contains(key, row.file, settings), SaveError);
  }
  try {
    ReadAs(store, key, row.like, row.file, settings);
    ADD_FAILURE() << "no SaveError";
  } catch (const SaveError& error) {
    EXPECT_THAT(error.what(), HasSubstr(At(row.file).string()));
    if (!row.key.empty()) {
      EXPECT_THAT(error.what(), HasSubstr("\"" + row.key + "\""));
    }
    // What was read and cannot be used is damage, which a caller may set
    // aside; a key that is not there is only missing.
    const bool damaged = dynamic_cast<const SaveDamaged*>(&error) != nullptr;
    // The expectation hangs on the row's name, so renaming "KeyMissing", or adding another row
    // whose key is just absent, means changing this line.
    EXPECT_EQ(damaged, row.name != "KeyMissing");
  }
  EXPECT_EQ(Slurp(At(row.file)), row.bytes) << "a damaged file is never changed";
}

TEST_P(SaveStoreDamaged, WriteLeavesTheFileAsItWas) {
  const DamageCase& row = GetParam();
  const ProfileSettings* settings = row.file == "pass" ? &kPass : nullptr;
  Put(At(row.file), row.bytes);
  if (row.key.empty()) {
    // The other members of an unusable file cannot be carried over, so the write is refused and
    // the bytes stay for a later rescue.
    EXPECT_THROW(store.Write("other", true, row.file, settings), SaveError);
    EXPECT_EQ(Slurp(At(row.file)), row.bytes);
  } else {
    store.Write("other", true, row.file, settings);  // the damaged member stays as it was
    // Here the file as a whole parses, so the write goes through and carries the bad member along
    // unrepaired. Reading that member must fail as before.
    EXPECT_THROW(ReadAs(store, row.key, row.like, row.file, settings), SaveError);
  }
}

// Range rows lie one step outside: 256, -1, 65536, 2147483648, -2147483649, and one tick after the
// last System.DateTime. 1e400 exceeds a double, so parsing fails and the whole file is refused.
// The 5000 nested brackets must give an error, not exhaust the stack. Spaces bring the plain text
// to 48 bytes, an IV and two blocks, so its length alone does not give it away. The cut vectors
// hold 24 bytes, ending inside a block, and 64, whole blocks without the last one and its padding.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveStoreDamaged,
    ::testing::Values(
        DamageCase{"Empty", "non", "", "", true},
        DamageCase{"CutShort", "non", "{\n\t\"k\" : {\n\t\t\"__type\" : \"bool\",", "", true},
        DamageCase{"TopLevelArray", "non", "[true]", "", true},
        DamageCase{"NumberPastDoubleRange", "non", Member("int", "1e400"), "", std::int32_t{}},
        DamageCase{"NestedFarTooDeep", "non", std::string(5000, '[') + std::string(5000, ']'), "",
                   true},
        DamageCase{"EncryptedReadAsPlain", "non", FromHex(kKnownVectorHex), "", true},
        DamageCase{"PlainReadAsEncrypted", "pass", Member("ushort", "3") + "             ", "",
                   std::uint16_t{}},
        DamageCase{"EncryptedTooShort", "pass", FromHex(kKnownVectorHex).substr(0, 24), "",
                   std::uint16_t{}},
        DamageCase{"EncryptedLastBlockCut", "pass", FromHex(kKnownVectorHex).substr(0, 64), "",
                   std::uint16_t{}},
        DamageCase{"KeyMissing", "non", Member("bool", "true"), "absent", true},
        DamageCase{"MemberNotAnObject", "non", R"({"k":5})", "k", std::uint8_t{}},
        DamageCase{"MemberWithoutType", "non", R"({"k":{"value":5}})", "k", std::uint8_t{}},
        DamageCase{"MemberWithoutValue", "non", R"({"k":{"__type":"byte"}})", "k", std::uint8_t{}},
        DamageCase{"StoredAsAnotherType", "non", Member("int", "5"), "k", std::uint8_t{}},
        DamageCase{"ByteTooLarge", "non", Member("byte", "256"), "k", std::uint8_t{}},
        DamageCase{"ByteNegative", "non", Member("byte", "-1"), "k", std::uint8_t{}},
        DamageCase{"UshortTooLarge", "non", Member("ushort", "65536"), "k", std::uint16_t{}},
        DamageCase{"IntTooLarge", "non", Member("int", "2147483648"), "k", std::int32_t{}},
        DamageCase{"IntTooSmall", "non", Member("int", "-2147483649"), "k", std::int32_t{}},
        DamageCase{"IntAsFraction", "non", Member("int", "1.5"), "k", std::int32_t{}},
        DamageCase{"IntAsString", "non", Member("int", "\"1\""), "k", std::int32_t{}},
        DamageCase{"BoolAsNumber", "non", Member("bool", "1"), "k", true},
        DamageCase{"TicksMissing", "non", Member("System.DateTime,mscorlib", "{}"), "k",
                   SaveDateTime{}},
        DamageCase{"TicksNegative", "non", Member("System.DateTime,mscorlib", R"({"ticks":-1})"),
                   "k", SaveDateTime{}},
        DamageCase{"TicksPastTheLastDay", "non",
                   Member("System.DateTime,mscorlib", R"({"ticks":3155378976000000000})"), "k",
                   SaveDateTime{}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveStoreTest, QuarantineKeepsTheBytesUnderANewName) {
  // Both rounds damage the same file name. In the second, "non.damaged-1" is taken, so the number
  // has to go up and the earlier copy is not overwritten.
  for (const char* expected : {"non.damaged-1", "non.damaged-2"}) {
    const std::string bytes = std::string("{ damaged ") + expected;
    Put(At("non"), bytes);
    ASSERT_THROW(store.Contains("random", "non"), SaveError);
    EXPECT_EQ(store.QuarantineDamaged("non"), At(expected));
    EXPECT_EQ(Slurp(At(expected)), bytes);
    EXPECT_FALSE(std::filesystem::exists(At("non")));
    // With the damaged file moved away the name counts as a file not yet made, so the same call
    // that threw above now answers false.
    EXPECT_FALSE(store.Contains("random", "non"));
  }
  // Nothing is left to move, which gives an empty result and not an error. The write after it
  // shows that the name can be used again.
  EXPECT_EQ(store.QuarantineDamaged("non"), std::nullopt);
  store.Write("random", false, "non");
  EXPECT_FALSE(store.Read<bool>("random", "non"));
}

// Reads that the system refuses, told apart from damage by their type.
class RefusedReads final : public SaveFileSystem {
 public:
  // Takes an errno value, which is used just for the text of the message.
  explicit RefusedReads(int error) : error_(error) {}
  std::string ReadFile(const Path& path) override {
    throw SaveUnreadable("cannot read " + path.string() + ": " + std::strerror(error_));
  }
  // Writes, renames and removals really happen. A store that went on after the refused read would
  // change the file on disk, and the test would see it.
  void WriteFileDurably(const Path& path, std::string_view bytes) override {
    real_.WriteFileDurably(path, bytes);
  }
  bool Exists(const Path& path) override { return real_.Exists(path); }
  void Remove(const Path& path) override { real_.Remove(path); }
  void Rename(const Path& from, const Path& to) override { real_.Rename(from, to); }
  void SyncDirectory(const Path& directory) override { real_.SyncDirectory(directory); }
  void CreateDirectories(const Path& directory) override { real_.CreateDirectories(directory); }

 private:
  int error_;
  PosixSaveFileSystem real_;
};

class SaveStoreUnreadable : public SaveStoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(SaveStoreUnreadable, IsNoDamageAndAWriteNeverReplacesTheFile) {
  // The file is made by the fixture's working store; the store under test shares the folder but
  // gets the refusing file system.
  store.Write("level", std::uint16_t{17}, "pass", &kPass);
  const std::string bytes = Slurp(At("pass"));
  RefusedReads refused(GetParam());
  SaveStore unreadable(scratch.path(), refused);
  const std::vector<std::function<void()>> calls = {
      [&] { unreadable.Contains("level", "pass", &kPass); },
      [&] { unreadable.Read<std::uint16_t>("level", "pass", &kPass); },
      [&] { unreadable.Write("adTime", SaveDateTime{1}, "pass", &kPass); }};
  for (const auto& call : calls) {
    try {
      call();
      ADD_FAILURE() << "no SaveUnreadable";
    } catch (const SaveUnreadable& error) {
      // Path and system reason have to arrive unchanged through all three calls. The handler takes
      // SaveUnreadable, so an error turned into SaveDamaged on the way, which invites setting the
      // file aside, would not match it.
      EXPECT_THAT(error.what(), HasSubstr(At("pass").string()));
      EXPECT_THAT(error.what(), HasSubstr(std::strerror(GetParam())));
    }
  }
  EXPECT_EQ(Slurp(At("pass")), bytes);
  // No temporary file either: the write has to stop at the read, before it begins the new file.
  EXPECT_FALSE(std::filesystem::exists(At("pass.tmp")));
  EXPECT_EQ(store.Read<std::uint16_t>("level", "pass", &kPass), 17);
}

// The errors are injected and not provoked through file permissions, which would not stop a test
// run as root.
INSTANTIATE_TEST_SUITE_P(Cases, SaveStoreUnreadable, ::testing::Values(EACCES, EIO),
                         [](const auto& info) { return info.param == EACCES ? "EACCES" : "EIO"; });

TEST_F(SaveStoreTest, RefusesNamesThatLeaveTheFolder) {
  // Besides parent and absolute paths, the list has names that stand for the folder itself and
  // "non/", which ends in a separator and so has no file name. All three operations are tried,
  // since each takes the name from its caller.
  for (const std::string name : {"", ".", "..", "../non", "a/b", "/tmp/non", "non/"}) {
    EXPECT_THROW(store.Write("random", true, name), SaveError) << name;
    EXPECT_THROW(store.Contains("random", name), SaveError) << name;
    EXPECT_THROW(store.QuarantineDamaged(name), SaveError) << name;
  }
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

TEST_F(SaveStoreTest, RefusesEncryptionWithoutAPasswordAndDatesOutOfRange) {
  const ProfileSettings empty = Aes("");
  EXPECT_THROW(store.Write("level", std::uint16_t{1}, "pass", &empty), SaveError);
  // Dates just outside both ends, -1 and kMaxTicks + 1. The folder has to be empty at the end, so
  // the checks must come before the first file is made.
  EXPECT_THROW(store.Write("adTime", SaveDateTime{-1}, "pass", &kPass), SaveError);
  EXPECT_THROW(store.Write("adTime", SaveDateTime{SaveDateTime::kMaxTicks + 1}, "pass", &kPass),
               SaveError);
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

// --- Leftovers of an interrupted write ------------------------------------------

enum class Content { kAbsent, kOld, kNew, kTorn, kGarbage };
// What the next access finds: no key, the value false from the old file, or true from the new one.
enum class Outcome { kNone, kOld, kNew };

struct LeftoverCase {
  std::string name;
  // What lies under the save file's own name, under ".tmp" (the new file being written) and under
  // ".tmp.bak" (the old file moved aside).
  Content file, temp, backup;
  Outcome expected;
};

void PrintTo(const LeftoverCase& row, std::ostream* out) {
  *out << row.name;
}

class SaveStoreLeftovers : public SaveStoreTest,
                           public ::testing::WithParamInterface<std::tuple<LeftoverCase, bool>> {};

TEST_P(SaveStoreLeftovers, NextAccessFindsTheLastCompleteFile) {
  const auto& [row, encrypted] = GetParam();
  const std::string file = encrypted ? "pass" : "non";
  const ProfileSettings* settings = encrypted ? &kPass : nullptr;
  // The old file stores false and the new one true, so the value read later tells which of them
  // the store picked. Both are made by the store, so the encrypted runs get real ciphertext.
  store.Write("key", false, file, settings);
  const std::string old_bytes = Slurp(At(file));
  store.Write("key", true, file, settings);
  const std::string new_bytes = Slurp(At(file));
  std::filesystem::remove(At(file));

  const auto place = [&](const std::string& name, Content content) {
    switch (content) {
      case Content::kAbsent:
        // Nothing is deleted for an absent file: the save file was removed above, and the two
        // writes are relied on to have left no ".tmp" or ".tmp.bak".
        return;
      case Content::kOld:
        return Put(At(name), old_bytes);
      case Content::kNew:
        return Put(At(name), new_bytes);
      case Content::kTorn:
        // Half of the bytes, as after a power cut while writing: the JSON is not closed, or the
        // ciphertext lacks its end.
        return Put(At(name), new_bytes.substr(0, new_bytes.size() / 2));
      case Content::kGarbage:
        return Put(At(name), "garbage");
    }
  };
  place(file, row.file);
  place(file + ".tmp", row.temp);
  place(file + ".tmp.bak", row.backup);

  if (row.expected == Outcome::kNone) {
    EXPECT_FALSE(store.Contains("key", file, settings));
  } else {
    EXPECT_EQ(store.Read<bool>("key", file, settings), row.expected == Outcome::kNew);
    EXPECT_TRUE(std::filesystem::exists(At(file))) << "put back in place";
  }
  // Whatever leftovers were placed, the following write has to work and must not trip over them.
  store.Write("next", true, file, settings);
  EXPECT_TRUE(store.Read<bool>("next", file, settings));
}

// A backup without the file itself means a replacement was cut off between its two renames, so the
// old content wins even with a complete new file beside it. With no backup, a complete new file is
// the sole copy and is taken; a torn one counts as nothing. When the file itself is in place it is
// used, whatever lies beside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveStoreLeftovers,
    ::testing::Combine(
        ::testing::Values(LeftoverCase{"OnlyBackup", Content::kAbsent, Content::kAbsent,
                                       Content::kOld, Outcome::kOld},
                          LeftoverCase{"BackupAndNewFileBesideIt", Content::kAbsent, Content::kNew,
                                       Content::kOld, Outcome::kOld},
                          LeftoverCase{"OnlyCompleteNewFile", Content::kAbsent, Content::kNew,
                                       Content::kAbsent, Outcome::kNew},
                          LeftoverCase{"OnlyTornNewFile", Content::kAbsent, Content::kTorn,
                                       Content::kAbsent, Outcome::kNone},
                          LeftoverCase{"FileWithGarbageBesideIt", Content::kNew, Content::kGarbage,
                                       Content::kGarbage, Outcome::kNew}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::get<0>(info.param).name + (std::get<1>(info.param) ? "Encrypted" : "Plain");
    });

// --- Every step of a write failing or stopping ----------------------------------

// Thrown by a simulated crash or power loss. Not a SaveError, so nothing of the
// store runs after it: the files stay exactly as the step before left them.
struct PowerLoss {};

// The operations a trap can hit. Exists and CreateDirectories are passed straight on and cannot be
// made to fail.
enum class Step { kRead, kWrite, kRemove, kRename, kSyncDirectory };
enum class Fault { kFail, kCrash };

struct Trap {
  Step step;
  std::string suffix;  // after the save file's name: "", ".tmp" or ".tmp.bak"
  // Counted from 1. A replacing write removes ".tmp.bak" twice, first a stale one and at the end
  // its own, so 2 picks the final removal.
  int nth;             // the nth call of the step on that file
  Fault fault;
};

// Passes every call to the real file system, except the trapped one, which
// throws SaveError (fail) or PowerLoss (crash) instead. A trapped write first
// puts half of its bytes into the file, as a write cut short does.
class FaultyFileSystem final : public SaveFileSystem {
 public:
  // `file` is a bare name, not a path. The counters are sized from traps_, since the parameter has
  // been moved from by then; this needs traps_ declared before calls_.
  FaultyFileSystem(SaveFileSystem& real, std::string file, std::vector<Trap> traps)
      : real_(real), file_(std::move(file)), traps_(std::move(traps)), calls_(traps_.size()) {}

  std::string ReadFile(const Path& path) override {
    Check(Step::kRead, path);
    return real_.ReadFile(path);
  }
  void WriteFileDurably(const Path& path, std::string_view bytes) override {
    // The half is written through the real file system before the throw, so a crash leaves a torn
    // ".tmp" on disk for the next launch to judge.
    if (const auto fault = Trapped(Step::kWrite, path)) {
      real_.WriteFileDurably(path, bytes.substr(0, bytes.size() / 2));
      Throw(*fault, path);
    }
    real_.WriteFileDurably(path, bytes);
  }
  bool Exists(const Path& path) override { return real_.Exists(path); }
  void Remove(const Path& path) override {
    Check(Step::kRemove, path);
    real_.Remove(path);
  }
  void Rename(const Path& from, const Path& to) override {
    // A rename is matched by its source: "" is the old file going aside, ".tmp" the new one moving
    // in and ".tmp.bak" the backup being moved back.
    Check(Step::kRename, from);
    real_.Rename(from, to);
  }
  void SyncDirectory(const Path& directory) override {
    // A folder sync has no save file in its path, so the name is added to let a trap with the
    // suffix "" match.
    Check(Step::kSyncDirectory, directory / file_);
    real_.SyncDirectory(directory);
  }
  void CreateDirectories(const Path& directory) override { real_.CreateDirectories(directory); }

 private:
  std::optional<Fault> Trapped(Step step, const Path& path) {
    for (std::size_t i = 0; i < traps_.size(); ++i) {
      const Trap& trap = traps_[i];
      // Only the file name is compared, and a call that does not match leaves the counter alone.
      if (trap.step != step || path.filename() != file_ + trap.suffix) continue;
      // Equality makes a trap go off once: with nth = 1 the second matching call counts as 2 and
      // goes through. A store that tries the step again while undoing therefore succeeds, unless
      // another trap waits there.
      if (++calls_[i] == trap.nth) return trap.fault;
    }
    return std::nullopt;
  }
  void Check(Step step, const Path& path) {
    if (const auto fault = Trapped(step, path)) Throw(*fault, path);
  }
  [[noreturn]] static void Throw(Fault fault, const Path& path) {
    if (fault == Fault::kCrash) throw PowerLoss{};
    throw SaveError("trapped step on " + path.string());
  }

  // Not owned; the wrapped file system has to outlive this object.
  SaveFileSystem& real_;
  std::string file_;
  std::vector<Trap> traps_;
  std::vector<int> calls_;
};

struct StepCase {
  std::string name;
  bool first_write;  // no file yet; otherwise an old file and a stale backup
  std::vector<Trap> traps;
  // False in a single row, where just the removal of the backup fails.
  bool write_throws;
  // What the next launch reads, which need not agree with whether the write threw.
  Outcome expected;
};

void PrintTo(const StepCase& row, std::ostream* out) {
  *out << row.name;
}

class SaveStoreWriteStep : public SaveStoreTest,
                           public ::testing::WithParamInterface<std::tuple<StepCase, bool>> {};

TEST_P(SaveStoreWriteStep, LeavesTheLastCompleteFileReadable) {
  const auto& [row, encrypted] = GetParam();
  const std::string file = encrypted ? "pass" : "non";
  const ProfileSettings* settings = encrypted ? &kPass : nullptr;
  // The old file holds two keys, so losing the rest of the content shows as well as a wrong "key".
  // The stale backup must neither block the move of the old file nor be mistaken later for the old
  // content.
  if (!row.first_write) {
    store.Write("other", std::int32_t{7}, file, settings);
    store.Write("key", false, file, settings);
    Put(At(file + ".tmp.bak"), "stale");
  }
  const std::string old_bytes = Slurp(At(file));

  // The faulty store works on the fixture's folder through its real file system, so what it leaves
  // behind are true files.
  FaultyFileSystem faulty(posix, file, row.traps);
  SaveStore faulty_store(scratch.path(), faulty);
  bool threw = false;
  try {
    faulty_store.Write("key", true, file, settings);
  } catch (const SaveError&) {
    threw = true;
    // A simulated crash has to pass through the store as PowerLoss. If the store caught it and
    // threw SaveError, it could also have run its clean-up, which a real power loss does not
    // allow.
    EXPECT_EQ(row.traps.front().fault, Fault::kFail);
    // A failure the store saw puts things right at once, without waiting for
    // the next access; only a second failure while undoing leaves that to it.
    if (row.traps.size() == 1) {
      // Nothing is compared for a failed folder sync: the new file is already in place then, and
      // the row expects kNew although the write threw.
      if (row.expected == Outcome::kOld) {
        EXPECT_EQ(Slurp(At(file)), old_bytes);
      }
      if (row.expected == Outcome::kNone) {
        // A complete ".tmp" left by a failed first write would be taken up as the save file at the
        // next access, and a write reported as failed would take effect later.
        EXPECT_FALSE(std::filesystem::exists(At(file + ".tmp")));
      }
    }
  } catch (const PowerLoss&) {
    threw = true;
  }
  EXPECT_EQ(threw, row.write_throws);

  // The next launch, with a file system that works.
  SaveStore next(scratch.path(), posix);
  if (row.expected == Outcome::kNone) {
    EXPECT_FALSE(next.Contains("key", file, settings));
  } else {
    EXPECT_EQ(next.Read<bool>("key", file, settings), row.expected == Outcome::kNew);
    // The write changed only "key", so 7 has to be there whichever of the two files survived.
    if (!row.first_write) {
      EXPECT_EQ(next.Read<std::int32_t>("other", file, settings), 7);
    }
  }
  // Recovery has to leave a state that can be written to, not just read.
  next.Write("key", true, file, settings);
  EXPECT_TRUE(next.Read<bool>("key", file, settings));
  if (!row.first_write) {
    EXPECT_EQ(next.Read<std::int32_t>("other", file, settings), 7);
  }
}

// The rows follow a replacing write step by step: read the old file, write ".tmp", remove a stale
// ".tmp.bak", move the old file there, move ".tmp" in, sync the folder, remove the backup. A new
// step in the store needs its own pair of rows, one failing and one crashing.
std::vector<StepCase> StepCases() {
  using enum Step;
  using enum Fault;
  // Names for the `first_write` field, so that the rows do not show a bare true or false beside
  // `write_throws`.
  constexpr bool kReplace = false;
  constexpr bool kFirst = true;
  // Moving ".tmp" in is the turning point: a replacement stopped before it reads old, one stopped
  // after it reads new. Where that move and the move back both fail, only the backup and the new
  // file remain, and the next access takes the backup. On a first write the same move gives kNone
  // when it fails, as the store deletes ".tmp", but kNew when it crashes, as the complete ".tmp"
  // is all there is.
  return {
      {"ReadOldFileFails", kReplace, {{kRead, "", 1, kFail}}, true, Outcome::kOld},
      {"ReadOldFileCrashes", kReplace, {{kRead, "", 1, kCrash}}, true, Outcome::kOld},
      {"WriteNewFileFails", kReplace, {{kWrite, ".tmp", 1, kFail}}, true, Outcome::kOld},
      {"WriteNewFileCrashes", kReplace, {{kWrite, ".tmp", 1, kCrash}}, true, Outcome::kOld},
      {"RemoveStaleBackupFails", kReplace, {{kRemove, ".tmp.bak", 1, kFail}}, true, Outcome::kOld},
      {"RemoveStaleBackupCrashes",
       kReplace,
       {{kRemove, ".tmp.bak", 1, kCrash}},
       true,
       Outcome::kOld},
      {"MoveOldFileAsideFails", kReplace, {{kRename, "", 1, kFail}}, true, Outcome::kOld},
      {"MoveOldFileAsideCrashes", kReplace, {{kRename, "", 1, kCrash}}, true, Outcome::kOld},
      {"MoveNewFileInFails", kReplace, {{kRename, ".tmp", 1, kFail}}, true, Outcome::kOld},
      {"MoveNewFileInCrashes", kReplace, {{kRename, ".tmp", 1, kCrash}}, true, Outcome::kOld},
      {"MoveNewFileInAndMoveBackFail",
       kReplace,
       {{kRename, ".tmp", 1, kFail}, {kRename, ".tmp.bak", 1, kFail}},
       true,
       Outcome::kOld},
      {"SyncFolderFails", kReplace, {{kSyncDirectory, "", 1, kFail}}, true, Outcome::kNew},
      {"SyncFolderCrashes", kReplace, {{kSyncDirectory, "", 1, kCrash}}, true, Outcome::kNew},
      {"RemoveBackupFails", kReplace, {{kRemove, ".tmp.bak", 2, kFail}}, false, Outcome::kNew},
      {"RemoveBackupCrashes", kReplace, {{kRemove, ".tmp.bak", 2, kCrash}}, true, Outcome::kNew},
      {"FirstWriteNewFileFails", kFirst, {{kWrite, ".tmp", 1, kFail}}, true, Outcome::kNone},
      {"FirstWriteNewFileCrashes", kFirst, {{kWrite, ".tmp", 1, kCrash}}, true, Outcome::kNone},
      {"FirstMoveNewFileInFails", kFirst, {{kRename, ".tmp", 1, kFail}}, true, Outcome::kNone},
      {"FirstMoveNewFileInCrashes", kFirst, {{kRename, ".tmp", 1, kCrash}}, true, Outcome::kNew},
      {"FirstSyncFolderFails", kFirst, {{kSyncDirectory, "", 1, kFail}}, true, Outcome::kNew},
      {"FirstSyncFolderCrashes", kFirst, {{kSyncDirectory, "", 1, kCrash}}, true, Outcome::kNew},
  };
}

// Twenty-one rows, each run on the plain and on the encrypted file, give forty-two tests.
INSTANTIATE_TEST_SUITE_P(Cases, SaveStoreWriteStep,
                         ::testing::Combine(::testing::ValuesIn(StepCases()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::get<0>(info.param).name +
                                  (std::get<1>(info.param) ? "Encrypted" : "Plain");
                         });

}  // namespace
}  // namespace ts
