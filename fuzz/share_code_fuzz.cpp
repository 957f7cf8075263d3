// Fuzz target for the share code reader.
//
// The first byte of an input picks how the rest is read:
//   even: as a code, the way a player pastes one (base64, header, inflate);
//   odd:  as a level's JSON text, coded as the game codes it (so that the
//         checksum holds and the checks behind it are reached), then decoded.
// DecodeShareCode must never throw: every refusal is a fault in its result.
// A good result must have a level that encodes and decodes to itself.
// Any exception, a broken round trip, a crash or a sanitizer report is a
// finding: the target prints what it saw and aborts, and libFuzzer keeps the
// input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_findings.h"
#include "share/share_code.h"

namespace {

struct NeverThrown {};  // DecodeShareCode refuses through its result only
constexpr ts::fuzz::Findings<NeverThrown> kFindings("share code reader");

// Kits as the game's assets name them, a few of them: enough for the fuzzer
// to find both kinds of answer.
bool IsKnownKit(std::string_view kit) {
  return kit == "Person" || kit == "Tree" || kit == "Cat";
}

void CheckRoundTrip(const ts::ShareCodeResult& decoded, const ts::ShareCodeChecks& checks) {
  if (!decoded) return;
  std::string again;
  kFindings.Succeeds("encoding a good level again",
                     [&] { again = ts::EncodeShareCode(decoded.level->dump()); });
  const ts::ShareCodeResult twice = ts::DecodeShareCode(again, checks);
  if (!twice || *twice.level != *decoded.level) {
    kFindings.Report("round trip", "a good level does not come back as it was: " + twice.reason);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  ts::ShareCodeChecks checks;
  checks.isKnownKit = &IsKnownKit;
  std::string code(rest);
  if (data[0] % 2 == 1) {
    // Text that is not JSON is not coded; that refusal is the encoder's.
    try {
      code = ts::EncodeShareCode(rest);  // anything else it throws is a finding
    } catch (const std::invalid_argument&) {
      return 0;
    }
  }
  ts::ShareCodeResult decoded;
  kFindings.Succeeds("decoding", [&] { decoded = ts::DecodeShareCode(code, checks); });
  if (data[0] % 2 == 1 && decoded.fault == ts::ShareCodeFault::kWrongChecksum) {
    kFindings.Report("decoding", "a code the game wrote fails its own checksum");
  }
  CheckRoundTrip(decoded, checks);
  return 0;
}
