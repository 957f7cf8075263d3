// LevelEditor: the editor screen, opened by MAKE A LEVEL on the settings
// screen. The made level stands in the middle of the screen, in place of the
// player's level (which comes back when the editor closes); the bands above
// and below hold the controls:
//   top:    UNDO, REDO, MY LEVELS, TRY IT, and DONE in the corner
//   bottom: the time slider with PLAY and REMOVE KEY, the key marks of the
//           chosen object above it (drag one to move that key), the chosen
//           object's TARGET, TURN, BIGGER, SMALLER and REMOVE, the palette,
//           and the kit shelf, a page of kits at a time
// With a kit chosen on the shelf (tap its tile again to put it back), a tap
// on the scene puts one there, on the ground or on top of the object the tap
// meets. With an empty hand a press on an object chooses it and dragging
// moves it (onto the ground or onto another object); two fingers turn and
// size it. Every change is
// made at the slider's moment (level_edits.h): away from the start it keys
// the object there.
//
// TRY IT checks the level (made_level_faults.h): a fault is said in plain
// words under the controls; a level without one is kept in the data folder
// and played as any level is (try_made_level.h); its completion brings the
// player back here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_preview.h"
#include "editor/kit_shape.h"
#include "editor/level_edits.h"
#include "editor/made_level_faults.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace ts {

class ComponentRegistry;

class LevelEditor final : public Component {
 public:
  static constexpr std::string_view kTypeName = "LevelEditor";
  static constexpr int kShelfPage = 8;

  Ref<GameObject> menu;                     // the screen this one opens from, closed when it opens
  Ref<GameObject> stage;                    // the player's level, hidden while the editor shows
  Ref<GameObject> console;                  // the play interface, hidden too
  std::vector<Ref<GameObject>> shelfTiles;  // kShelfPage entries, each with a Text "Name"
  Ref<Text> status;
  Ref<Slider> timeSlider;
  Ref<Slider> keyTrack;     // the strip above it where the chosen object's keys show
  Ref<GameObject> keyMark;  // one mark, kept inactive, copied per key
  Ref<Text> playLabel;
  Ref<GameObject> levelsPanel;  // MY LEVELS (made_levels_list.h)

  void Show();
  void Hide();
  void Undo();
  void Redo();
  void Try();
  // The chosen object a target (the next in the order), or not one any more.
  void MarkTarget();
  void TurnChosen();
  void Bigger();
  void Smaller();
  void RemoveChosen();
  void RemoveKey();
  void Paint(std::int32_t color);
  void ChooseKit(std::int32_t tile);
  void NextShelfPage();
  void PreviousShelfPage();
  void PlayOrPause();
  void OnTimeChanged(float value);
  void OnKeyPressed(float value);
  void OnKeyDragged(float value);
  void OnKeyReleased(float value);
  void ShowLevels();

  // Back from a try that failed its check, saying the first fault.
  void ShowFaults(std::vector<FaultNotice> faults);
  // A level to edit: a new one, or one of the data folder.
  void Open(const std::string& levelId, MadeLevel level);

  LevelEdits& edits() { return edits_; }
  const std::string& levelId() const { return levelId_; }
  const std::string& chosen() const { return chosen_; }
  const std::string& chosenKit() const { return chosenKit_; }
  double time() const { return time_; }
  const std::vector<FaultNotice>& faults() const { return faults_; }
  const EditorPreview* preview() const { return preview_.get(); }

  void Start() override;
  void Update() override;

  static void Reflect(TypeBuilder<LevelEditor>& type) {
    type.Field("menu", &LevelEditor::menu)
        .Field("stage", &LevelEditor::stage)
        .Field("console", &LevelEditor::console)
        .Field("shelfTiles", &LevelEditor::shelfTiles)
        .Field("status", &LevelEditor::status)
        .Field("timeSlider", &LevelEditor::timeSlider)
        .Field("keyTrack", &LevelEditor::keyTrack)
        .Field("keyMark", &LevelEditor::keyMark)
        .Field("playLabel", &LevelEditor::playLabel)
        .Field("levelsPanel", &LevelEditor::levelsPanel)
        .Operation("Show", &LevelEditor::Show)
        .Operation("Hide", &LevelEditor::Hide)
        .Operation("Undo", &LevelEditor::Undo)
        .Operation("Redo", &LevelEditor::Redo)
        .Operation("Try", &LevelEditor::Try)
        .Operation("MarkTarget", &LevelEditor::MarkTarget)
        .Operation("TurnChosen", &LevelEditor::TurnChosen)
        .Operation("Bigger", &LevelEditor::Bigger)
        .Operation("Smaller", &LevelEditor::Smaller)
        .Operation("RemoveChosen", &LevelEditor::RemoveChosen)
        .Operation("RemoveKey", &LevelEditor::RemoveKey)
        .Operation("Paint", &LevelEditor::Paint)
        .Operation("ChooseKit", &LevelEditor::ChooseKit)
        .Operation("NextShelfPage", &LevelEditor::NextShelfPage)
        .Operation("PreviousShelfPage", &LevelEditor::PreviousShelfPage)
        .Operation("PlayOrPause", &LevelEditor::PlayOrPause)
        .Operation("OnTimeChanged", &LevelEditor::OnTimeChanged)
        .Operation("OnKeyPressed", &LevelEditor::OnKeyPressed)
        .Operation("OnKeyDragged", &LevelEditor::OnKeyDragged)
        .Operation("OnKeyReleased", &LevelEditor::OnKeyReleased)
        .Operation("ShowLevels", &LevelEditor::ShowLevels);
  }

 private:
  void Refresh();  // the preview, the marks and the labels after an edit
  void ShowShelf();
  void ShowMarks();
  void Say(const std::string& key, std::vector<std::string> arguments, std::string english);
  void Keep();
  void ReadPointer();
  void EnsureReady();
  void TakeCamera();

  std::shared_ptr<KitShapeCache> shapes_;
  std::shared_ptr<EditorPreview> preview_;
  std::vector<KitShape> kits_;
  std::vector<Ref<GameObject>> marks_;
  LevelEdits edits_;
  std::string levelId_;
  std::string chosen_;     // the object chosen on the scene
  std::string chosenKit_;  // the kit a tap on the scene puts down
  int shelfPage_ = 0;
  double time_ = 0.0;
  bool playing_ = false;
  std::vector<FaultNotice> faults_;
  bool backAfterTry_ = false;
  bool shown_ = false;  // Show has run at least once

  // A finger or the mouse on the scene.
  struct Drag {
    std::string id;
    Vec2 start{0.0f};
    KitPose pose;
    bool moved = false;
    // Two fingers: their distance and angle when the second came down.
    float spread = 0.0f;
    float angle = 0.0f;
    bool twoFingers = false;
  };
  std::optional<Drag> drag_;
  bool pointerWasDown_ = false;
  std::optional<std::size_t> draggedKey_;
};

void RegisterEditorComponents(ComponentRegistry& registry);

}  // namespace ts
