// Share codes: a level travels as a short text that needs no server.
//
// A code is URL-safe base64 (A-Z a-z 0-9 - _, no padding) of
//   byte 0      the format's version: kShareCodeVersion for a level file,
//               kMadeLevelCodeVersion for a made level's document (0 is
//               never used)
//   bytes 1..4  CRC-32 of the inflated level (structure, then numbers), big-endian
//   varint      the byte length of the next stream
//   stream      the level's structure (number_columns.h) as raw deflate with
//               the version's preset dictionary (share_dictionary.h)
//   stream      the level's numbers as raw deflate, to the code's end
// The level's numbers go apart from its text because both then compress
// better: a level of kit placements codes in about a quarter less. The
// version comes first and alone, so that any later format (another
// dictionary, another layout) is told apart from a damaged code: a version
// this game does not know reads as "made by a newer game".
//
// A level made in the editor travels as its editor's document alone, which
// is far shorter than the level file written from it (the file spells out
// every kit's collider, outline and track). Its own version byte says so, so
// that a game from before it says "update the game" rather than "damaged",
// and its own dictionary holds the document's keys rather than a file's.
// The reader writes the level file from the document through
// ShareCodeChecks::levelOfDocument and checks that file as it checks any.
//
// A code comes from anyone: DecodeShareCode treats it as hostile. It stops
// inflating at kMaxShareLevelBytes, and refuses a level with more than
// kMaxShareObjects objects, keys that no level object has, numbers out of
// range or kits the game lacks, each with its own fault. It reads nothing
// and writes nothing but its arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ts {

inline constexpr std::uint8_t kShareCodeVersion = 1;      // a level file
inline constexpr std::uint8_t kMadeLevelCodeVersion = 2;  // a made level's document
// The longest level text a code may inflate to: four times the largest
// shipped level, minified.
inline constexpr std::size_t kMaxShareLevelBytes = 1u << 20;
// Objects as written in the level, before kits are expanded (the shipped
// levels place at most about 2,000).
inline constexpr std::size_t kMaxShareObjects = 10000;
// The longest code read at all: a code of a level at the size limit would
// be far shorter.
inline constexpr std::size_t kMaxShareCodeChars = 1u << 20;
// No coordinate, colour, time or size of a level comes near this.
inline constexpr double kMaxShareNumber = 1.0e6;

enum class ShareCodeFault {
  kNone,
  kBadText,           // empty, or not URL-safe base64, or too short to hold a header
  kNewerVersion,      // a version this game does not know
  kDamaged,           // a deflate stream, the JSON or the numbers inside are broken
  kWrongChecksum,     // the text inflated, but is not the text that was coded
  kTooLarge,          // inflates past kMaxShareLevelBytes
  kTooManyObjects,    // more than kMaxShareObjects objects
  kUnknownField,      // a key no level object or component entry has
  kNumberOutOfRange,  // a number past kMaxShareNumber
  kUnknownKit,        // places a kit the game does not have
  kNotALevel,         // JSON, but not a level (no name, no LevelManager)
};

struct ShareCodeResult {
  std::optional<nlohmann::json> level;  // the level file's content, when the code is good
  // A made level's code: the document it carries, `level` the file written from it.
  std::optional<nlohmann::json> document;
  ShareCodeFault fault = ShareCodeFault::kNone;
  std::string reason;  // English, for logs and the command line: what is wrong and where

  explicit operator bool() const { return level.has_value(); }
};

// What the decoder checks the level against; a null function accepts every kit.
struct ShareCodeChecks {
  std::function<bool(std::string_view kit)> isKnownKit;
  // The level file a made level's document plays as, or the fault that
  // stops it (a damaged document, a kit the game lacks), its reason naming
  // what is wrong. Only the editor reads documents and writes level files
  // from them, and share codes are read by the game, the page and tools that
  // have no editor (the share library must not depend on it): so whoever
  // reads a code for play or PASTE hands the editor's writer in here
  // (made_level_sharing.h: ChecksWithMadeLevels). Null refuses a made
  // level's code as kNotALevel.
  std::function<ShareCodeResult(const nlohmann::json& document)> levelOfDocument;
};

// The code of a level file's text. Throws std::invalid_argument when the text
// is not JSON (the error says where), std::length_error when it is longer
// than kMaxShareLevelBytes once minified.
std::string EncodeShareCode(std::string_view levelJson);
// The code of a made level's document (made_level.h), the same way.
std::string EncodeMadeLevelCode(std::string_view documentJson);

ShareCodeResult DecodeShareCode(std::string_view code, const ShareCodeChecks& checks = {});

// The interface text's key for a fault ("share.bad_text", ...).
std::string_view ShareFaultTextKey(ShareCodeFault fault);
// Its English text, the fallback when the string table lacks the key.
std::string_view ShareFaultEnglish(ShareCodeFault fault);

}  // namespace ts
