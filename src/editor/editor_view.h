// EditorView: looking round the level being made. One finger (or the left
// button) pressed on empty ground with an empty hand drags the view; two
// fingers put down on empty ground, or the wheel over the scene, pinch it
// closer or further. A press on an object (or with a kit in hand) is the
// editor's, as are two fingers on an object, which turn and size it.
//
// The view is the player's camera, moved within the zoom and pan range play
// allows it (PlayerController::ApplyZoom); the level's own camera is not
// changed, and the next level shown, tried or edited starts from it again.
#pragma once

#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace ts {

class LevelEditor;
class PlayerController;

class EditorView final : public Component {
 public:
  static constexpr std::string_view kTypeName = "EditorView";

  Ref<LevelEditor> editor;

  void Update() override;

  static void Reflect(TypeBuilder<EditorView>& type) { type.Field("editor", &EditorView::editor); }

 private:
  enum class Gesture { kNone, kPan, kPinch, kOthers };

  void Pan(PlayerController& controller, Vec2 pointer);

  Ref<PlayerController> controller_;
  Gesture gesture_ = Gesture::kNone;
  Vec2 last_{0.0f};        // the pointer at the last frame of a pan
  float pinchSpread_ = 0;  // the fingers' distance when the pinch began
  float pinchView_ = 0;    // and the view then
};

}  // namespace ts
