#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace ts {
namespace {

// Elapsed time this close below the duration counts as having reached it.
constexpr double kReach = 1e-5;

// Negative and not-a-number durations and delays count as 0.
double Seconds(float seconds) {
  return seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}

// The engine's context slot of the service.
struct TweensSlot {
  std::unique_ptr<Tweens> tweens;
};

}  // namespace

// ---------------------------------------------------------------- tracks

class Tween::Track {
 public:
  virtual ~Track() = default;
  virtual void Begin() = 0;            // reads the start value
  virtual void Move(float eased) = 0;  // sets the value `eased` of the way to the target
  virtual void Finish() = 0;           // sets the target exactly
};

template <class V>
class Tween::ValueTrack final : public Tween::Track {
 public:
  ValueTrack(std::function<V()> get, std::function<void(V)> set, V to)
      : get_(std::move(get)), set_(std::move(set)), to_(to) {}

  void Begin() override { start_ = get_(); }
  void Move(float eased) override { set_(start_ + (to_ - start_) * eased); }
  void Finish() override { set_(to_); }

 private:
  std::function<V()> get_;
  std::function<void(V)> set_;
  V to_;
  V start_{};
};

// ---------------------------------------------------------------- settings

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType /*type: restart is the only kind*/) {
  loops_ = count < 0 ? -1 : std::max(count, 1);
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  ignoreTimeScale_ = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetId(int id) {
  id_ = id;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

// ---------------------------------------------------------------- service

Tweens& Tweens::Of(Engine& engine) {
  TweensSlot& slot = engine.Context<TweensSlot>();
  if (slot.tweens == nullptr) {
    slot.tweens.reset(new Tweens(engine));
    Tweens* tweens = slot.tweens.get();
    engine.AddFrameHandler(FramePhase::kAfterUpdate, [tweens] { tweens->Step(); });
  }
  return *slot.tweens;
}

Tweens::~Tweens() = default;

Tween& Tweens::To(Ref<Component> owner, std::function<float()> get, std::function<void(float)> set,
                  float to, float duration) {
  return Add<float>(owner, std::move(get), std::move(set), to, duration);
}

Tween& Tweens::To(Ref<Component> owner, std::function<Vec2()> get, std::function<void(Vec2)> set,
                  Vec2 to, float duration) {
  return Add<Vec2>(owner, std::move(get), std::move(set), to, duration);
}

Tween& Tweens::To(Ref<Component> owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                  Vec3 to, float duration) {
  return Add<Vec3>(owner, std::move(get), std::move(set), to, duration);
}

Tween& Tweens::ScaleTo(Transform& transform, Vec3 to, float duration) {
  Transform* scaled = &transform;  // lives as long as its object, to which the tween is bound
  return Add<Vec3>(
      Ref<Object>(transform.gameObject()), [scaled] { return scaled->localScale(); },
      [scaled](Vec3 scale) { scaled->SetLocalScale(scale); }, to, duration);
}

TweenHandle Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  return Add(nullptr, nullptr, delay)
      .SetUpdate(ignoreTimeScale)
      .OnComplete(std::move(callback))
      .handle();
}

template <class V>
Tween& Tweens::Add(Ref<Object> target, std::function<V()> get, std::function<void(V)> set, V to,
                   float duration) {
  return Add(target, std::make_unique<Tween::ValueTrack<V>>(std::move(get), std::move(set), to),
             duration);
}

Tween& Tweens::Add(Ref<Object> target, std::unique_ptr<Tween::Track> track, float duration) {
  std::unique_ptr<Tween> tween(new Tween);
  tween->serial_ = nextSerial_++;
  tween->track_ = std::move(track);
  tween->target_ = target;
  tween->duration_ = Seconds(duration);
  tweens_.push_back(std::move(tween));
  return *tweens_.back();
}

// ---------------------------------------------------------------- stepping

void Tweens::Step() {
  const double gameDelta = engine_.time().deltaTime();
  const double realDelta = engine_.time().unscaledDeltaTime();
  // Tweens made by the callbacks of this step take their first step next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (tween.active_) Advance(tween, tween.ignoreTimeScale_ ? realDelta : gameDelta);
  }
  // Ended tweens are destroyed only after the list is whole again, as what
  // their callbacks hold may reach back into the service when it goes.
  std::vector<std::unique_ptr<Tween>> ended;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (!tweens_[i]->active_) {
      ended.push_back(std::move(tweens_[i]));
    } else if (i != kept) {
      tweens_[kept++] = std::move(tweens_[i]);
    } else {
      ++kept;
    }
  }
  tweens_.resize(kept);
}

void Tweens::Advance(Tween& tween, double delta) {
  bool finished = false;
  Guarded(tween, tween.track_ ? "tween" : "delayed call", [&] {
    Tween::Track* track = tween.track_.get();
    if (!tween.started_) {
      tween.started_ = true;
      if (track != nullptr) track->Begin();
      if (!tween.active_) return;  // the getter killed it
    }
    const double duration = tween.duration_;
    tween.elapsed_ += delta;
    if (tween.elapsed_ + kReach < duration) {
      if (track != nullptr) {
        track->Move(Eased(tween.ease_, static_cast<float>(tween.elapsed_ / duration)));
      }
      return;
    }
    // One play (or, with a short duration, several) ends in this step.
    const double plays = duration > 0.0 ? std::floor((tween.elapsed_ + kReach) / duration) : 1.0;
    if (tween.loops_ >= 0 && tween.playsDone_ + plays >= tween.loops_) {
      finished = true;
      return;
    }
    if (tween.loops_ >= 0) tween.playsDone_ += static_cast<int>(plays);
    tween.elapsed_ = duration > 0.0 ? std::max(0.0, tween.elapsed_ - plays * duration) : 0.0;
    if (track == nullptr) return;
    if (tween.elapsed_ <= kReach) {
      tween.elapsed_ = 0.0;
      track->Finish();  // a step that ends a play exactly shows the target
    } else {
      track->Move(Eased(tween.ease_, static_cast<float>(tween.elapsed_ / duration)));
    }
  });
  if (finished && tween.active_) Finish(tween);
}

void Tweens::Finish(Tween& tween) {
  tween.active_ = false;  // before any call: a callback that kills it finds it ended
  if (tween.track_ != nullptr && !Guarded(tween, "tween", [&] { tween.track_->Finish(); })) {
    return;
  }
  std::function<void()> callback = std::move(tween.onComplete_);
  if (callback) {
    Guarded(tween, tween.track_ ? "tween OnComplete" : "delayed call", callback);
  }
}

bool Tweens::Live(const Tween& tween) const {
  return !tween.target_.id() || tween.target_.get() != nullptr;
}

template <class Call>
bool Tweens::Guarded(Tween& tween, std::string_view activity, Call&& call) {
  if (!Live(tween)) {
    tween.active_ = false;  // its component or object is gone: dropped without a word
    return false;
  }
  std::string what;
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
    what = "unknown exception";
  }
  tween.active_ = false;
  Object* target = tween.target_.get();
  if (auto* component = dynamic_cast<Component*>(target)) {
    engine_.ReportError(component, activity, what);
  } else if (auto* object = dynamic_cast<GameObject*>(target)) {
    engine_.log().Error("'" + object->path() + "' " + std::string(activity) + ": " + what);
  } else if (tween.target_.id()) {
    engine_.ReportError(nullptr, activity, what);  // the call destroyed its own target
  } else {
    engine_.log().Error(std::string(activity) + ": " + what);
  }
  return false;
}

// ---------------------------------------------------------------- control

Tween* Tweens::Find(TweenHandle handle) const {
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), handle.serial,
                             [](const std::unique_ptr<Tween>& tween, std::uint64_t serial) {
                               return tween->serial_ < serial;
                             });
  return it != tweens_.end() && (*it)->serial_ == handle.serial ? it->get() : nullptr;
}

int Tweens::Kill(int id, bool complete) {
  std::vector<Tween*> matching;
  for (const auto& tween : tweens_) {
    if (tween->id_ == id) matching.push_back(tween.get());
  }
  // Completing runs callbacks, which may make or kill tweens; the pointers stay
  // valid because ended tweens are only destroyed at the end of a step.
  int killed = 0;
  for (Tween* tween : matching) {
    if (!tween->active_ || !Live(*tween)) continue;
    ++killed;
    if (complete) {
      Finish(*tween);
    } else {
      tween->active_ = false;
    }
  }
  return killed;
}

void Tweens::Kill(TweenHandle handle, bool complete) {
  Tween* tween = Find(handle);
  if (tween == nullptr || !tween->active_ || !Live(*tween)) return;
  if (complete) {
    Finish(*tween);
  } else {
    tween->active_ = false;
  }
}

bool Tweens::IsActive(TweenHandle handle) const {
  const Tween* tween = Find(handle);
  return tween != nullptr && tween->active_ && Live(*tween);
}

bool Tweens::IsTweening(int id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<Tween>& tween) {
    return tween->id_ == id && tween->active_ && Live(*tween);
  });
}

std::size_t Tweens::activeCount() const {
  return static_cast<std::size_t>(std::count_if(
      tweens_.begin(), tweens_.end(),
      [&](const std::unique_ptr<Tween>& tween) { return tween->active_ && Live(*tween); }));
}

}  // namespace ts
