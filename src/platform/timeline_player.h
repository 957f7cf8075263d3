// TimelinePlayer: a level's authored animation. Its tracks move, turn, scale,
// colour and show or hide the level's objects over `duration` seconds.
//
// A track in a file:
//   {"target": "Boats/Red", "property": "position", "keys": [[t, x, y, z], ...]}
//   property "position" | "rotation" | "scale": keys [t, x, y, z] of the
//     target's local position, local Euler angles (degrees) or local scale;
//   property "color": keys [t, r, g, b, a] of the target's MeshRenderer colour;
//   property "emission": keys [t, r, g, b] of the target's MeshRenderer glow;
//   property "lightColor" | "ambient" | "sky": keys [t, r, g, b] of the
//     target's Lighting lightColor, ambientColor or skyColor;
//   property "lightIntensity": keys [t, intensity] of its lightIntensity;
//   {"target": ..., "property": "active", "spans": [[start, end], ...]}: the
//     target is active while start <= t < end for some span, and at the very end
//     of the timeline (t == duration) when a span reaches it; inactive otherwise.
// Keys are in time order (two keys at the same time make a jump); values are
// linear between keys (rotations turn the short way between the keys'
// orientations) and hold the first or last key outside them. Times are
// seconds from the timeline's start and may not be negative. The target is a
// path in the file; a copy of the timeline animates the copy of its target.
//
// Playback: while a player plays, an engine service (after the frame's
// updates) advances its time by the game's frame delta and then shows that
// moment; at the end it holds there, still playing. In the frame in which
// Play() is called it shows exactly the time it was set to, without advancing,
// so that SetTime + Play + Pause at the end of the frame shows one chosen
// moment. A paused or stopped player changes nothing in the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/field_codec.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ts {

enum class TrackProperty {
  kPosition,
  kRotation,
  kScale,
  kColor,
  kEmission,
  kLightColor,
  kLightIntensity,
  kAmbient,
  kSky,
  kActive,
};

struct TimelineKey {
  double time = 0.0;
  // x, y, z or r, g, b (w unused), r, g, b, a for colours, or an intensity in x
  Vec4 value{0.0f};
};

struct TimelineSpan {
  double start = 0.0;
  double end = 0.0;
};

struct TimelineTrack {
  Ref<GameObject> target;
  TrackProperty property = TrackProperty::kPosition;
  std::vector<TimelineKey> keys;    // every property but kActive
  std::vector<TimelineSpan> spans;  // kActive

  // The time of its last key or span end: where its content ends.
  double end() const;
  // The value of the keys at `time` (empty keys: zero).
  Vec4 Sample(double time) const;
  // Whether the spans make the target active at `time` of a timeline that is
  // `duration` long.
  bool ActiveAt(double time, double duration) const;
  // Sets the target's property to its value at `time`; a destroyed target, or
  // one without the component the property belongs to, is left alone.
  void Apply(double time, double duration) const;
};

template <>
struct FieldCodec<TimelineTrack> {
  static constexpr bool kHasRefs = true;
  static void Read(const nlohmann::json& value, TimelineTrack& out, const LoadContext& context);
  static void Remap(TimelineTrack& track, const RefRemap& remap) {
    FieldCodec<Ref<GameObject>>::Remap(track.target, remap);
  }
};

class TimelinePlayer final : public Component {
 public:
  static constexpr std::string_view kTypeName = "TimelinePlayer";

  std::vector<TimelineTrack> tracks;
  bool playOnAwake = false;

  // Seconds; never shorter than the tracks' content (a shorter value that a
  // file or SetDuration gives is lengthened to the last key or span end).
  double duration() const;
  void SetDuration(double seconds);

  double time() const { return time_; }
  // Clamped to [0, duration()]. Shows nothing by itself: the scene changes
  // when the player next evaluates (while playing, or by Evaluate()).
  void SetTime(double seconds);

  void Play();
  // Keeps the time; the scene keeps what it last showed.
  void Pause();
  // Back to time 0, not playing; the scene keeps what it last showed.
  void Stop();
  bool isPlaying() const { return playing_; }

  // Applies every track at time(), in the order of `tracks`.
  void Evaluate();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<TimelinePlayer>& type) {
    type.Field("duration", &TimelinePlayer::duration_)
        .Field("tracks", &TimelinePlayer::tracks)
        .Field("playOnAwake", &TimelinePlayer::playOnAwake)
        .Operation("Play", &TimelinePlayer::Play)
        .Operation("Pause", &TimelinePlayer::Pause)
        .Operation("Stop", &TimelinePlayer::Stop);
  }

 private:
  friend struct TimelineService;
  // The service's step for this frame: advance (unless Play came this frame), then evaluate.
  void Advance(std::uint64_t frame, double delta);

  double duration_ = 0.0;
  double time_ = 0.0;
  bool playing_ = false;
  std::uint64_t playFrame_ = 0;  // frame in which Play started the current playback
};

// Adds to `out` the objects that the tracks of the enabled timeline players
// in `engine` move, turn, scale, colour, light up or show and hide (the
// tracks of a Lighting's colours aside): what a renderer should not expect to
// stand still, whether or not the players are playing (a slider may set them).
void AddAnimatedObjects(Engine& engine, std::vector<const GameObject*>& out);

}  // namespace ts
