/*
 * Keeps a slider and a timeline at the same fraction by comparing both each frame with the last
 * value they agreed on. Whichever differs from it has moved, and the other is made to follow.
 * Start must find the slider and read the duration before the first Update, since the fraction is
 * a division by that duration.
 */
#include "timeline/timeline_controller.h"

#include <stdexcept>

#include "platform/engine.h"

namespace ts {

void TimelineController::Start() {
  GameObject* holder = engine().FindWithTag(kSliderTag);
  if (holder == nullptr) throw std::runtime_error("no object is tagged \"TimeLine\"");
  timeSlider = holder->GetComponent<Slider>();
  if (!timeSlider) throw std::runtime_error("'" + holder->path() + "' has no Slider");
  // Read before Pause, which works out the fraction from it.
  duration = timeline->duration();
  Pause();
}

float TimelineController::Fraction() const {
  // Both narrowed to single precision first, then divided.
  return static_cast<float>(timeline->time()) / static_cast<float>(duration);
}

void TimelineController::Update() {
  sliderValue = timeSlider->value();
  timelineValue = Fraction();
  // With 0.4 agreed, a slider at 0.7 seeks to 0.7 of the duration, while a timeline alone at 0.41
  // moves the slider to 0.41.
  if (sliderValue != syncedValue) {  // the slider wins when both moved
    syncedValue = sliderValue;
    timelineValue = sliderValue;
    SeekTo(sliderValue);
  } else if (timelineValue != syncedValue) {
    timeSlider->SetValue(timelineValue);
    syncedValue = timelineValue;
  }
}

void TimelineController::SeekTo(float value) {
  timeline->SetTime(duration * static_cast<double>(value));
  PlayOneFrame();
}

void TimelineController::PlayOneFrame() {
  timeline->Play();
  StartRoutine(DelayFrames(1, [this] { Pause(); }));
}

Routine TimelineController::DelayFrames(int delayFrameCount, std::function<void()> action) {
  for (int i = 0;; ++i) {
    // Tested before the wait, so a count of 0 runs the action at once and 1 waits for one end of
    // frame.
    if (i >= delayFrameCount) {
      action();
      co_return;
    }
    co_await WaitForEndOfFrame{};
  }
}

void TimelineController::Play() { timeline->Play(); }

void TimelineController::Pause() {
  timeline->Pause();
  const float f = Fraction();
  syncedValue = f;
  timelineValue = f;
  sliderValue = f;
}

void TimelineController::Stop() {
  timeline->Stop();
  PlayOneFrame();
}

// The duration is a copy, so it must be read again when the timeline's length changes.
void TimelineController::LengthReset() { duration = timeline->duration(); }

void RegisterTimelineComponents(ComponentRegistry& registry) {
  registry.Register<TimelineController>();
}

}  // namespace ts
