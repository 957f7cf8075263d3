// LevelTitle: the number and name of the level being played, in the language
// the player reads ("7. Campsite Night" / "第 7 关 · 营地之夜"), over the step
// counter. It follows each new level, a replay from the levels screen and a
// language switch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"

namespace ts {

class GameManager;
class LevelManager;

class LevelTitle final : public Component {
 public:
  static constexpr std::string_view kTypeName = "LevelTitle";

  Ref<GameManager> game;
  Ref<Text> label;

  void LateUpdate() override;

  // The line for the level named `name`; empty when nothing is played.
  std::string Line() const;

  static void Reflect(TypeBuilder<LevelTitle>& type) {
    type.Field("game", &LevelTitle::game).Field("label", &LevelTitle::label);
  }

 private:
  Ref<LevelManager> shownLevel_;
  std::uint32_t shownLanguage_ = 0;
  bool shown_ = false;
};

}  // namespace ts
