// AutoplayBot: plays levels through the same input a player's finger gives.
// For each target it drags the time slider to a moment when the target can be
// tapped, taps it, and after the last one closes any advertisement that shows
// (with its close button, once it works) and presses the result panel's button
// (and the closing screen's, the one time it shows).
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "app/game_session.h"
#include "platform/math.h"

namespace ts {
class GameObject;
}

namespace ts {

class AutoplayBot {
 public:
  explicit AutoplayBot(GameSession& session) : session_(session) {}

  // Plays `levels` levels, writing one JSON line per completed level to `out`.
  // Returns false with `error` naming the level and target it could not finish.
  bool Play(int levels, std::FILE* out, std::string& error);

 private:
  void Press(Vec2 point);
  void Release(Vec2 point);
  void Tap(Vec2 point);
  void DragSliderTo(float value);
  bool WaitFor(const char* what, int frames, const std::function<bool()>& done, std::string& error);
  bool FindTarget(int index, std::string& error);
  // A new player's terms and tutorial steps, closed as a player would.
  bool DismissPanels(std::string& error);
  // An interstitial or rewarded video on the screen, closed with its button
  // as soon as the button works (a video is watched to its end).
  bool CloseAdvertisement(std::string& error);
  // The closing screen after the last level in order, when Next brought it.
  bool PlayOnFromTheEnding(std::string& error);
  Vec2 CentreOf(const GameObject& object) const;

  GameSession& session_;
};

}  // namespace ts
