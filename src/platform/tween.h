// Tweens: values that move towards a target over a number of seconds, and
// delayed calls, driven once per frame by a per-engine service.
//
//   Tweens& tweens = Tweens::Of(engine);
//   tweens.ScaleTo(popup.transform(), Vec3(1, 1, 0), 0.3f).SetEase(Ease::kOutBack);
//   TweenHandle later = tweens.DelayedCall(0.5f, [] { ... }, /*ignoreTimeScale=*/true);
//
// Frame: the service steps every tween in the engine's after-update phase (after
// the components' Update, before the routines, delayed calls and LateUpdate).
// A tween made before that phase of a frame takes its first step in it, with
// the frame's whole delta; one made later (also from a tween's own callback)
// takes its first step in the next frame.
//
// Start value: read by the tween's first step, so code may still set the value
// after making the tween in the same frame. A looping tween restarts from that
// same start value.
//
// Finishing: the step in which the elapsed time reaches the duration sets the
// value exactly to the target, then the tween is inactive and its OnComplete
// runs once. Elapsed time counts as reaching the duration within 10
// microseconds of it, so that 50 frames of 0.02 s finish a 1 s tween in the
// 50th frame although 0.02 has no exact binary value.
//
// Lifetime: a tween bound to a component (or, for ScaleTo, to the transform's
// object) is dropped silently once that is destroyed: no more getter, setter or
// OnComplete calls. What a getter, setter or callback throws is reported with
// the bound component's object and ends that tween; the others go on.
// TweenHandle values never dangle: a finished or killed tween's handle stays
// inactive, even after other tweens have been made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/easing.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ref.h"

namespace ts {

class Engine;
class Transform;

enum class LoopType {
  kRestart,  // each loop starts again from the start value
};

// Names one tween or delayed call of one engine's service. A default handle
// names none.
struct TweenHandle {
  std::uint64_t serial = 0;

  bool operator==(const TweenHandle&) const = default;
};

class Tween {
 public:
  ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Default Ease::kOutQuad.
  Tween& SetEase(Ease ease);
  // `count` plays in all (1, the default, plays once; 0 counts as 1); -1 loops
  // until killed. OnComplete runs after the last play only.
  Tween& SetLoops(int count, LoopType type = LoopType::kRestart);
  // False (default): steps with the game's clock (Time::deltaTime), so a time
  // scale of 0 holds the tween; true: steps with unscaled time.
  Tween& SetUpdate(bool ignoreTimeScale);
  // Tweens carry no id unless given one; Tweens::Kill(id) finds them by it.
  Tween& SetId(int id);
  Tween& OnComplete(std::function<void()> callback);
  TweenHandle handle() const { return TweenHandle{serial_}; }

 private:
  friend class Tweens;
  class Track;  // reads, moves and finishes the tweened value
  template <class V>
  class ValueTrack;

  Tween() = default;

  std::uint64_t serial_ = 0;
  std::unique_ptr<Track> track_;  // null for a delayed call
  Ref<Object> target_;            // unset: bound to nothing, never dropped
  double duration_ = 0.0;
  double elapsed_ = 0.0;  // within the current play
  Ease ease_ = Ease::kOutQuad;
  int loops_ = 1;
  int playsDone_ = 0;
  std::optional<int> id_;
  bool ignoreTimeScale_ = false;
  bool started_ = false;
  bool active_ = true;
  std::function<void()> onComplete_;
};

class Tweens {
 public:
  // The engine's tween service, made (and hooked into the frame) on first use.
  static Tweens& Of(Engine& engine);

  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Tweens `get`/`set` to `to` over `duration` seconds. The tween is bound to
  // `owner`: dropped when it is destroyed, and errors name it; pass nullptr for
  // a tween bound to nothing. The Tween& serves to chain settings right away
  // and is valid until the service's next step; keep handle() beyond that.
  Tween& To(Ref<Component> owner, std::function<float()> get, std::function<void(float)> set,
            float to, float duration);
  Tween& To(Ref<Component> owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
            float duration);
  Tween& To(Ref<Component> owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
            float duration);
  // The transform's local scale; bound to the transform's object.
  Tween& ScaleTo(Transform& transform, Vec3 to, float duration);

  // Calls `callback` once `delay` seconds have passed on the chosen clock.
  TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale);

  // Killing without completing leaves the value where it is and skips
  // OnComplete; completing sets the target and runs OnComplete first.
  // Returns how many active tweens had the id.
  int Kill(int id, bool complete = false);
  void Kill(TweenHandle tween, bool complete = false);

  bool IsActive(TweenHandle tween) const;
  // Whether an active tween has the id.
  bool IsTweening(int id) const;
  // Active tweens and pending delayed calls.
  std::size_t activeCount() const;

 private:
  explicit Tweens(Engine& engine) : engine_(engine) {}

  template <class V>
  Tween& Add(Ref<Object> target, std::function<V()> get, std::function<void(V)> set, V to,
             float duration);
  Tween& Add(Ref<Object> target, std::unique_ptr<Tween::Track> track, float duration);
  void Step();
  void Advance(Tween& tween, double delta);
  void Finish(Tween& tween);
  bool Live(const Tween& tween) const;
  // Runs `call` for the tween; when it throws, reports it and ends the tween.
  template <class Call>
  bool Guarded(Tween& tween, std::string_view activity, Call&& call);
  Tween* Find(TweenHandle tween) const;

  Engine& engine_;
  std::uint64_t nextSerial_ = 1;
  std::vector<std::unique_ptr<Tween>> tweens_;  // by serial, so in the order made
};

}  // namespace ts
