/*
 * Turns authored track JSON into keys and spans, samples them at a time, and writes the results
 * into the target objects. Loading puts each track's keys in checked time order, which the
 * sampling relies on. Enabling a player adds it to a per-engine service, whose frame handler moves
 * the player's time forward and then applies its tracks in order, so a later track wins over an
 * earlier one on the same property. The player holds only the time and the playing state; what it
 * shows is computed afresh from these at each evaluation.
 */
#include "platform/timeline_player.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine.h"
#include "platform/lighting.h"
#include "platform/mesh_renderer.h"

namespace ts {

// ---------------------------------------------------------------- tracks

double TimelineTrack::end() const {
  // The last key is the latest because keys are in time order. Spans have no such order, so each
  // one is compared: spans [6, 9] and [1, 2] give 9.
  double last = 0.0;
  if (!keys.empty()) last = keys.back().time;
  for (const TimelineSpan& span : spans) last = std::max(last, span.end);
  return last;
}

namespace {

// The keys around `time`: [before, after] and how far between them, 0..1.
struct Segment {
  const TimelineKey* before;
  const TimelineKey* after;
  float fraction;
};

// `keys` must not be empty. Outside the keys both pointers name the same end key with fraction 0,
// which is how the end values hold. Between keys at 1 and 3, time 1.5 gives fraction 0.25. With
// keys at 0, 2, 2 and 5, time 2 picks the second of the pair, so a jump shows its new value at
// once.
Segment SegmentAt(const std::vector<TimelineKey>& keys, double time) {
  if (time <= keys.front().time) return {&keys.front(), &keys.front(), 0.0f};
  if (time >= keys.back().time) return {&keys.back(), &keys.back(), 0.0f};
  // The first key after `time`; the one before it is at or before `time`, and
  // strictly earlier than it, so the division is safe.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](double t, const TimelineKey& key) { return t < key.time; });
  // The two returns above leave a time strictly between the first and last key, so `after` is
  // neither begin() nor end() and both dereferences are valid.
  const TimelineKey& next = *after;
  const TimelineKey& previous = *(after - 1);
  return {&previous, &next,
          static_cast<float>((time - previous.time) / (next.time - previous.time))};
}

}  // namespace

// The empty check has to come first, since SegmentAt reads the front key.
Vec4 TimelineTrack::Sample(double time) const {
  if (keys.empty()) return Vec4(0.0f);
  const Segment segment = SegmentAt(keys, time);
  return glm::mix(segment.before->value, segment.after->value, segment.fraction);
}

bool TimelineTrack::ActiveAt(double time, double duration) const {
  for (const TimelineSpan& span : spans) {
    if (span.start <= time && time < span.end) return true;
    // The end of a span is exclusive, which would hide an object just as the player holds at its
    // last moment. With duration 10, span [8, 10] fails the test above at time 10 but passes here,
    // while [3, 5] fails both.
    if (time >= duration && span.start <= time && span.end >= duration) return true;
  }
  return false;
}

void TimelineTrack::Apply(double time, double duration) const {
  GameObject* object = target.get();
  if (object == nullptr) return;
  // Handled before the check for empty keys, because a track of this kind has spans and no keys.
  if (property == TrackProperty::kActive) {
    object->SetActive(ActiveAt(time, duration));
    return;
  }
  // Sample gives zero for no keys, which would move the target to its origin or shrink it to
  // nothing, so such a track writes nothing.
  if (keys.empty()) return;
  Transform& transform = object->transform();
  switch (property) {
    case TrackProperty::kPosition:
      transform.SetLocalPosition(Vec3(Sample(time)));
      break;
    case TrackProperty::kRotation: {
      // Orientations are blended, not the angles that Sample would mix: keys of 350 and 10 degrees
      // about one axis turn through 20 degrees, not back through 340. For the same reason keys of
      // 0 and 360 degrees give no turn; a full turn needs keys in between.
      const Segment segment = SegmentAt(keys, time);
      const Quat from = QuatFromEulerDegrees(Vec3(segment.before->value));
      const Quat to = QuatFromEulerDegrees(Vec3(segment.after->value));
      transform.SetLocalRotation(glm::slerp(from, to, segment.fraction));
      break;
    }
    case TrackProperty::kScale:
      transform.SetLocalScale(Vec3(Sample(time)));
      break;
    case TrackProperty::kColor:
      if (auto* renderer = object->GetComponent<MeshRenderer>()) renderer->color = Sample(time);
      break;
    case TrackProperty::kEmission:
      if (auto* renderer = object->GetComponent<MeshRenderer>()) {
        renderer->emission = Vec3(Sample(time));
      }
      break;
    case TrackProperty::kLightColor:
      if (auto* lighting = object->GetComponent<Lighting>()) {
        lighting->lightColor = Vec3(Sample(time));
      }
      break;
    case TrackProperty::kLightIntensity:
      if (auto* lighting = object->GetComponent<Lighting>()) {
        lighting->lightIntensity = Sample(time).x;
      }
      break;
    case TrackProperty::kAmbient:
      if (auto* lighting = object->GetComponent<Lighting>()) {
        lighting->ambientColor = Vec3(Sample(time));
      }
      break;
    case TrackProperty::kSky:
      if (auto* lighting = object->GetComponent<Lighting>()) {
        lighting->skyColor = Vec3(Sample(time));
      }
      break;
    // Already dealt with above the switch; listed so that the switch names every property.
    case TrackProperty::kActive:
      break;
  }
}

// ---------------------------------------------------------------- reading tracks

namespace {

// What each property's keys hold, and the component its target needs.
enum class Needs { kNothing, kMeshRenderer, kLighting };

// One row per property drives the parsing, the component check and the wording of errors.
struct PropertyForm {
  TrackProperty property;
  const char* name;
  std::size_t values;  // numbers after the time in each key
  const char* form;    // a key as the error messages show it
  Needs needs;
};

constexpr const char* kXyz = "[t, x, y, z]";
constexpr const char* kRgb = "[t, r, g, b]";

// The array size must match the number of rows: a row left unfilled would have a null name, which
// PropertyNamed compares with. The row order is also the order in which an error lists the known
// names. The 0 for "active" is not used for reading, since ReadSpans asks for two numbers itself.
constexpr std::array<PropertyForm, 10> kProperties{{
    {TrackProperty::kPosition, "position", 3, kXyz, Needs::kNothing},
    {TrackProperty::kRotation, "rotation", 3, kXyz, Needs::kNothing},
    {TrackProperty::kScale, "scale", 3, kXyz, Needs::kNothing},
    {TrackProperty::kColor, "color", 4, "[t, r, g, b, a]", Needs::kMeshRenderer},
    {TrackProperty::kEmission, "emission", 3, kRgb, Needs::kMeshRenderer},
    {TrackProperty::kLightColor, "lightColor", 3, kRgb, Needs::kLighting},
    {TrackProperty::kLightIntensity, "lightIntensity", 1, "[t, intensity]", Needs::kLighting},
    {TrackProperty::kAmbient, "ambient", 3, kRgb, Needs::kLighting},
    {TrackProperty::kSky, "sky", 3, kRgb, Needs::kLighting},
    {TrackProperty::kActive, "active", 0, "[start, end]", Needs::kNothing},
}};

const PropertyForm& FormOf(TrackProperty property) {
  for (const PropertyForm& form : kProperties) {
    if (form.property == property) return form;
  }
  // Reached only for a property without a row; PropertyNamed returns properties from the table, so
  // a track being read finds its own.
  return kProperties.front();
}

TrackProperty PropertyNamed(const nlohmann::json& value) {
  if (!value.is_string()) throw FieldError("a track needs a \"property\" name");
  const auto name = value.get<std::string>();
  std::string known;
  for (std::size_t i = 0; i < kProperties.size(); ++i) {
    if (name == kProperties[i].name) return kProperties[i].property;
    // Separators for the error text: none before the first name, " or " before the last, a comma
    // otherwise. The list is complete only when no name matched, which is when it is used.
    known += i == 0 ? "" : (i + 1 == kProperties.size() ? " or " : ", ");
    known += kProperties[i].name;
  }
  throw FieldError("unknown property '" + name + "' (a track animates " + known + ")");
}

// [n0, n1, ...] with exactly `count` numbers, the first a time that is not negative.
std::vector<double> NumbersOf(const nlohmann::json& entry, std::size_t count, const char* form) {
  if (!entry.is_array() || entry.size() != count) {
    throw FieldError(std::string("expected ") + form);
  }
  std::vector<double> numbers;
  for (const auto& number : entry) {
    if (!number.is_number()) throw FieldError(std::string("expected ") + form);
    numbers.push_back(number.get<double>());
  }
  // Written as a negation so that not-a-number is refused as well. Callers ask for at least two
  // numbers, so front() exists.
  if (!(numbers.front() >= 0.0)) throw FieldError("times may not be negative");
  return numbers;
}

std::vector<TimelineKey> ReadKeys(const nlohmann::json& keys, const PropertyForm& property) {
  // One more than the values, for the time: a colour key has 4 + 1 = 5 numbers.
  const std::size_t count = property.values + 1;
  const char* form = property.form;
  if (!keys.is_array() || keys.empty()) throw FieldError("\"keys\" must be an array of keys");
  std::vector<TimelineKey> read;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string where = "key " + std::to_string(i) + ": ";
    try {
      const std::vector<double> n = NumbersOf(keys[i], count, form);
      TimelineKey key;
      key.time = n[0];
      // Number c goes to component c - 1, as n[0] is the time. Components that the property
      // doesn't use stay 0.
      for (std::size_t c = 1; c < count; ++c) {
        key.value[static_cast<int>(c - 1)] = detail::FloatFrom(n[c]);
      }
      // Only an earlier time is refused; an equal one passes and makes a jump. SegmentAt's search
      // and end() both depend on this order.
      if (!read.empty() && key.time < read.back().time) {
        throw FieldError("keys must be in time order (" + nlohmann::json(key.time).dump() +
                         " after " + nlohmann::json(read.back().time).dump() + ")");
      }
      read.push_back(key);
    } catch (const FieldError& error) {
      // Adds the key's index, counted from 0, and Read then adds the track, so a message reads
      // like "the position track of 'Boats/Red': key 2: expected [t, x, y, z]".
      throw FieldError(where + error.what());
    }
  }
  return read;
}

// Unlike keys, an empty array is accepted and gives a target that is never active. Spans may
// overlap or come in any order, since ActiveAt tries them one by one.
std::vector<TimelineSpan> ReadSpans(const nlohmann::json& spans) {
  if (!spans.is_array()) throw FieldError("\"spans\" must be an array of [start, end]");
  std::vector<TimelineSpan> read;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    try {
      const std::vector<double> n = NumbersOf(spans[i], 2, "[start, end]");
      if (n[1] < n[0]) throw FieldError("a span may not end before it starts");
      read.push_back({n[0], n[1]});
    } catch (const FieldError& error) {
      throw FieldError("span " + std::to_string(i) + ": " + error.what());
    }
  }
  return read;
}

}  // namespace

// Fills a local track and moves it to `out` as the last step, so an error on the way leaves `out`
// unchanged. The property is read before the target and the content because its form decides what
// both must offer.
void FieldCodec<TimelineTrack>::Read(const nlohmann::json& value, TimelineTrack& out,
                                     const LoadContext& context) {
  if (!value.is_object()) throw FieldError("a track must be a JSON object");
  for (const auto& [key, unused] : value.items()) {
    if (key != "target" && key != "property" && key != "keys" && key != "spans") {
      throw FieldError("unknown track key '" + key + "'");
    }
  }
  TimelineTrack track;
  auto property = value.find("property");
  // A missing property is passed on as a JSON null, which PropertyNamed refuses with the same
  // message as a value that is not a string.
  track.property = PropertyNamed(property == value.end() ? nlohmann::json() : *property);

  auto target = value.find("target");
  if (target == value.end() || target->is_null()) throw FieldError("a track needs a \"target\"");
  FieldCodec<Ref<GameObject>>::Read(*target, track.target, context);
  const std::string path = target->get<std::string>();
  const PropertyForm& form = FormOf(track.property);
  const bool hasRenderer = track.target->GetComponent<MeshRenderer>() != nullptr;
  const bool hasLighting = track.target->GetComponent<Lighting>() != nullptr;
  // A missing component is an error here at load, whereas Apply passes over it silently.
  if ((form.needs == Needs::kMeshRenderer && !hasRenderer) ||
      (form.needs == Needs::kLighting && !hasLighting)) {
    const bool vowel = std::string_view("aeiou").find(form.name[0]) != std::string_view::npos;
    throw FieldError(std::string(vowel ? "an " : "a ") + form.name + " track's target '" + path +
                     "' has no " + (form.needs == Needs::kLighting ? "Lighting" : "MeshRenderer"));
  }

  const bool active = track.property == TrackProperty::kActive;
  const std::string wanted = active ? "spans" : "keys";
  const std::string other = active ? "keys" : "spans";
  const std::string name = "property '" + property->get<std::string>() + "'";
  // Refused even when the right list is present too, so that no authored data is silently ignored.
  if (value.contains(other)) {
    throw FieldError(name + " takes \"" + wanted + "\", not \"" + other + "\"");
  }
  auto content = value.find(wanted);
  if (content == value.end()) throw FieldError(name + " needs \"" + wanted + "\"");
  // Which track, for a level with many: its property and its target.
  try {
    if (active) {
      track.spans = ReadSpans(*content);
    } else {
      track.keys = ReadKeys(*content, form);
    }
  } catch (const FieldError& error) {
    throw FieldError(std::string("the ") + form.name + " track of '" + path + "': " + error.what());
  }
  out = std::move(track);
}

// ---------------------------------------------------------------- the per-frame service

// One per engine: the enabled players, stepped after the frame's updates.
struct TimelineService {
  bool installed = false;
  std::vector<Ref<TimelinePlayer>> players;

  void Add(TimelinePlayer& player) {
    Engine& engine = player.engine();
    // The handler is added once, by the first player enabled, and stays when the list empties. It
    // captures `this`, so the service must keep its address for as long as the engine can call the
    // handler.
    if (!installed) {
      installed = true;
      engine.AddFrameHandler(FramePhase::kAfterUpdate, [this, &engine] { Step(engine); });
    }
    const Ref<TimelinePlayer> ref(&player);
    // A player listed twice would advance by two deltas per frame.
    if (std::find(players.begin(), players.end(), ref) == players.end()) players.push_back(ref);
  }

  void Remove(TimelinePlayer& player) {
    const Ref<TimelinePlayer> ref(&player);
    std::erase_if(players, [&ref](const Ref<TimelinePlayer>& entry) { return entry == ref; });
  }

  void Step(Engine& engine) {
    std::erase_if(players, [](const Ref<TimelinePlayer>& entry) { return entry == nullptr; });
    const std::uint64_t frame = engine.time().frameCount();
    // This delta follows the time scale: at scale 0 playing tracks stand still but are still
    // applied each frame.
    const double delta = engine.time().deltaTime();
    // A copy: evaluating may enable or disable players.
    const std::vector<Ref<TimelinePlayer>> stepping = players;
    for (const Ref<TimelinePlayer>& entry : stepping) {
      TimelinePlayer* player = entry.get();
      // Checked for each entry at its turn, because a player stepped earlier in this loop may have
      // destroyed, disabled or paused this one. A player enabled during the loop is not in the
      // copy and waits for the next step.
      if (player == nullptr || !player->isActiveAndEnabled() || !player->isPlaying()) continue;
      engine.Guarded(*player, "timeline", [&] { player->Advance(frame, delta); });
    }
  }
};

// ---------------------------------------------------------------- the player

double TimelinePlayer::duration() const {
  // Worked out on each call, as `tracks` is public and may change at any time. A stored 4 with a
  // last key at 6 gives 6; a negative stored value counts as 0.
  double longest = std::max(duration_, 0.0);
  for (const TimelineTrack& track : tracks) longest = std::max(longest, track.end());
  return longest;
}

void TimelinePlayer::SetDuration(double seconds) {
  duration_ = seconds;
  // Clamps the current time again: at time 8, a new duration of 5 with content ending at 3 moves
  // the time to 5.
  SetTime(time_);
}

void TimelinePlayer::SetTime(double seconds) {
  if (!(seconds >= 0.0)) seconds = 0.0;  // negative or not a number
  time_ = std::min(seconds, duration());
}

void TimelinePlayer::Play() {
  // A repeated call keeps the first playFrame_, so it doesn't hold the time for another frame.
  // Play doesn't rewind either: at the end it stays there until Stop or SetTime moves the time
  // back.
  if (playing_) return;
  playing_ = true;
  playFrame_ = engine().time().frameCount();
}

void TimelinePlayer::Pause() {
  playing_ = false;
}

void TimelinePlayer::Stop() {
  playing_ = false;
  time_ = 0.0;
}

void TimelinePlayer::Evaluate() {
  // Taken once for the loop, since duration() itself walks every track.
  const double length = duration();
  for (const TimelineTrack& track : tracks) track.Apply(time_, length);
}

void TimelinePlayer::Advance(std::uint64_t frame, double delta) {
  // After Play in frame 7, the step of frame 7 shows the time as set and frame 8 is the first to
  // add its delta. With duration 10, time 9.8 plus 0.5 stops at 10, and later steps keep applying
  // that last moment.
  if (frame != playFrame_) time_ = std::min(time_ + delta, duration());
  Evaluate();
}

void TimelinePlayer::Awake() {
  // A Play before the first frame records frame 0, so the step of frame 1 already advances.
  if (playOnAwake) Play();
}

void TimelinePlayer::OnEnable() {
  engine().Context<TimelineService>().Add(*this);
}

// Neither the time nor the playing state changes, so a player enabled again carries on from where
// it was. It then joins the end of the list and is stepped after the others.
void TimelinePlayer::OnDisable() {
  engine().Context<TimelineService>().Remove(*this);
}

void AddAnimatedObjects(Engine& engine, std::vector<const GameObject*>& out) {
  // Looks the service up and accepts that there may be none, in which case there is nothing to
  // add.
  const TimelineService* service = engine.FindContext<TimelineService>();
  if (service == nullptr) return;
  for (const Ref<TimelinePlayer>& entry : service->players) {
    const TimelinePlayer* player = entry.get();
    if (player == nullptr || !player->isActiveAndEnabled()) continue;
    for (const TimelineTrack& track : player->tracks) {
      // The `continue` belongs to the loop over tracks and skips the whole track, while `break`
      // only leaves the switch and goes on to add the target. An object with several tracks is
      // added once for each, and `out` is not cleared first.
      switch (track.property) {
        case TrackProperty::kLightColor:
        case TrackProperty::kLightIntensity:
        case TrackProperty::kAmbient:
        case TrackProperty::kSky:
          continue;
        default:
          break;
      }
      if (const GameObject* target = track.target.get(); target != nullptr) out.push_back(target);
    }
  }
}

}  // namespace ts
