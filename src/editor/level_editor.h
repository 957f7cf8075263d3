// LevelEditor: the editor screen, opened by MAKE A LEVEL on the settings
// screen. It shows the kit shelf (every kit of the game, by category), and
// the buttons to undo, redo, mark the newest object as a target, try the
// level and close; a line under them says what the level must fix.
//
// A kit from the shelf stands on the ground of the made level, each one on
// the next free place of a grid round the middle. TRY IT checks the level
// (made_level_faults.h) and keeps it in the data folder's "levels"; a level
// without faults is then played as any level is (try_made_level.h), and
// completing it brings the player back to the editor.
//
// The scene gives one shelf entry (`tile`, kept inactive: an Image and a
// Button with a Text "Name" below it), copied once per kit inside `shelf`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/kit_shape.h"
#include "editor/level_edits.h"
#include "editor/made_level_faults.h"
#include "platform/component.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/rect_transform.h"

namespace ts {

class ComponentRegistry;
class Text;

class LevelEditor final : public Component {
 public:
  static constexpr std::string_view kTypeName = "LevelEditor";

  Ref<GameObject> tile;
  Ref<RectTransform> shelf;
  Ref<Text> status;
  Ref<GameObject> menu;  // the screen this one opens from, closed when it opens
  int columns = 4;
  Vec2 tileSize{200.0f, 110.0f};
  Vec2 spacing{12.0f, 12.0f};

  void Show();
  void Hide();
  void Undo();
  void Redo();
  // The newest object a target, or not one any more.
  void MarkTarget();
  void Try();
  // A kit from the shelf, placed on the next free spot.
  void Place(const std::string& kit);

  LevelEdits& edits() { return edits_; }
  const std::string& levelId() const { return levelId_; }
  // What TRY IT last found to fix (empty: nothing).
  const std::vector<FaultNotice>& faults() const { return faults_; }

  void Start() override;

  static void Reflect(TypeBuilder<LevelEditor>& type) {
    type.Field("tile", &LevelEditor::tile)
        .Field("shelf", &LevelEditor::shelf)
        .Field("status", &LevelEditor::status)
        .Field("menu", &LevelEditor::menu)
        .Field("columns", &LevelEditor::columns)
        .Field("tileSize", &LevelEditor::tileSize)
        .Field("spacing", &LevelEditor::spacing)
        .Operation("Show", &LevelEditor::Show)
        .Operation("Hide", &LevelEditor::Hide)
        .Operation("Undo", &LevelEditor::Undo)
        .Operation("Redo", &LevelEditor::Redo)
        .Operation("MarkTarget", &LevelEditor::MarkTarget)
        .Operation("Try", &LevelEditor::Try);
  }

 private:
  void MakeShelf();
  void Say(const std::string& key, std::vector<std::string> arguments, std::string english);
  void Keep();

  std::vector<Ref<GameObject>> entries_;
  std::vector<KitShape> kits_;
  std::shared_ptr<KitShapeCache> shapes_;  // read when first asked
  LevelEdits edits_;
  std::string levelId_;
  std::vector<FaultNotice> faults_;
  bool backAfterTry_ = false;
};

void RegisterEditorComponents(ComponentRegistry& registry);

}  // namespace ts
