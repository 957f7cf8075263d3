#include "editor/level_editor.h"

#include <cmath>

#include "editor/level_writer.h"
#include "editor/made_levels_folder.h"
#include "editor/try_made_level.h"
#include "level/build_level.h"
#include "level/game_manager.h"
#include "locale/localized_text.h"
#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "profile/save_file_system.h"
#include "profile/save_service.h"

namespace ts {
namespace {

// The grid the shelf's kits are placed on, in metres.
constexpr float kSpotSpacing = 2.5f;
constexpr int kSpotsPerRow = 7;

Vec3 SpotOf(std::size_t index) {
  const int column = static_cast<int>(index) % kSpotsPerRow - kSpotsPerRow / 2;
  const int row = static_cast<int>(index) / kSpotsPerRow;
  // Rows go back from the front edge, alternating sides, so the first kits stand in the middle.
  const float depth = (row % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>((row + 1) / 2);
  return Vec3(static_cast<float>(column) * kSpotSpacing, 0.0f, depth * kSpotSpacing);
}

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
}

void LevelEditor::Start() {
  // Completing a try brings the player back here once the result's Next has
  // built their own level again.
  GameManager* game = engine().FindObjectOfType<GameManager>();
  if (game == nullptr) return;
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
    if (editor == nullptr || !editor->backAfterTry_) return;
    editor->backAfterTry_ = false;
    editor->Show();
  });
}

void LevelEditor::Show() {
  if (GameManager* game = engine().FindObjectOfType<GameManager>()) EndTry(*game);
  if (menu) menu->SetActive(false);
  gameObject().SetActive(true);
  MakeShelf();
  if (levelId_.empty()) {
    PosixSaveFileSystem files;
    levelId_ = MadeLevelsFolder(SaveService::Of(engine()).directory(), files).FreshId();
  }
}

void LevelEditor::Hide() {
  gameObject().SetActive(false);
}

void LevelEditor::Undo() {
  edits_.Undo();
}
void LevelEditor::Redo() {
  edits_.Redo();
}

void LevelEditor::Place(const std::string& kit) {
  const std::size_t spot = edits_.level().objects.size();
  KitPose pose;
  pose.position = SpotOf(spot);
  pose.turn = 180.0f;  // facing the camera
  pose.scale = 2.0f;
  edits_.Place(kit, pose);
}

void LevelEditor::MarkTarget() {
  const std::vector<PlacedKit>& objects = edits_.level().objects;
  if (objects.empty()) return;
  const std::string& id = objects.back().id;
  if (!edits_.MarkTarget(id)) edits_.UnmarkTarget(id);
}

void LevelEditor::Say(const std::string& key, std::vector<std::string> arguments,
                      std::string english) {
  if (status) ShowText(*status, key, std::move(arguments), std::move(english));
}

void LevelEditor::Keep() {
  PosixSaveFileSystem files;
  MadeLevelsFolder folder(SaveService::Of(engine()).directory(), files);
  folder.Write(levelId_, edits_.level());
}

void LevelEditor::Try() {
  faults_ = FaultsOfLevel(edits_.level());
  try {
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
  if (!shapes_) shapes_ = std::make_shared<KitShapeCache>(engine().resources());
  try {
    const nlohmann::json level = WriteGameLevel(
        edits_.level(),
        [this](std::string_view kit) -> const KitShape& { return shapes_->Of(kit); },
        GameLevelOptions{"MadeLevel", {}});
    Say("editor.ready", {}, "Ready to play!");
    Hide();
    TryMadeLevel(*game, level);
  } catch (const std::exception& error) {
    engine().log().Error(std::string("the made level cannot be tried: ") + error.what());
  }
}

void LevelEditor::MakeShelf() {
  if (!tile || !shelf || !entries_.empty()) return;
  kits_ = KitShelf(engine().resources());
  const int perRow = std::max(1, columns);
  for (std::size_t i = 0; i < kits_.size(); ++i) {
    GameObject& entry = engine().Instantiate(*tile, &shelf->transform());
    entry.SetName("Kit" + kits_[i].name);
    auto& rect = *entry.GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f, 1.0f);
    rect.sizeDelta = tileSize;
    const auto column = static_cast<float>(static_cast<int>(i) % perRow);
    const auto row = static_cast<float>(static_cast<int>(i) / perRow);
    rect.anchoredPosition =
        Vec2(column * (tileSize.x + spacing.x), -row * (tileSize.y + spacing.y));
    if (Text* name = TextIn(entry, "Name")) name->text = kits_[i].name;
    if (auto* button = entry.GetComponent<Button>()) {
      const Ref<LevelEditor> self(this);
      const std::string kit = kits_[i].name;
      button->onClick.AddListener([self, kit](float) {
        if (LevelEditor* editor = self.get()) editor->Place(kit);
      });
    }
    entry.SetActive(true);
    entries_.emplace_back(&entry);
  }
}

}  // namespace ts
