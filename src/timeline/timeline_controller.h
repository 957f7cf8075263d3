// TimelineController: keeps the time slider and the level's timeline in step.
// Dragging the slider seeks the timeline, shows that moment for one frame of
// playback and pauses there; a timeline that plays by itself moves the slider.
// The slider's 0..1 is the timeline's start..end.
#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/timeline_player.h"
#include "platform/ui/slider.h"

namespace ts {

class TimelineController final : public Component {
 public:
  static constexpr std::string_view kTypeName = "TimelineController";
  static constexpr const char* kSliderTag = "TimeLine";

  Ref<TimelinePlayer> timeline;
  Ref<Slider> timeSlider;
  double duration = 0.0;
  float sliderValue = 0.0f;
  float syncedValue = 0.0f;
  float timelineValue = 0.0f;

  void Start() override;
  void Update() override;  // the frame sync

  void Play();
  void Pause();
  void Stop();
  void LengthReset();

  static void Reflect(TypeBuilder<TimelineController>& type) {
    type.Field("timeline", &TimelineController::timeline)
        .Operation("Play", &TimelineController::Play)
        .Operation("Pause", &TimelineController::Pause)
        .Operation("Stop", &TimelineController::Stop)
        .Operation("LengthReset", &TimelineController::LengthReset);
  }

 private:
  float Fraction() const;
  void SeekTo(float value);
  void PlayOneFrame();
  Routine DelayFrames(int delayFrameCount, std::function<void()> action);
};

void RegisterTimelineComponents(ComponentRegistry& registry);

}  // namespace ts
