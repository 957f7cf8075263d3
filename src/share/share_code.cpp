/*
 * Packs a level's JSON, or a made level's document, into one line of text and opens such text
 * again. Encoding parses the JSON, splits its numbers from its structure, deflates the two apart
 * and writes version, checksum, structure size and both streams as URL-safe base64. Decoding
 * undoes these steps in reverse, and a step that fails ends it with a fault and a reason, where
 * encoding throws instead. The version byte picks the dictionary and says whether the content is a
 * level or a document that a hook must first turn into one. Both kinds then pass the same level
 * checks.
 */
#include "share/share_code.h"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>

#include "share/base64_url.h"
#include "share/number_columns.h"
#include "share/share_deflate.h"
#include "share/share_dictionary.h"
#include "share/share_level_checks.h"

namespace ts {
namespace {

constexpr std::size_t kHeaderBytes = 5;  // version, CRC-32 (the structure's size follows)

// The level files' own nesting limit (data_json.h) holds for codes too: the
// checks after parsing recurse as deep as the text nests.
constexpr int kDeepestShareJson = 136;

// Starts from a fresh result, so nothing decoded before the refusal goes out with it.
ShareCodeResult Refused(ShareCodeFault fault, std::string reason) {
  ShareCodeResult result;
  result.fault = fault;
  result.reason = std::move(reason);
  return result;
}

// Reads the checksum in the order Encode writes it, highest byte first: 12 34 56 78 (hex) is
// 0x12345678. Each byte is widened before its shift, as a byte of 0x80 or more moved up by 24
// would not fit a signed int.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t, 4> bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02
// (hex).
void PutVarint(std::uint64_t value, std::vector<std::uint8_t>& out) {
  while (value >= 0x80) {
    out.push_back(static_cast<std::uint8_t>((value & 0x7F) | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(value));
}

// Takes a varint of at most four bytes off the front of `bytes`.
std::optional<std::uint64_t> TakeVarint(std::span<const std::uint8_t>& bytes) {
  std::uint64_t value = 0;
  // Four bytes carry 28 bits, so the largest size read is 268435455. If the bytes run out or the
  // fourth still asks for more, `bytes` is left as it was.
  for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i) {
    value |= std::uint64_t{bytes[i] & 0x7Fu} << (7 * i);
    if ((bytes[i] & 0x80) == 0) {
      bytes = bytes.subspan(i + 1);
      return value;
    }
  }
  return std::nullopt;
}

// Whether `text` nests arrays and objects at most `limit` deep, by its
// brackets outside strings. Checked before parsing because nlohmann::json's
// parser with a callback (which could count the depth as it goes) walks the
// enclosing array at every object's end: a list of a hundred thousand tiny
// objects would take it minutes.
bool NestsWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Without this skip the quote in \" would seem to end the string, and brackets after it
        // would be counted.
        ++i;  // the escaped character, whatever it is
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      // Depth may fall below zero on a stray closing bracket. Pairing is not checked here; the
      // parser refuses such text.
      --depth;
    }
  }
  return true;
}

// Throws std::length_error for the depth and nlohmann's own exceptions for bad syntax. Both
// callers catch the two kinds, so a new kind thrown here needs a handler in each.
nlohmann::json ParseLimited(std::string_view text) {
  if (!NestsWithin(text, kDeepestShareJson)) {
    throw std::length_error("nested more than " + std::to_string(kDeepestShareJson) +
                            " levels deep");
  }
  return nlohmann::json::parse(text);
}

// `version` must be one that ShareDictionary knows, since its answer is dereferenced unchecked
// below.
std::string Encode(std::string_view levelJson, std::uint8_t version) {
  SplitNumbers split;
  try {
    split = SplitOutNumbers(ParseLimited(levelJson));
  } catch (const nlohmann::json::exception& error) {
    throw std::invalid_argument(std::string("the level is not JSON: ") + error.what());
  } catch (const std::length_error& error) {
    throw std::invalid_argument(std::string("the level is ") + error.what());
  }
  // The decoder inflates each stream under this same limit, so the two are measured one by one,
  // not as a sum.
  if (split.structure.size() > kMaxShareLevelBytes || split.numbers.size() > kMaxShareLevelBytes) {
    throw std::length_error("the level is " + std::to_string(split.structure.size()) +
                            " bytes of JSON; a share code holds at most " +
                            std::to_string(kMaxShareLevelBytes));
  }
  // Taken over the uncompressed structure followed by the numbers; the decoder has to join them in
  // the same order to get the same value.
  const std::uint32_t crc = Crc32(split.structure + split.numbers);
  std::vector<std::uint8_t> bytes{
      version, static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
      static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)};
  // The structure is deflated with the version's dictionary, the numbers with none. The decoder
  // must pair them the same way, and a changed dictionary would make codes already given out
  // unreadable.
  const std::vector<std::uint8_t> structure =
      DeflateRaw(split.structure, *ShareDictionary(version));
  const std::vector<std::uint8_t> numbers = DeflateRaw(split.numbers, {});
  // Only the structure's size is stored: the numbers are whatever follows it up to the end.
  PutVarint(structure.size(), bytes);
  bytes.insert(bytes.end(), structure.begin(), structure.end());
  bytes.insert(bytes.end(), numbers.begin(), numbers.end());
  return EncodeBase64Url(bytes);
}

// The level file a made level's code plays as, written by the hook the
// reader was given; the document goes into the result beside it.
ShareCodeResult LevelOfDocument(nlohmann::json document, const ShareCodeChecks& checks) {
  if (!checks.levelOfDocument) {
    return Refused(ShareCodeFault::kNotALevel,
                   "the code holds a made level, and this reader cannot write a level from one");
  }
  ShareCodeResult written;
  try {
    written = checks.levelOfDocument(document);
  } catch (const std::exception& error) {
    return Refused(ShareCodeFault::kDamaged, std::string("the made level: ") + error.what());
  }
  // A hook that returns no level but names no fault would otherwise pass on kNone, which reads as
  // success; it is reported as damage instead.
  if (!written.level) {
    return Refused(
        written.fault == ShareCodeFault::kNone ? ShareCodeFault::kDamaged : written.fault,
        std::move(written.reason));
  }
  written.document = std::move(document);
  return written;
}

}  // namespace

std::string EncodeShareCode(std::string_view levelJson) {
  return Encode(levelJson, kShareCodeVersion);
}

// The version written here makes the decoder hand the content to checks.levelOfDocument instead of
// taking it as a level.
std::string EncodeMadeLevelCode(std::string_view documentJson) {
  return Encode(documentJson, kMadeLevelCodeVersion);
}

ShareCodeResult DecodeShareCode(std::string_view code, const ShareCodeChecks& checks) {
  if (code.empty()) return Refused(ShareCodeFault::kBadText, "the code is empty");
  // Comes before the base64 step, so an overlong text is turned away without being decoded.
  if (code.size() > kMaxShareCodeChars) {
    return Refused(ShareCodeFault::kTooLarge, "the code is " + std::to_string(code.size()) +
                                                  " characters long, more than any level needs");
  }
  const auto bytes = DecodeBase64Url(code);
  if (!bytes) {
    return Refused(ShareCodeFault::kBadText,
                   "the code is not URL-safe base64 (letters, digits, - and _ only)");
  }
  // Five bytes are refused too, since at least one byte of the structure's size must follow the
  // header.
  if (bytes->size() <= kHeaderBytes) return Refused(ShareCodeFault::kBadText, "the code is cut short");
  const std::uint8_t version = (*bytes)[0];
  const auto dictionary = ShareDictionary(version);
  if (!dictionary) {
    return Refused(ShareCodeFault::kNewerVersion,
                   "the code is of format version " + std::to_string(version) +
                       "; this game reads versions " + std::to_string(kShareCodeVersion) + " and " +
                       std::to_string(kMadeLevelCodeVersion));
  }
  const std::uint32_t crc = ReadBigEndian(std::span<const std::uint8_t, 4>(bytes->data() + 1, 4));
  std::span<const std::uint8_t> rest(bytes->data() + kHeaderBytes, bytes->size() - kHeaderBytes);
  const std::optional<std::uint64_t> structureSize = TakeVarint(rest);
  // TakeVarint has moved `rest` past the size, so this compares with the bytes that remain. It
  // must come before the first() and subspan() calls below, which have no defined result past the
  // end.
  if (!structureSize || *structureSize > rest.size()) {
    return Refused(ShareCodeFault::kDamaged, "the code's compressed level is damaged");
  }
  const std::size_t structureBytes = static_cast<std::size_t>(*structureSize);
  Inflated structure = InflateRaw(rest.first(structureBytes), *dictionary, kMaxShareLevelBytes);
  Inflated numbers = structure.outcome == Inflated::Outcome::kDone
                         ? InflateRaw(rest.subspan(structureBytes), {}, kMaxShareLevelBytes)
                         : Inflated{};
  // Asked before the general test for kDone, which would report an oversized level as a damaged
  // one.
  if (structure.outcome == Inflated::Outcome::kTooLarge ||
      numbers.outcome == Inflated::Outcome::kTooLarge) {
    return Refused(ShareCodeFault::kTooLarge, "the level inflates past " +
                                                  std::to_string(kMaxShareLevelBytes) + " bytes");
  }
  if (structure.outcome != Inflated::Outcome::kDone ||
      numbers.outcome != Inflated::Outcome::kDone) {
    return Refused(ShareCodeFault::kDamaged, "the code's compressed level is damaged");
  }
  // Reached only when both streams inflate, so a mistyped character can also show up earlier as
  // kDamaged.
  if (Crc32(structure.text + numbers.text) != crc) {
    return Refused(ShareCodeFault::kWrongChecksum,
                   "the code's checksum does not match its level: a character was changed or lost");
  }
  nlohmann::json level;
  try {
    level = ParseLimited(structure.text);
  } catch (const nlohmann::json::exception& error) {
    return Refused(ShareCodeFault::kDamaged, std::string("the level is not JSON: ") + error.what());
  } catch (const std::length_error& error) {
    return Refused(ShareCodeFault::kDamaged, std::string("the level is ") + error.what());
  }
  // The parsed structure holds 0 in each number's place; this fills them in, before any check
  // looks at a value.
  if (std::string why; !RestoreNumbers(level, numbers.text, why)) {
    return Refused(ShareCodeFault::kDamaged, "the level's numbers are damaged: " + why);
  }
  ShareCodeResult result;
  if (version == kMadeLevelCodeVersion) {
    result = LevelOfDocument(std::move(level), checks);
    // A refusal has to leave here, because the check below dereferences result.level.
    if (!result) return result;
  } else {
    result.level = std::move(level);
  }
  // A level written from a document is checked as any other: the writer
  // comes from elsewhere, and the loader trusts what passes here.
  ShareLevelVerdict verdict = CheckSharedLevel(*result.level, checks);
  if (verdict.fault != ShareCodeFault::kNone)
    return Refused(verdict.fault, std::move(verdict.reason));
  return result;
}

// The switch has no default, so compilers can warn when a new fault lacks a case. A value outside
// the enum falls through to the text for damage.
std::string_view ShareFaultTextKey(ShareCodeFault fault) {
  switch (fault) {
    case ShareCodeFault::kNone: return "share.opened";
    case ShareCodeFault::kBadText: return "share.bad_text";
    case ShareCodeFault::kNewerVersion: return "share.newer_version";
    case ShareCodeFault::kDamaged: return "share.damaged";
    case ShareCodeFault::kWrongChecksum: return "share.wrong_checksum";
    case ShareCodeFault::kTooLarge: return "share.too_large";
    case ShareCodeFault::kTooManyObjects: return "share.too_many_objects";
    case ShareCodeFault::kUnknownField: return "share.unknown_field";
    case ShareCodeFault::kNumberOutOfRange: return "share.number_out_of_range";
    case ShareCodeFault::kUnknownKit: return "share.unknown_kit";
    case ShareCodeFault::kNotALevel: return "share.not_a_level";
  }
  return "share.damaged";
}

// Cases match those of ShareFaultTextKey one for one; a new fault needs an entry in both.
std::string_view ShareFaultEnglish(ShareCodeFault fault) {
  switch (fault) {
    case ShareCodeFault::kNone: return "Shared level opened.";
    case ShareCodeFault::kBadText: return "This is not a level code. Copy the whole code and try again.";
    case ShareCodeFault::kNewerVersion: return "This level code is from a newer Timeseek. Update the game to play it.";
    case ShareCodeFault::kDamaged: return "This level code is damaged. Ask for it again.";
    case ShareCodeFault::kWrongChecksum: return "This level code has a typo or is cut short. Copy it again.";
    case ShareCodeFault::kTooLarge: return "This level code holds a level too big to open.";
    case ShareCodeFault::kTooManyObjects: return "This shared level has too many objects to open.";
    case ShareCodeFault::kUnknownField: return "This shared level holds something this game cannot read.";
    case ShareCodeFault::kNumberOutOfRange: return "This shared level holds a number out of range.";
    case ShareCodeFault::kUnknownKit: return "This shared level uses a prop this game does not have.";
    case ShareCodeFault::kNotALevel: return "This code does not hold a level.";
  }
  return "This level code is damaged. Ask for it again.";
}

}  // namespace ts
