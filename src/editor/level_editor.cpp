/*
 * Runs the editor screen: turns buttons, slider events and the pointer into edits of one made
 * level and redraws a preview of it. Changes go through edits_ and are followed by Refresh, which
 * shows the level at time_ and rebuilds the key marks; a drag moves only the preview or a mark
 * until its release commits it as one edit. Show prepares the shapes, the preview and the shelf
 * before it refreshes and takes the camera. Try saves the level, writes it in the game's form,
 * hides the editor and starts play; the listeners set in Start, or a failed check, bring the
 * editor back.
 */
#include "editor/level_editor.h"

#include <algorithm>
#include <cmath>

#include "control/player_controller.h"
#include "editor/clue_editing.h"
#include "editor/editor_view.h"
#include "editor/kit_picture.h"
#include "editor/level_writer.h"
#include "editor/made_level_palette.h"
#include "editor/made_level_source.h"
#include "editor/made_levels_folder.h"
#include "editor/made_levels_list.h"
#include "editor/paste_made_level.h"
#include "editor/share_made_level.h"
#include "editor/try_check.h"
#include "editor/try_made_level.h"
#include "level/build_level.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "locale/localized_text.h"
#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "profile/save_file_system.h"
#include "profile/save_service.h"

namespace ts {
namespace {

constexpr float kTurnStep = 45.0f;      // degrees a TURN turns
constexpr float kSizeStep = 1.25f;      // BIGGER and SMALLER
constexpr float kDragThreshold = 8.0f;  // pixels before a press becomes a drag
constexpr double kKeyReach = 0.04;      // of the track: how near a press must be to a mark
// Much wider than the 0.001 s within which LevelEdits takes two keys for one, because the slider
// only has to stand near a key for RemoveKey to find it.
constexpr double kAtKey = 0.05;         // seconds: the slider stands on a key
constexpr float kPi = 3.14159265f;

// Looks at direct children only and stops at the first with that name. The result can be null, so
// callers test it.
Text* TextIn(GameObject& entry, std::string_view name) {
  const Transform& transform = entry.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    GameObject& child = transform.GetChild(i).gameObject();
    if (child.name() == name) return child.GetComponent<Text>();
  }
  return nullptr;
}

}  // namespace

void RegisterEditorComponents(ComponentRegistry& registry) {
  registry.Register<LevelEditor>();
  registry.Register<MadeLevelsList>();
  registry.Register<MadeLevelSource>();
  registry.Register<ShareMadeLevel>();
  registry.Register<PasteMadeLevel>();
  registry.Register<ClueEditing>();
  registry.Register<EditorView>();
}

void LevelEditor::Start() {
  // Shown from the scene's start, it fills itself as MAKE A LEVEL would.
  if (!shown_) Show();
  // Completing a try brings the player back here once the result's Next has
  // built their own level again.
  GameManager* game = engine().FindObjectOfType<GameManager>();
  if (game == nullptr) return;
  // The listeners hold Refs rather than plain pointers, since an event may come after the editor
  // or the game is gone; each looks its object up again and does nothing without it.
  const Ref<LevelEditor> self(this);
  const Ref<GameManager> gameRef(game);
  game->events.levelCompleted.Listen("LevelEditor", [self, gameRef] {
    LevelEditor* editor = self.get();
    GameManager* manager = gameRef.get();
    if (editor == nullptr || manager == nullptr || !IsTrying(*manager)) return;
    // The result stays; its Next then builds the player's level.
    manager->gameObject().GetComponent<BuildLevel>()->madeLevel.reset();
    editor->backAfterTry_ = true;
  });
  game->events.levelReady.Listen("LevelEditor", [self] {
    LevelEditor* editor = self.get();
    if (editor == nullptr) return;
    if (editor->backAfterTry_) {
      // Cleared before Show, so a levelReady raised while Show runs cannot open the editor a
      // second time.
      editor->backAfterTry_ = false;
      editor->Show();
    } else if (editor->gameObject().activeInHierarchy()) {
      // A level built while the editor shows (the game's first) keeps off its camera.
      editor->TakeCamera();
    }
  });
}

// Fills only what is still empty, so Show and Try can both call it. The shapes come before the
// preview, which is built on them, and an empty levelId_ means that no level has been opened yet.
void LevelEditor::EnsureReady() {
  if (!shapes_) shapes_ = std::make_shared<KitShapeCache>(engine().resources());
  if (!preview_) preview_ = std::make_shared<EditorPreview>(engine(), *shapes_);
  if (kits_.empty()) kits_ = KitShelf(engine().resources());
  if (levelId_.empty()) {
    // The first time: the level made last goes on, else a new one starts.
    PosixSaveFileSystem files;
    MadeLevelsFolder folder(SaveService::Of(engine()).directory(), files);
    std::vector<MadeLevelEntry> kept = folder.List();
    // Entries without a level must go first, because the level of the last one is dereferenced
    // below.
    std::erase_if(kept, [](const MadeLevelEntry& entry) { return !entry.level; });
    if (kept.empty()) {
      levelId_ = folder.FreshId();
    } else {
      levelId_ = kept.back().id;
      edits_.Reset(std::move(*kept.back().level));
    }
  }
}

void LevelEditor::Show() {
  GameManager* game = engine().FindObjectOfType<GameManager>();
  if (game != nullptr) EndTry(*game);
  if (menu) menu->SetActive(false);
  if (stage) stage->SetActive(false);
  if (console) console->SetActive(false);
  // Set before SetActive, so a Start that follows finds the screen already shown and does not run
  // Show again.
  shown_ = true;
  gameObject().SetActive(true);
  EnsureReady();
  ShowShelf();
  Refresh();
  // Comes after Refresh, since it asks the preview for the root of the level shown.
  TakeCamera();
}

void LevelEditor::TakeCamera() {
  // The made level's camera; the input the editor's, not the player's.
  if (auto* controller = engine().FindObjectOfType<PlayerController>()) {
    if (GameObject* shown = preview_ ? preview_->root() : nullptr) {
      if (auto* manager = shown->GetComponent<LevelManager>()) manager->SetLevel(*controller);
    }
    // Stays after SetLevel: Hide uses that same call to give the player the input back, so
    // clearing the flag earlier could be undone by it.
    controller->isControl = false;
  }
}

// Leaves edits_, chosen_ and time_ as they are, so the next Show goes on with the same level at
// the same moment. Playing and dragging stop here, or they would resume when the screen opens
// again.
void LevelEditor::Hide() {
  playing_ = false;
  drag_.reset();
  if (preview_) preview_->Clear();
  if (levelsPanel) levelsPanel->SetActive(false);
  gameObject().SetActive(false);
  if (stage) stage->SetActive(true);
  if (console) console->SetActive(true);
  // The player's level takes the camera and the input back.
  GameManager* game = engine().FindObjectOfType<GameManager>();
  auto* controller = engine().FindObjectOfType<PlayerController>();
  if (game != nullptr && controller != nullptr && game->currentLevel) {
    game->currentLevel->SetLevel(*controller);
  }
}

// Starts from a clean state: the old choice names an object of the former level, and the old
// moment may lie past the end of a shorter one. A hidden editor is not redrawn, because Show
// refreshes anyway.
void LevelEditor::Open(const std::string& levelId, MadeLevel level) {
  levelId_ = levelId;
  edits_.Reset(std::move(level));
  chosen_.clear();
  time_ = 0.0;
  if (timeSlider) timeSlider->SetValue(0.0f);
  if (gameObject().activeInHierarchy()) Refresh();
}

void LevelEditor::Refresh() {
  if (!preview_) return;
  // An undo can take the chosen object away; dropping its id keeps the buttons from working on
  // something that is no longer in the level.
  if (!chosen_.empty() && edits_.level().Find(chosen_) == nullptr) chosen_.clear();
  Transform* parent = nullptr;
  // One holder serves every refresh: it is looked up by name and created only when it is not
  // found.
  GameObject* holder = engine().Find("EditorStage");
  if (holder == nullptr) holder = &engine().CreateGameObject("EditorStage");
  parent = &holder->transform();
  // A level that cannot be shown is only logged, so the marks and the play label below are still
  // brought up to date.
  try {
    preview_->Show(edits_.level(), *parent, time_);
  } catch (const std::exception& error) {
    engine().log().Error(std::string("the level being made cannot be shown: ") + error.what());
  }
  ShowMarks();
  if (playLabel) {
    ShowText(*playLabel, playing_ ? "editor.pause" : "editor.play", {},
             playing_ ? "PAUSE" : "PLAY");
  }
}

void LevelEditor::ShowShelf() {
  // Rounds up to whole pages, with one page even for an empty shelf: 17 kits give (17 + 7) / 8 =
  // 3, and 8 kits give 15 / 8 = 1.
  const int pages = std::max(1, (static_cast<int>(kits_.size()) + kShelfPage - 1) / kShelfPage);
  shelfPage_ = std::clamp(shelfPage_, 0, pages - 1);
  for (std::size_t i = 0; i < shelfTiles.size(); ++i) {
    GameObject* tile = shelfTiles[i].get();
    if (tile == nullptr) continue;
    // Index into the whole shelf: on page 2, tile 0 is kit 16. With 17 kits the other seven tiles
    // of that page are switched off.
    const std::size_t kit = static_cast<std::size_t>(shelfPage_ * kShelfPage) + i;
    tile->SetActive(kit < kits_.size());
    if (kit >= kits_.size()) continue;
    if (Text* name = TextIn(*tile, "Name")) name->text = kits_[kit].name;
    if (auto* image = tile->GetComponent<Image>()) {
      image->sprite = ImageRef{KitPicture(kits_[kit].name)};
      // The kit in hand is tinted.
      image->color = kits_[kit].name == chosenKit_ ? Vec4(1.0f, 0.7f, 0.3f, 1.0f) : Vec4(1.0f);
    }
  }
}

// Builds the marks anew, one per key and in key order, so marks_[k] belongs to keys[k].
// OnKeyDragged depends on that match, so the marks must be rebuilt whenever keys are added,
// removed or moved.
void LevelEditor::ShowMarks() {
  for (const Ref<GameObject>& mark : marks_) {
    if (mark) engine().Destroy(*mark);
  }
  marks_.clear();
  const PlacedKit* object = edits_.level().Find(chosen_);
  if (object == nullptr || !keyMark || !keyTrack) return;
  for (const TimelineMark& key : object->keys) {
    GameObject& mark = engine().Instantiate(*keyMark, &keyTrack->transform());
    auto& rect = *mark.GetComponent<RectTransform>();
    // The key's share of the timeline: a key at 2 s of 8 s gives 0.25. Both anchors take it as x,
    // which pins the mark there at any width of the track.
    const float at = static_cast<float>(key.time / edits_.level().duration);
    rect.anchorMin = Vec2(at, 0.0f);
    rect.anchorMax = Vec2(at, 1.0f);
    mark.SetActive(true);
    marks_.emplace_back(&mark);
  }
}

void LevelEditor::Say(const std::string& key, std::vector<std::string> arguments,
                      std::string english) {
  if (status) ShowText(*status, key, std::move(arguments), std::move(english));
}

void LevelEditor::ShowFaults(std::vector<FaultNotice> faults) {
  faults_ = std::move(faults);
  // Show comes before Say, so the message is set once the editor is back. Only the first fault is
  // said; the whole list stays in faults_.
  Show();  // ends the try: the player's level is built again
  if (!faults_.empty())
    Say(faults_.front().key, faults_.front().arguments, faults_.front().english);
}

void LevelEditor::Undo() {
  if (edits_.Undo()) Refresh();
}

void LevelEditor::Redo() {
  if (edits_.Redo()) Refresh();
}

void LevelEditor::MarkTarget() {
  if (chosen_.empty()) return;
  // Works as a switch: MarkTarget refuses an object that is already a target, and that refusal
  // leads to the unmarking.
  if (!edits_.MarkTarget(chosen_)) edits_.UnmarkTarget(chosen_);
  Refresh();
}

void LevelEditor::TurnChosen() {
  const PlacedKit* object = edits_.level().Find(chosen_);
  if (object == nullptr) return;
  // Starts from the pose at this moment, not from the object's first one. TurnTo wraps the sum, so
  // 340 + 45 is stored as 25 degrees.
  edits_.TurnTo(chosen_, time_, object->PoseAt(time_).turn + kTurnStep);
  Refresh();
}

void LevelEditor::Bigger() {
  const PlacedKit* object = edits_.level().Find(chosen_);
  if (object == nullptr) return;
  // Steps multiply, so Smaller takes back one Bigger: 2 becomes 2.5 and then 2 again. At the limit
  // that no longer holds: 45 grows to 50 instead of 56.25, and shrinks to 40.
  edits_.ScaleTo(chosen_, time_, object->PoseAt(time_).scale * kSizeStep);
  Refresh();
}

void LevelEditor::Smaller() {
  const PlacedKit* object = edits_.level().Find(chosen_);
  if (object == nullptr) return;
  edits_.ScaleTo(chosen_, time_, object->PoseAt(time_).scale / kSizeStep);
  Refresh();
}

void LevelEditor::RemoveChosen() {
  if (chosen_.empty()) return;
  edits_.Remove(chosen_);
  chosen_.clear();
  Refresh();
}

void LevelEditor::RemoveKey() {
  const PlacedKit* object = edits_.level().Find(chosen_);
  if (object == nullptr) return;
  for (std::size_t k = 0; k < object->keys.size(); ++k) {
    // Takes the first key in reach and returns at once. The loop must not go on after the edit,
    // because a successful one replaces the level that object points into.
    if (std::abs(object->keys[k].time - time_) < kAtKey) {
      edits_.RemoveKey(chosen_, k);
      Refresh();
      return;
    }
  }
}

void LevelEditor::Paint(std::int32_t color) {
  if (chosen_.empty()) return;
  // The colour is an index into the palette; LevelEdits refuses one outside it, and the refresh
  // then shows the level unchanged.
  edits_.Paint(chosen_, time_, color);
  Refresh();
}

void LevelEditor::ChooseKit(std::int32_t tile) {
  const std::size_t kit = static_cast<std::size_t>(shelfPage_ * kShelfPage + tile);
  // A negative tile turns into a huge or wrong index above, so it is refused here before the index
  // is used. The last page may also have tiles without a kit.
  if (tile < 0 || kit >= kits_.size()) return;
  chosenKit_ = chosenKit_ == kits_[kit].name ? std::string() : kits_[kit].name;
  ShowShelf();
}

void LevelEditor::NextShelfPage() {
  ++shelfPage_;
  const int pages = std::max(1, (static_cast<int>(kits_.size()) + kShelfPage - 1) / kShelfPage);
  if (shelfPage_ >= pages) shelfPage_ = 0;
  ShowShelf();
}

void LevelEditor::PreviousShelfPage() {
  const int pages = std::max(1, (static_cast<int>(kits_.size()) + kShelfPage - 1) / kShelfPage);
  // Wraps round as NextShelfPage does: from page 0 of 3 it goes to page 2.
  shelfPage_ = shelfPage_ <= 0 ? pages - 1 : shelfPage_ - 1;
  ShowShelf();
}

void LevelEditor::PlayOrPause() {
  playing_ = !playing_;
  // Play at the end starts over. When Update calls this at the end, playing_ has just turned
  // false, so the time stays at the end instead of jumping to 0.
  if (playing_ && time_ >= edits_.level().duration) time_ = 0.0;
  if (playLabel) {
    ShowText(*playLabel, playing_ ? "editor.pause" : "editor.play", {},
             playing_ ? "PAUSE" : "PLAY");
  }
}

void LevelEditor::OnTimeChanged(float value) {
  // The slider gives a share from 0 to 1, time_ is in seconds: 0.25 of an 8 s level is 2 s. This
  // moves only the moment shown and edits nothing, but later edits land at it.
  time_ = std::clamp(static_cast<double>(value), 0.0, 1.0) * edits_.level().duration;
  if (preview_) preview_->ShowMoment(edits_.level(), time_);
}

void LevelEditor::OnKeyPressed(float) {
  // Slider events pass the value before the press moves it: read where the press is.
  draggedKey_.reset();
  const PlacedKit* object = edits_.level().Find(chosen_);
  if (object == nullptr || !keyTrack) return;
  const double at = keyTrack->ValueAt(engine().input().mousePosition());
  // Starting at the reach leaves draggedKey_ empty when no key is near enough. On a 10 s level the
  // reach is 0.4 s to either side; of two keys equally near, the later one wins.
  double nearest = kKeyReach;
  for (std::size_t k = 0; k < object->keys.size(); ++k) {
    const double distance = std::abs(object->keys[k].time / edits_.level().duration - at);
    if (distance <= nearest) {
      nearest = distance;
      draggedKey_ = k;
    }
  }
}

// Moves only the mark, not the key, so a whole drag makes a single undo step when it is released.
// The index is checked because the marks may have been rebuilt since the press.
void LevelEditor::OnKeyDragged(float value) {
  if (!draggedKey_ || *draggedKey_ >= marks_.size() || !marks_[*draggedKey_]) return;
  auto& rect = *marks_[*draggedKey_]->GetComponent<RectTransform>();
  rect.anchorMin.x = rect.anchorMax.x = std::clamp(value, 0.0f, 1.0f);
}

void LevelEditor::OnKeyReleased(float value) {
  if (!draggedKey_) return;
  const std::size_t key = *draggedKey_;
  draggedKey_.reset();
  edits_.MoveKey(chosen_, key,
                 std::clamp(static_cast<double>(value), 0.0, 1.0) * edits_.level().duration);
  // Needed even when MoveKey refuses, as it does when another key holds that moment: rebuilding
  // the marks puts the dragged one back in its place.
  Refresh();
}

void LevelEditor::ShowLevels() {
  if (!levelsPanel) return;
  // The list's own Show is preferred; without that component the panel is merely switched on.
  // Either way ReadPointer leaves the scene alone while the panel is active.
  if (auto* list = levelsPanel->GetComponent<MadeLevelsList>()) {
    list->Show();
  } else {
    levelsPanel->SetActive(true);
  }
}

void LevelEditor::Keep() {
  PosixSaveFileSystem files;
  MadeLevelsFolder folder(SaveService::Of(engine()).directory(), files);
  folder.Write(levelId_, edits_.level());
}

void LevelEditor::Try() {
  EnsureReady();
  faults_ = FaultsOfLevel(edits_.level());
  try {
    // Saved before the faults are looked at, so an unfinished level is kept as well. A failed save
    // is logged and does not stop the try.
    Keep();
  } catch (const MadeLevelError& error) {
    engine().log().Error(error.what());
  }
  if (!faults_.empty()) {
    Say(faults_.front().key, faults_.front().arguments, faults_.front().english);
    return;
  }
  GameManager* game = engine().FindObjectOfType<GameManager>();
  if (game == nullptr) return;
  try {
    // Written while the editor is still open: if this throws, Hide has not run and the player
    // stays in the editor.
    const nlohmann::json level = WriteGameLevel(
        edits_.level(),
        [this](std::string_view kit) -> const KitShape& { return shapes_->Of(kit); },
        GameLevelOptions{"MadeLevel", [](std::string_view kit) { return KitPicture(kit); }});
    Say("editor.ready", {}, "Ready to play!");
    Hide();
    TryMadeLevel(*game, level);
    // Checked on the built level before it is the player's: a fault brings
    // the editor back with it.
    const Ref<LevelEditor> self(this);
    // Runs on the game, not on the editor that Hide has just switched off. An empty list of faults
    // would also bring the editor back, only without a message.
    game->StartRoutine(CheckTriedLevel(Ref<GameManager>(game), edits_.level(),
                                       [self](std::vector<FaultNotice> faults) {
                                         if (LevelEditor* editor = self.get())
                                           editor->ShowFaults(std::move(faults));
                                       }));
  } catch (const std::exception& error) {
    engine().log().Error(std::string("the made level cannot be tried: ") + error.what());
  }
}

void LevelEditor::Update() {
  if (playing_) {
    const double duration = edits_.level().duration;
    time_ = std::min(duration, time_ + engine().time().deltaTime());
    // Pauses at the end through the same method as the button, so the label changes too. The
    // slider and the preview are still set below, to the exact end.
    if (time_ >= duration) PlayOrPause();
    if (timeSlider) timeSlider->SetValue(static_cast<float>(time_ / duration));
    if (preview_) preview_->ShowMoment(edits_.level(), time_);
  }
  ReadPointer();
}

// Handles one frame of pointer input, two fingers first and then press, hold and release. During a
// gesture only drag_ and the preview change; the level is edited on release, so a gesture is one
// undo step.
void LevelEditor::ReadPointer() {
  if (!preview_ || (levelsPanel && levelsPanel->activeSelf())) return;
  Input& input = engine().input();
  const Vec2 pointer = input.mousePosition();
  const bool sceneMay = EventSystem::Of(engine()).SceneMayUsePointer();

  // Two fingers on a chosen object: turn and size it, frame by frame by how
  // far they moved apart and round each other.
  if (input.touchCount() >= 2 && drag_) {
    const PlacedKit* object = edits_.level().Find(drag_->id);
    if (object == nullptr) {
      drag_.reset();
      return;
    }
    const Vec2 a = input.GetTouch(0).position;
    const Vec2 b = input.GetTouch(1).position;
    // At least 1 pixel, so the next frame can divide by it; a stored spread of 0 then only means
    // that no two-finger frame has come yet.
    const float spread = std::max(glm::length(b - a), 1.0f);
    const float angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0f / kPi;
    if (drag_->spread <= 0.0f) {  // the second finger just came down
      drag_->pose = object->PoseAt(time_);
    } else {
      // Works from the last frame, not from the start of the gesture: fingers going from 200 to
      // 220 pixels apart take a scale of 2 to 2.2.
      drag_->pose.scale = std::clamp(drag_->pose.scale * spread / drag_->spread, 0.05f, 50.0f);
      // A jump of the angle from 179 to -179 does no harm: it adds 358 degrees, which faces the
      // same way as taking off 2.
      drag_->pose.turn = std::fmod(drag_->pose.turn - (angle - drag_->angle), 360.0f);
      drag_->moved = true;
    }
    drag_->spread = spread;
    drag_->angle = angle;
    drag_->twoFingers = true;  // the finger left after the other lifts does not drag it
    preview_->MoveObject(drag_->id, drag_->pose);
    // Makes the lifting of the fingers count as a release below, which is what commits the turn
    // and size.
    pointerWasDown_ = true;
    return;
  }

  const bool down = input.GetMouseButton(0);
  const bool pressed = down && !pointerWasDown_;
  const bool released = !down && pointerWasDown_;
  pointerWasDown_ = down;

  if (pressed && sceneMay) {
    // A kit in hand goes down where the tap is, on what the tap meets; an
    // empty hand chooses what it meets.
    if (!chosenKit_.empty()) {
      if (const std::optional<Vec3> spot = preview_->StandingPointAt(pointer)) {
        KitPose pose;
        pose.position = *spot;
        pose.turn = 180.0f;  // facing the camera
        pose.scale = 2.0f;
        // The kit stays in hand, so the next tap puts down another. No drag starts here; moving
        // the new object takes a press with an empty hand.
        chosen_ = edits_.Place(chosenKit_, pose);
        Refresh();
      }
    } else if (const std::optional<std::string> hit = preview_->ObjectAt(pointer)) {
      chosen_ = *hit;
      drag_ = Drag{*hit, pointer, edits_.level().Find(*hit)->PoseAt(time_)};
      ShowMarks();
    } else {
      chosen_.clear();
      ShowMarks();
    }
    return;
  }
  if (down && drag_ && sceneMay && input.touchCount() < 2 && !drag_->twoFingers) {
    // Small shakes of a tap do not move the object. Once it has moved the threshold no longer
    // counts, so it can be brought back close to where it started.
    if (glm::length(pointer - drag_->start) > kDragThreshold || drag_->moved) {
      if (const std::optional<Vec3> spot = preview_->StandingPointAt(pointer, drag_->id)) {
        drag_->moved = true;
        drag_->pose.position = *spot;
        preview_->MoveObject(drag_->id, drag_->pose);
      }
    }
    return;
  }
  if (released && drag_) {
    const Drag done = *drag_;
    drag_.reset();
    if (done.moved) {
      // Copies only what a gesture can change. Colour and visibility stay as ChangePose finds them
      // at this moment.
      edits_.ChangePose(done.id, time_, [&](KitPose& pose) {
        pose.position = done.pose.position;
        pose.turn = done.pose.turn;
        pose.scale = done.pose.scale;
      });
      Refresh();
    }
  }
}

}  // namespace ts
