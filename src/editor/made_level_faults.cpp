/*
 * Turns what is wrong with a made level into notices its maker can read: a text key, its arguments
 * and a ready English sentence. FaultsOfLevel looks only at the target list, while FaultOfTarget
 * judges one target from a sweep result the caller supplies. Neither keeps state or changes the
 * level.
 */
#include "editor/made_level_faults.h"

#include <string_view>

namespace ts {
namespace {

FaultNotice Notice(std::string key, std::vector<std::string> arguments, std::string english) {
  return FaultNotice{std::move(key), std::move(arguments), std::move(english)};
}

}  // namespace

std::vector<FaultNotice> FaultsOfLevel(const MadeLevel& level) {
  std::vector<FaultNotice> faults;
  if (level.targets.empty()) {
    faults.push_back(Notice("editor.fault.noTarget", {}, "Mark at least one object as a target."));
  }
  if (level.targets.size() > MadeLevel::kMostTargets) {
    const std::string count = std::to_string(level.targets.size());
    faults.push_back(Notice("editor.fault.tooManyTargets", {count},
                            "There are " + count + " targets: keep eight at most."));
  }
  return faults;
}

std::optional<FaultNotice> FaultOfTarget(const MadeLevel& level, std::size_t index,
                                         const TargetReach& reach) {
  const std::string number = std::to_string(index + 1);
  // An index past the targets still gives a notice, with "?" for the object, instead of reading
  // out of range. The number counts from 1, so index 0 reads as target 1.
  const std::string object = index < level.targets.size() ? level.targets[index].object : "?";
  if (reach.tappable) {
    // A span of exactly 48 passes; 47.9 gets the notice.
    if (reach.widestSpan >= kSmallestTapSpan) return std::nullopt;
    return Notice("editor.fault.tooSmall", {number, object},
                  "Target " + number + " (" + object +
                      ") is too small to tap at every moment: make it bigger.");
  }
  const std::string_view why = reach.reason;
  if (why == "under the interface") {
    return Notice("editor.fault.underInterface", {number, object},
                  "Target " + number + " (" + object +
                      ") is always behind the buttons: move it nearer the middle.");
  }
  // The first test is on a prefix because the name of the object in front follows those words.
  if (why.starts_with("hidden behind") || why == "the tap ray hits nothing") {
    return Notice("editor.fault.hidden", {number, object},
                  "Target " + number + " (" + object +
                      ") is never the first thing a tap hits: move what stands in front of it.");
  }
  if (why == "not active") {
    return Notice("editor.fault.neverShown", {number, object},
                  "Target " + number + " (" + object + ") is never shown: show it at some moment.");
  }
  // Any other reason ends here, "off screen" as well as an empty or unknown one, so a target
  // without a tappable moment always gets a notice.
  return Notice(
      "editor.fault.offScreen", {number, object},
      "Target " + number + " (" + object + ") is never on the screen: move it onto the ground.");
}

}  // namespace ts
