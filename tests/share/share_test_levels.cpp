/*
 * Supplies the levels, codes and checks that the share tests start from. Levels come from a
 * shipped file or from a small built-in one. A level is split into structure and numbers, and the
 * two are packed by hand into a code, so a test can spoil either part or pick a version and still
 * get a matching checksum.
 */
#include "share_test_levels.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "share/base64_url.h"
#include "share/number_columns.h"
#include "share/share_deflate.h"
#include "share/share_dictionary.h"

namespace ts::testing {

std::string ShippedLevelText(const std::string& name) {
  const char* assets = std::getenv("TIMESEEK_ASSETS");
  const std::string file =
      std::string(assets != nullptr ? assets : "assets") + "/Level/" + name + ".json";
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parsed afresh on each call, so a caller may change its copy. Tests rely on Barn being the first
// child and on the absence of kits.
nlohmann::json SmallLevel() {
  return nlohmann::json::parse(R"({
    "name": "Yard",
    "components": [
      {"type": "LevelManager", "samples": ["Images/Levels/Yard/Target0"],
       "findObjs": ["Targets/Hen"], "camView": 10, "camPos": [0, 20, -20], "camRot": [45, 0, 0]},
      {"type": "TimelinePlayer", "duration": 10.0, "tracks": []},
      {"type": "TimelineController"}
    ],
    "children": [
      {"name": "Barn", "position": [3, 0.5, 2], "scale": [2, 1, 2],
       "components": [{"type": "MeshRenderer", "mesh": "box", "color": [0.7, 0.2, 0.2, 1]}]},
      {"name": "Targets", "children": [
        {"name": "Hen", "tag": "Marker", "position": [0, 1, 0], "scale": [2, 2, 2],
         "components": [{"type": "MeshRenderer", "mesh": "box"}, {"type": "BoxCollider"},
                        {"type": "Outline", "enabled": false}, {"type": "MarkerManager"}]}
      ]}
    ]
  })");
}

std::string SmallLevelText() {
  return SmallLevel().dump(2);
}

// Lays out the version, the checksum with its high byte first, the length of the compressed
// structure, then both compressed streams. The checksum covers the uncompressed texts but not the
// trailing bytes.
std::string CodeOf(std::uint8_t version, const std::string& structure, const std::string& numbers,
                   std::string_view trailing) {
  const std::uint32_t crc = Crc32(structure + numbers);
  std::vector<std::uint8_t> bytes{
      version, static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
      static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)};
  const std::vector<std::uint8_t> first = DeflateRaw(structure, *ShareDictionary(1));
  // Seven bits go into each byte, low ones first, and the top bit means more follow: 300 becomes
  // 0xAC, 0x02.
  for (std::size_t size = first.size(); true; size >>= 7) {  // its length as a varint
    bytes.push_back(static_cast<std::uint8_t>((size & 0x7F) | (size >= 0x80 ? 0x80 : 0)));
    if (size < 0x80) break;
  }
  bytes.insert(bytes.end(), first.begin(), first.end());
  const std::vector<std::uint8_t> second = DeflateRaw(numbers, {});
  bytes.insert(bytes.end(), second.begin(), second.end());
  bytes.insert(bytes.end(), trailing.begin(), trailing.end());
  return EncodeBase64Url(bytes);
}

std::string CodeOfLevel(std::uint8_t version, const nlohmann::json& level) {
  const SplitNumbers split = SplitOutNumbers(level);
  return CodeOf(version, split.structure, split.numbers);
}

ShareCodeChecks ChecksWithKits(std::initializer_list<const char*> kits) {
  ShareCodeChecks checks;
  // The lambda owns its set of strings, so it outlives the list passed in; std::less<> allows
  // lookup by string_view.
  checks.isKnownKit = [known = std::set<std::string, std::less<>>(kits.begin(), kits.end())](
                          std::string_view kit) { return known.contains(kit); };
  return checks;
}

}  // namespace ts::testing
