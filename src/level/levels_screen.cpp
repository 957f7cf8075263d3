/*
 * Fills a grid with one tile per catalogue level and starts the level whose tile is tapped. Show
 * and a language switch both lead to Refresh, which has MakeEntries bring the number of tiles into
 * line and then writes texts, colours and button states from the profile. A tap comes back through
 * Play, which passes the level on to GameManager. One zero-based index serves as tile position,
 * catalogue position and level number throughout.
 */
#include "level/levels_screen.h"

#include <algorithm>

#include "level/build_level.h"
#include "level/game_manager.h"
#include "level/level_data.h"
#include "locale/localizer.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "profile/player_setting.h"

namespace ts {
namespace {

// Falls back both when there is no localizer and when it has no text for the key, so the screen
// has words either way.
std::string Said(const Localizer* localizer, std::string_view key, std::string fallback,
                 std::vector<std::string> arguments = {}) {
  if (localizer != nullptr) {
    if (std::optional<std::string> text = localizer->Text(key, arguments)) return *text;
  }
  return fallback;
}

// Looks at direct children only, and the first one with the name decides: if it carries no Text,
// the result is null.
Text* TextIn(GameObject& entry, std::string_view name) {
  const Transform& transform = entry.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    GameObject& child = transform.GetChild(i).gameObject();
    if (child.name() == name) return child.GetComponent<Text>();
  }
  return nullptr;
}

}  // namespace

// Reached is tested before completed, and `seconds` and `stars` count only for a completed level.
// With 2 stars the line ends in "★★☆".
std::string LevelsScreen::BestLine(bool reached, bool completed, std::int32_t seconds,
                                   std::uint8_t stars, std::string_view play,
                                   std::string_view locked) {
  if (!reached) return std::string(locked);
  if (!completed) return std::string(play);
  std::string line = GameManager::FormatRecord(static_cast<float>(seconds)) + "  ";
  for (std::uint8_t i = 0; i < 3; ++i) line += i < stars ? "★" : "☆";
  return line;
}

void LevelsScreen::Show() {
  gameObject().SetActive(true);
  Refresh();
}

void LevelsScreen::Hide() {
  gameObject().SetActive(false);
}

void LevelsScreen::LateUpdate() {
  // The language may be switched with the screen open: its words follow.
  const Localizer* localizer = FindLocalizer(engine());
  // The initial shownLanguage_ is the largest uint32 value, which stands for "nothing shown yet".
  // Refresh stores the version only once it has found the catalogue and the profile, so until then
  // it is tried again on each update.
  if (localizer != nullptr && localizer->version() != shownLanguage_) Refresh();
}

void LevelsScreen::Play(std::uint16_t level) {
  auto* game = engine().FindObjectOfType<GameManager>();
  auto* profile = engine().FindObjectOfType<PlayerSetting>();
  // Checked before anything is hidden, so a tap that cannot be played leaves the screen open.
  if (game == nullptr || profile == nullptr || !profile->HasReached(level)) return;
  Hide();
  if (menu) menu->SetActive(false);
  game->Replay(level);
}

void LevelsScreen::MakeEntries(std::size_t count) {
  // An unchanged count keeps the existing tiles; Refresh then only rewrites what they show.
  if (!tile || !grid || entries_.size() == count) return;
  for (const Ref<GameObject>& entry : entries_) {
    if (entry) engine().Destroy(*entry);
  }
  entries_.clear();
  // Taken from the tile itself, whose colour Refresh leaves alone: it recolours the copies only.
  if (auto* image = tile->GetComponent<Image>()) reachedColor_ = image->color;
  // At least one column, since the count is a divisor below.
  const int perRow = std::max(1, columns);
  for (std::size_t i = 0; i < count; ++i) {
    GameObject& entry = engine().Instantiate(*tile, &grid->transform());
    entry.SetName("Level" + std::to_string(i + 1));
    auto& rect = *entry.GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f, 1.0f);
    rect.sizeDelta = tileSize;
    const auto column = static_cast<float>(static_cast<int>(i) % perRow);
    const auto row = static_cast<float>(static_cast<int>(i) / perRow);
    // Anchored at the top left, so y grows negative downwards. With 3 columns, 270 by 128 tiles
    // and 14 by 12 spacing, index 4 is column 1, row 1, at (284, -140).
    rect.anchoredPosition =
        Vec2(column * (tileSize.x + spacing.x), -row * (tileSize.y + spacing.y));
    if (auto* button = entry.GetComponent<Button>()) {
      // The listener holds a Ref and looks the screen up again at each tap, instead of keeping a
      // bare `this`.
      const Ref<LevelsScreen> self(this);
      const auto level = static_cast<std::uint16_t>(i);
      button->onClick.AddListener([self, level](float) {
        if (LevelsScreen* screen = self.get()) screen->Play(level);
      });
    }
    entry.SetActive(true);
    entries_.emplace_back(&entry);
  }
}

void LevelsScreen::Refresh() {
  auto* builder = engine().FindObjectOfType<BuildLevel>();
  auto* profile = engine().FindObjectOfType<PlayerSetting>();
  if (builder == nullptr || profile == nullptr || !builder->levelData) return;
  const std::vector<Level>& levels = builder->levelData->levelList;
  // Level numbers are 16 bits wide: 65536 entries use 0 to 65535, and one more would wrap round to
  // 0.
  const std::size_t count = std::min<std::size_t>(levels.size(), 65536);
  MakeEntries(count);
  const Localizer* localizer = FindLocalizer(engine());
  if (localizer != nullptr) shownLanguage_ = localizer->version();
  const std::string play = Said(localizer, "levels.play", "PLAY");
  const std::string locked = Said(localizer, "levels.locked", "LOCKED");
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i]) continue;
    GameObject& entry = *entries_[i];
    const auto level = static_cast<std::uint16_t>(i);
    const bool reached = profile->HasReached(level);
    const LevelRecord& record = profile->RecordOf(level);
    const std::string& name = levels[i].name;
    const std::string title = Said(localizer, "level." + name, name);
    if (Text* text = TextIn(entry, "Name")) {
      text->text = Said(localizer, "levels.entry", std::to_string(i + 1) + ". " + title,
                        {std::to_string(i + 1), title});
    }
    if (Text* text = TextIn(entry, "Best")) {
      text->text = BestLine(reached, record.completed(), record.bestSeconds.value_or(0),
                            record.stars, play, locked);
    }
    // Set on every refresh, so a level reached since the last one becomes tappable without new
    // tiles.
    if (auto* button = entry.GetComponent<Button>()) button->interactable = reached;
    if (auto* image = entry.GetComponent<Image>())
      image->color = reached ? reachedColor_ : lockedColor;
  }
}

}  // namespace ts
