/*
 * Turns a made level into the JSON tree the game loads as a level. One pass over the objects
 * writes their placements and appends their tracks to a shared array; a second pass over the
 * targets fills parallel arrays for the level manager, where one index stands for one target.
 * Hiding on the timeline and the find windows both come from ShownSpans, so they agree. The
 * finished arrays are moved into the root node at the end. The made level itself is not changed,
 * and a missing kit or target object ends the run with MadeLevelError.
 */
#include "editor/level_writer.h"

#include "editor/made_level_palette.h"

namespace ts {
namespace {

using Json = nlohmann::json;

// The camera of the shipped dioramas: down at 45 degrees over the ground.
constexpr float kCameraView = 12.0f;

Json Array(Vec3 v) {
  return Json::array({v.x, v.y, v.z});
}
Json Array(Vec4 v) {
  return Json::array({v.x, v.y, v.z, v.w});
}

// Index 0 stands for the kit's own colour, not for the palette's first entry. Any other index must
// already lie within the palette; FromJson holds the documents it reads to that.
Vec4 ColorOf(const KitShape& shape, int index) {
  return index == 0 ? shape.mainSlotColor : Palette()[static_cast<std::size_t>(index)].rgba;
}

Json Placement(const PlacedKit& object, const KitShape& shape, bool isTarget, bool shownAtStart) {
  // With keys, the first key's pose replaces object.pose, because the timeline has the object in
  // that pose until then. The caller's shownAtStart agrees with it: PoseAt(0.0) gives the same
  // key.
  const KitPose& pose = object.keys.empty() ? object.pose : object.keys.front().pose;
  Json placement{{"kit", object.kit},
                 {"name", object.id},
                 {"position", Array(pose.position)},
                 {"rotation", Array(Vec3(0.0f, pose.turn, 0.0f))},
                 {"scale", Array(Vec3(pose.scale))}};
  if (!shownAtStart) placement["active"] = false;
  // Colour 0 is what the kit already has, and a kit without a main slot has no slot name to write
  // a colour under, so both go without an override.
  if (pose.color != 0 && !shape.mainSlot.empty()) {
    placement["colors"] = Json{{shape.mainSlot, Array(ColorOf(shape, pose.color))}};
  }
  // A kit without meshes still gets a box a finger can find.
  const Vec3 size = glm::max(shape.size(), Vec3(0.1f));
  Json components = Json::array(
      {Json{{"type", "BoxCollider"}, {"center", Array(shape.centre())}, {"size", Array(size)}}});
  if (isTarget) {
    placement["tag"] = "Marker";
    components.push_back(Json{{"type", "Outline"}, {"enabled", false}});
    components.push_back(Json{{"type", "MarkerManager"}});
  }
  placement["components"] = std::move(components);
  return placement;
}

Json Track(const std::string& target, const char* property, Json keys) {
  return Json{{"target", target}, {"property", property}, {"keys", std::move(keys)}};
}

// An object with keys gets position, rotation and scale tracks even if it stands still; colour and
// active tracks are added when some key calls for them. Without keys the placement alone says
// everything.
void AddTracks(const PlacedKit& object, const KitShape& shape, double duration, Json& tracks) {
  if (object.keys.empty()) return;
  const std::string path = ObjectPath(object.id);
  Json position = Json::array();
  Json rotation = Json::array();
  Json scale = Json::array();
  bool colorChanges = false;
  bool hides = false;
  for (const TimelineMark& key : object.keys) {
    const KitPose& pose = key.pose;
    position.push_back({key.time, pose.position.x, pose.position.y, pose.position.z});
    rotation.push_back({key.time, 0.0f, pose.turn, 0.0f});
    scale.push_back({key.time, pose.scale, pose.scale, pose.scale});
    // Comparing with the first key is enough: if no key differs from it, they are all alike and
    // the placement's colour holds throughout.
    colorChanges = colorChanges || pose.color != object.keys.front().pose.color;
    hides = hides || !pose.shown;
  }
  tracks.push_back(Track(path, "position", std::move(position)));
  tracks.push_back(Track(path, "rotation", std::move(rotation)));
  tracks.push_back(Track(path, "scale", std::move(scale)));
  if (colorChanges) {
    // A colour holds until the next key: two keys at one moment make the jump.
    Json keys = Json::array();
    // Colour 0 at 0 s and colour 3 at 4 s give three entries: colour 0 at 0, colour 0 at 4, colour
    // 3 at 4. The old colour must come first of the two at 4, or the colour would drift towards 3
    // from the start.
    for (std::size_t i = 0; i < object.keys.size(); ++i) {
      const double time = object.keys[i].time;
      if (i > 0) {
        const Vec4 before = ColorOf(shape, object.keys[i - 1].pose.color);
        keys.push_back({time, before.x, before.y, before.z, before.w});
      }
      const Vec4 now = ColorOf(shape, object.keys[i].pose.color);
      keys.push_back({time, now.x, now.y, now.z, now.w});
    }
    // The colour belongs to the kit's main parts, not to the placement's node, so the same keys
    // are copied into one track per part.
    for (const std::string& part : shape.mainParts)
      tracks.push_back(Track(path + "/" + part, "color", keys));
  }
  if (hides) {
    Json spans = Json::array();
    for (const auto& [start, end] : ShownSpans(object, duration)) spans.push_back({start, end});
    tracks.push_back(Json{{"target", path}, {"property", "active"}, {"spans", std::move(spans)}});
  }
}

}  // namespace

// The prefix must match the "Objects" node WriteGameLevel puts under the root, since tracks and
// findObjs reach placements by this path.
std::string ObjectPath(std::string_view id) {
  return "Objects/" + std::string(id);
}

// A key's state lasts until the next key, the last one's until the duration. With a duration of 20
// and keys at 2 (shown), 6 (hidden) and 10 (shown), the result is [0, 6] and [10, 20].
std::vector<std::pair<double, double>> ShownSpans(const PlacedKit& object, double duration) {
  std::vector<std::pair<double, double>> spans;
  if (object.keys.empty()) {
    if (object.pose.shown) spans.emplace_back(0.0, duration);
    return spans;
  }
  for (std::size_t i = 0; i < object.keys.size(); ++i) {
    if (!object.keys[i].pose.shown) continue;
    // Before the first key the object is as that key has it.
    const double start = i == 0 ? 0.0 : object.keys[i].time;
    const double end = i + 1 < object.keys.size() ? object.keys[i + 1].time : duration;
    // Two shown keys in a row make one stretch, so the find window is not split at a mere move.
    // Exact comparison works because both sides are the same stored key time.
    if (!spans.empty() && spans.back().second == start) {
      spans.back().second = end;
    } else if (end > start) {
      // The test before this drops empty stretches: a key that shows the object exactly at the end
      // would otherwise add [20, 20].
      spans.emplace_back(start, end);
    }
  }
  return spans;
}

Json WriteGameLevel(const MadeLevel& level, const KitShapes& shapes,
                    const GameLevelOptions& options) {
  // An unknown name falls back to the first choice here, while FromJson refuses it; this matters
  // for a level that was not read from a document.
  const GroundChoice& ground = FindGround(level.ground) ? *FindGround(level.ground) : Grounds()[0];
  const BackdropChoice& backdrop =
      FindBackdrop(level.backdrop) ? *FindBackdrop(level.backdrop) : Backdrops()[0];

  Json objects = Json::array();
  Json tracks = Json::array();
  for (const PlacedKit& object : level.objects) {
    // A pointer, because the shape is looked up inside the try block and used after it. Any
    // standard exception from the lookup becomes a MadeLevelError that names the object and the
    // kit.
    const KitShape* shape = nullptr;
    try {
      shape = &shapes(object.kit);
    } catch (const std::exception& error) {
      throw MadeLevelError("'" + object.id + "': the kit '" + object.kit + "' is not there (" +
                           error.what() + ")");
    }
    const bool isTarget = level.TargetIndexOf(object.id).has_value();
    const bool shownAtStart = object.PoseAt(0.0).shown;
    objects.push_back(Placement(object, *shape, isTarget, shownAtStart));
    AddTracks(object, *shape, level.duration, tracks);
  }

  // These three arrays get one entry per target in finding order, which is why a target without a
  // picture still adds a null.
  Json samples = Json::array();
  Json findObjs = Json::array();
  Json findTimes = Json::array();
  Json clues = Json::array();
  // Starts false without targets, so that no empty "clues" is written.
  bool everyClue = !level.targets.empty();
  for (const MadeTarget& target : level.targets) {
    const PlacedKit* object = level.Find(target.object);
    if (object == nullptr)
      throw MadeLevelError("a target names no object ('" + target.object + "')");
    const std::string picture = options.pictureOf ? options.pictureOf(object->kit) : std::string();
    samples.push_back(picture.empty() ? Json(nullptr) : Json(picture));
    findObjs.push_back(ObjectPath(target.object));
    Json windows = Json::array();
    for (const auto& [start, end] : ShownSpans(*object, level.duration))
      windows.push_back({start, end});
    findTimes.push_back(std::move(windows));
    // The game shows clues for every target or for none. A clue written in
    // one language only is read in the other too: better than none.
    if (target.clue && (!target.clue->en.empty() || !target.clue->zh.empty())) {
      const std::string& en = target.clue->en.empty() ? target.clue->zh : target.clue->en;
      const std::string& zh = target.clue->zh.empty() ? target.clue->en : target.clue->zh;
      clues.push_back(Json{{"en", en}, {"zh", zh}});
    } else {
      // One target without a clue drops the clues of all: with clues on two of three targets, the
      // two already collected are left out below.
      everyClue = false;
    }
  }

  Json manager{{"type", "LevelManager"},
               {"samples", std::move(samples)},
               {"findObjs", std::move(findObjs)},
               {"isOrtho", true},
               {"camView", kCameraView},
               {"camPos", Json::array({0, 20, -20})},
               {"camRot", Json::array({45, 0, 0})},
               {"lightRot", Array(backdrop.lightRotation)},
               {"findTimes", std::move(findTimes)}};
  if (everyClue) manager["clues"] = std::move(clues);

  Json components = Json::array(
      {std::move(manager),
       Json{
           {"type", "TimelinePlayer"}, {"duration", level.duration}, {"tracks", std::move(tracks)}},
       Json{{"type", "TimelineController"}, {"timeline", "."}},
       Json{{"type", "Lighting"},
            {"sun", "Sun"},
            {"skyColor", Array(backdrop.sky)},
            {"lightColor", Array(backdrop.lightColor)},
            {"ambientColor", Array(backdrop.ambient)},
            {"lightIntensity", backdrop.lightIntensity}}});
  Json groundSlab{
      {"name", "Ground"},
      {"position", Json::array({0, -0.5, 0})},
      {"scale", Array(ground.size)},
      {"components",
       Json::array(
           {Json{{"type", "MeshRenderer"}, {"mesh", "box"}, {"color", Array(ground.color)}}})}};
  // Lighting refers to "Sun" by name and the object paths begin with "Objects", so renaming either
  // child means changing those too.
  return Json{
      {"name", options.rootName},
      {"components", std::move(components)},
      {"children", Json::array({Json{{"name", "Sun"}, {"rotation", Array(backdrop.lightRotation)}},
                                std::move(groundSlab),
                                Json{{"name", "Objects"}, {"children", std::move(objects)}}})}};
}

}  // namespace ts
