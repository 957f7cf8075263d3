/*
 * Reads and writes the editor's own level document and answers questions about a level in memory,
 * such as an object's pose at a moment. Reading goes from the outside in: format, then names and
 * duration, then objects with their keys, then targets, because later parts are checked against
 * earlier ones. The small readers each check one value and carry along the path of the field, so
 * the first bad value ends the reading with an error that says where it is. Writing leaves out
 * pose fields that equal a default KitPose, and reading starts from such a pose to fill them in
 * again.
 */
#include "editor/made_level.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "editor/made_level_palette.h"
#include "platform/kit_library.h"

namespace ts {
namespace {

using Json = nlohmann::json;

// Positions further out than this are damage, not a diorama.
constexpr float kFarthest = 1000.0f;
constexpr float kSmallest = 0.05f;
constexpr float kLargest = 50.0f;
constexpr std::size_t kLongestText = 200;  // bytes of a name or a clue

// `where` is the path of the field, such as "objects[2].keys[0].time". Since this does not return,
// callers go on as if the value had passed their check.
[[noreturn]] void Fail(const std::string& where, const std::string& why) {
  throw MadeLevelError(where + ": " + why);
}

// The reference points into the document, so it must not outlive it.
const Json& Member(const Json& object, const char* key, const std::string& where) {
  const auto it = object.find(key);
  if (it == object.end()) Fail(where, std::string("needs \"") + key + "\"");
  return *it;
}

// Both ends of the range are allowed. NaN needs the isfinite test, because its comparisons with
// low and high are both false and would let it through.
double Number(const Json& value, const std::string& where, double low, double high) {
  if (!value.is_number()) Fail(where, "must be a number");
  const double number = value.get<double>();
  if (!std::isfinite(number) || number < low || number > high) {
    Fail(where, "must be from " + std::to_string(low) + " to " + std::to_string(high));
  }
  return number;
}

// The limit counts bytes, not characters: at three UTF-8 bytes for a common Chinese character, 66
// of them fit. The message spells out the number, so it has to change along with kLongestText.
std::string Text(const Json& value, const std::string& where, bool mayBeEmpty = false) {
  if (!value.is_string()) Fail(where, "must be a text");
  std::string text = value.get<std::string>();
  if (text.size() > kLongestText) Fail(where, "is longer than 200 bytes");
  if (!mayBeEmpty && text.empty()) Fail(where, "is empty");
  return text;
}

// A float as the fewest decimal digits that read back as that float: widened
// to a double as it stands, 0.15f writes as 0.15000000596046448, and a
// document of placed kits would be mostly such tails. A whole number writes
// as an integer.
Json Shortest(float value) {
  if (!std::isfinite(value)) return value;
  // Tries ever more decimals until the value reads back the same. For 0.15f, no decimals give 0,
  // one gives 0.2 and two give 0.15, which is the same float again and is returned.
  for (int digits = 0; digits <= 9; ++digits) {
    const double scale = std::pow(10.0, digits);
    const double decimal = std::round(static_cast<double>(value) * scale) / scale;
    if (static_cast<float>(decimal) != value) continue;
    // The bound keeps the cast well within a long long; 90.0f is written as 90. Larger whole
    // numbers stay doubles.
    if (digits == 0 && std::fabs(decimal) < 1e9) return static_cast<long long>(decimal);
    return decimal;
  }
  // Reached by values that nine decimals cannot hold, such as 1e-12, which rounds to 0 at every
  // step; they are written widened, tail and all.
  return value;
}

Json ToArray(Vec3 v) {
  return Json::array({Shortest(v.x), Shortest(v.y), Shortest(v.z)});
}

Vec3 ReadVec3(const Json& value, const std::string& where) {
  // The size is checked before indexing, because reading past the end of a const JSON array is
  // undefined.
  if (!value.is_array() || value.size() != 3) Fail(where, "must be [x, y, z]");
  Vec3 v;
  for (int i = 0; i < 3; ++i) {
    v[i] = static_cast<float>(Number(value[i], where, -kFarthest, kFarthest));
  }
  return v;
}

// A pose leaves out what a new placement has (no turn, size 1, the first
// colour, shown): most kits keep most of those.
Json PoseJson(const KitPose& pose) {
  Json entry{{"position", ToArray(pose.position)}};
  // The values left out must equal the initial values in KitPose, since ReadPose keeps those for a
  // missing field. Changing a default there would change how saved format 2 levels read.
  if (pose.turn != 0.0f) entry["turn"] = Shortest(pose.turn);
  if (pose.scale != 1.0f) entry["scale"] = Shortest(pose.scale);
  if (pose.color != 0) entry["color"] = pose.color;
  if (!pose.shown) entry["shown"] = false;
  return entry;
}

// A field a document of format 1 writes always, and a later one leaves out
// when it is as a new placement has it.
const Json* MemberMaybeLeftOut(const Json& value, const char* key, const std::string& where,
                               bool mayBeLeftOut) {
  // A field that is present is used in either format. Null tells the caller to keep the default,
  // and comes back only when leaving out is allowed.
  const auto it = value.find(key);
  if (it != value.end()) return &*it;
  if (!mayBeLeftOut) Fail(where, std::string("needs \"") + key + "\"");
  return nullptr;
}

// Begins with a default KitPose and overwrites what the document names; position is required in
// both formats. Objects and keys share this reader, as both hold the pose fields directly beside
// their own.
KitPose ReadPose(const Json& value, const std::string& where, bool defaultsLeftOut) {
  if (!value.is_object()) Fail(where, "must be an object");
  KitPose pose;
  pose.position = ReadVec3(Member(value, "position", where), where + ".position");
  if (const Json* turn = MemberMaybeLeftOut(value, "turn", where, defaultsLeftOut)) {
    pose.turn = static_cast<float>(Number(*turn, where + ".turn", -360, 360));
  }
  if (const Json* scale = MemberMaybeLeftOut(value, "scale", where, defaultsLeftOut)) {
    pose.scale = static_cast<float>(Number(*scale, where + ".scale", kSmallest, kLargest));
  }
  if (const Json* colorValue = MemberMaybeLeftOut(value, "color", where, defaultsLeftOut)) {
    // Read as a double so that a fraction can be refused instead of cut off: 3.0 passes as 3, 2.5
    // fails. The range makes the result a valid palette index.
    const double color = Number(*colorValue, where + ".color", 0, kPaletteSize - 1);
    if (color != std::floor(color)) Fail(where + ".color", "must be a whole number");
    pose.color = static_cast<int>(color);
  }
  if (const Json* shown = MemberMaybeLeftOut(value, "shown", where, defaultsLeftOut)) {
    if (!shown->is_boolean()) Fail(where + ".shown", "must be true or false");
    pose.shown = shown->get<bool>();
  }
  return pose;
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// The short way round, as the timeline turns between two keys.
float LerpTurn(float a, float b, float t) {
  // fmod keeps the sign of the difference, so both directions need folding into -180 to 180. From
  // 350 to 10 the difference is -340, which becomes 20, and halfway gives 360. The result may
  // leave 0 to 360 but is the same direction.
  float delta = std::fmod(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return a + delta * t;
}

}  // namespace

KitPose PlacedKit::PoseAt(double time) const {
  if (keys.empty()) return pose;
  // These two returns leave a time strictly between the first and last key, so the search below
  // finds a key that has another before it.
  if (time <= keys.front().time) return keys.front().pose;
  if (time >= keys.back().time) return keys.back().pose;
  // Finds the first key later than `time`. A time exactly on a key makes that key `before`, with t
  // = 0, so its colour and showing count from that very moment.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time,
                       [](double t, const TimelineMark& key) { return t < key.time; });
  const TimelineMark& after = *next;
  const TimelineMark& before = *(next - 1);
  // Key times strictly increase, so the divisor is not zero. Between keys at 2 and 6, time 3 gives
  // t = 0.25.
  const float t = static_cast<float>((time - before.time) / (after.time - before.time));
  // The copy brings colour and showing from the earlier key; the three fields below are then
  // blended.
  KitPose between = before.pose;
  between.position = before.pose.position + (after.pose.position - before.pose.position) * t;
  between.turn = LerpTurn(before.pose.turn, after.pose.turn, t);
  between.scale = Lerp(before.pose.scale, after.pose.scale, t);
  return between;
}

// The pointer goes into the objects vector, so adding or removing objects can leave it dangling.
PlacedKit* MadeLevel::Find(const std::string& id) {
  const auto it = std::find_if(objects.begin(), objects.end(),
                               [&](const PlacedKit& object) { return object.id == id; });
  return it == objects.end() ? nullptr : &*it;
}

const PlacedKit* MadeLevel::Find(const std::string& id) const {
  // Casting const away is sound here because the other Find changes nothing.
  return const_cast<MadeLevel*>(this)->Find(id);
}

std::optional<std::size_t> MadeLevel::TargetIndexOf(const std::string& id) const {
  for (std::size_t k = 0; k < targets.size(); ++k) {
    if (targets[k].object == id) return k;
  }
  return std::nullopt;
}

// Numbers freed by removed objects are used again: with Cat1 and Cat3 present, the next is Cat2.
// Testing the whole id also covers kits whose names end in a digit, where Cat1 plus 1 could meet
// Cat's eleventh.
std::string MadeLevel::FreshId(const std::string& kit) const {
  for (std::size_t n = 1;; ++n) {
    std::string id = kit + std::to_string(n);
    if (Find(id) == nullptr) return id;
  }
}

Json MadeLevel::ToJson() const {
  Json list = Json::array();
  for (const PlacedKit& object : objects) {
    // The pose is written even when keys override it, so it survives saving. The id and kit go
    // into the same JSON object as the pose fields.
    Json entry = PoseJson(object.pose);
    entry["id"] = object.id;
    entry["kit"] = object.kit;
    if (!object.keys.empty()) {
      Json keys = Json::array();
      for (const TimelineMark& key : object.keys) {
        Json mark = PoseJson(key.pose);
        mark["time"] = key.time;
        keys.push_back(std::move(mark));
      }
      entry["keys"] = std::move(keys);
    }
    list.push_back(std::move(entry));
  }
  Json targetList = Json::array();
  for (const MadeTarget& target : targets) {
    Json entry{{"object", target.object}};
    // A clue with two empty texts is still written, which keeps it distinct from no clue at all;
    // the reader accepts empty clue texts for this reason.
    if (target.clue) entry["clue"] = Json{{"en", target.clue->en}, {"zh", target.clue->zh}};
    targetList.push_back(std::move(entry));
  }
  return Json{{"madeLevel", kFormat},
              {"name", name},
              {"ground", ground},
              {"backdrop", backdrop},
              {"duration", duration},
              {"objects", std::move(list)},
              {"targets", std::move(targetList)}};
}

MadeLevel MadeLevel::FromJson(const Json& document) {
  if (!document.is_object()) Fail("the level", "must be a JSON object");
  const Json& format = Member(document, "madeLevel", "the level");
  // The type test comes first, so that get runs on integers alone; on a text it would throw the
  // JSON library's own error and not a MadeLevelError.
  if (!format.is_number_integer() || format.get<long long>() < kFirstFormat ||
      format.get<long long>() > kFormat) {
    Fail("madeLevel", "must be 1 or 2 (a level made by a later game?)");
  }
  // Format 1 wrote every field of every pose and every object's keys.
  const bool defaultsLeftOut = format.get<long long>() >= 2;
  MadeLevel level;
  level.name = Text(Member(document, "name", "the level"), "name");
  level.ground = Text(Member(document, "ground", "the level"), "ground");
  if (FindGround(level.ground) == nullptr) Fail("ground", "'" + level.ground + "' is no ground");
  level.backdrop = Text(Member(document, "backdrop", "the level"), "backdrop");
  if (FindBackdrop(level.backdrop) == nullptr) {
    Fail("backdrop", "'" + level.backdrop + "' is no backdrop");
  }
  // Must be read before the objects, because key times are checked against it.
  level.duration =
      Number(Member(document, "duration", "the level"), "duration", kShortest, kLongest);

  const Json& objects = Member(document, "objects", "the level");
  if (!objects.is_array()) Fail("objects", "must be an array");
  if (objects.size() > kMostObjects) Fail("objects", "more than 2000");
  // Catches an id used twice, and later tells whether a target names an object that exists.
  std::set<std::string> ids;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const std::string where = "objects[" + std::to_string(i) + "]";
    PlacedKit object;
    // ReadPose comes first because it also checks that the entry is an object, which the member
    // lookups after it rely on.
    object.pose = ReadPose(objects[i], where, defaultsLeftOut);
    object.id = Text(Member(objects[i], "id", where), where + ".id");
    // The id names an object of the level file and a path part of its tracks.
    if (!IsKitName(object.id)) Fail(where + ".id", "may hold only letters, digits and '_'");
    if (!ids.insert(object.id).second) Fail(where + ".id", "'" + object.id + "' is used twice");
    object.kit = Text(Member(objects[i], "kit", where), where + ".kit");
    // Checks the form of the name. Whether such a kit exists comes out when WriteGameLevel asks
    // for its shape.
    if (!IsKitName(object.kit)) Fail(where + ".kit", "'" + object.kit + "' cannot name a kit");
    // Stands in for keys left out, and is a named variable so that the reference `keys` has
    // something lasting to point to.
    const Json noKeys = Json::array();
    const Json* keysMember = MemberMaybeLeftOut(objects[i], "keys", where, defaultsLeftOut);
    const Json& keys = keysMember != nullptr ? *keysMember : noKeys;
    if (!keys.is_array()) Fail(where + ".keys", "must be an array");
    if (keys.size() > kMostKeys) Fail(where + ".keys", "more than 256");
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const std::string at = where + ".keys[" + std::to_string(k) + "]";
      TimelineMark mark;
      mark.pose = ReadPose(keys[k], at, defaultsLeftOut);
      mark.time = Number(Member(keys[k], "time", at), at + ".time", 0.0, level.duration);
      // Equal times are refused as well: PoseAt divides by the gap between neighbouring keys, and
      // 4 followed by 4 would make it zero.
      if (!object.keys.empty() && mark.time <= object.keys.back().time) {
        Fail(at + ".time", "must come after the key before");
      }
      object.keys.push_back(mark);
    }
    level.objects.push_back(std::move(object));
  }

  const Json& targets = Member(document, "targets", "the level");
  if (!targets.is_array()) Fail("targets", "must be an array");
  if (targets.size() > kMostObjects) Fail("targets", "more than 2000");
  std::set<std::string> marked;
  for (std::size_t k = 0; k < targets.size(); ++k) {
    const std::string where = "targets[" + std::to_string(k) + "]";
    if (!targets[k].is_object()) Fail(where, "must be an object");
    MadeTarget target;
    target.object = Text(Member(targets[k], "object", where), where + ".object");
    if (!ids.contains(target.object)) Fail(where, "names no object ('" + target.object + "')");
    // An object can be a target once, so TargetIndexOf has one answer for it.
    if (!marked.insert(target.object).second)
      Fail(where, "'" + target.object + "' is listed twice");
    // The clue may be missing, but one that is there needs both languages, either of which may be
    // empty.
    if (const auto clue = targets[k].find("clue"); clue != targets[k].end()) {
      if (!clue->is_object()) Fail(where + ".clue", "must be {\"en\": ..., \"zh\": ...}");
      target.clue =
          TargetClueText{Text(Member(*clue, "en", where + ".clue"), where + ".clue.en", true),
                         Text(Member(*clue, "zh", where + ".clue"), where + ".clue.zh", true)};
    }
    level.targets.push_back(std::move(target));
  }
  return level;
}

}  // namespace ts
