/*
 * Builds and shades the row of target pictures. A levelReady event rebuilds every square, and a
 * targetFound event only reshades them through Show, which derives the whole look from the number
 * of finds and the list of awaited squares. AwaitLanding and Land edit that list and call Show
 * again, so a find can be counted by the game before its square shows it.
 */
#include "answers/progress_row.h"

#include <algorithm>
#include <string>

#include "answers/ui_piece.h"
#include "level/level_manager.h"
#include "platform/engine.h"

namespace ts {

void ProgressRow::Awake() {
  if (!game) {
    engine().log().Error("ProgressRow on '" + gameObject().path() + "' has no game");
    return;
  }
  const Ref<ProgressRow> self(*this);
  game->events.levelReady.Listen("ProgressRow", [self] {
    if (ProgressRow* row = self.get()) row->Rebuild();
  });
  game->events.targetFound.Listen("ProgressRow", [self](std::uint8_t step, Vec3) {
    if (ProgressRow* row = self.get()) row->Show(step);
  });
}

// Gives the picture's rectangle, not the slightly larger outline's, so a caller measures the
// square itself. Null also when the picture is gone.
RectTransform* ProgressRow::SquareOf(std::size_t index) const {
  if (index >= squares_.size()) return nullptr;
  Image* picture = squares_[index].picture.get();
  return picture != nullptr ? picture->gameObject().GetComponent<RectTransform>() : nullptr;
}

bool ProgressRow::IsTicked(std::size_t index) const {
  if (index >= squares_.size()) return false;
  const GameObject* mark = squares_[index].tick.get();
  return mark != nullptr && mark->activeSelf();
}

// Reads the answer back from the frames' active state, which Show sets. Once the number of finds
// equals the number of squares no frame is active and the result is empty.
std::optional<std::size_t> ProgressRow::outlined() const {
  for (std::size_t k = 0; k < squares_.size(); ++k) {
    const Image* frame = squares_[k].frame.get();
    if (frame != nullptr && frame->gameObject().activeSelf()) return k;
  }
  return std::nullopt;
}

void ProgressRow::AwaitLanding(std::size_t index) {
  if (index >= squares_.size()) return;
  awaited_.push_back(index);
  if (game) Show(game->stepIndex);
}

// An index that is not awaited is ignored, which covers both a landing after a rebuild and one
// that never had a flight. One entry is removed for each call.
void ProgressRow::Land(std::size_t index) {
  const auto found = std::find(awaited_.begin(), awaited_.end(), index);
  if (found == awaited_.end()) return;
  awaited_.erase(found);
  if (game) Show(game->stepIndex);
}

void ProgressRow::Rebuild() {
  awaited_.clear();
  for (const Square& old : squares_) {
    // The tick is a child of the picture and goes with it, so only the frame and the picture are
    // destroyed here.
    if (Image* frame = old.frame.get()) engine().Destroy(frame->gameObject());
    if (Image* picture = old.picture.get()) engine().Destroy(picture->gameObject());
  }
  squares_.clear();
  const LevelManager* level = game ? game->currentLevel.get() : nullptr;
  const auto* rect = gameObject().GetComponent<RectTransform>();
  if (level == nullptr || rect == nullptr) return;
  const std::size_t count = std::min<std::size_t>(game->stepCount, level->samples.size());
  const Vec2 size = rect->canvasRect().size();
  const float pitch = square + gap;
  for (std::size_t k = 0; k < count; ++k) {
    // Spreads the squares evenly about the middle. With the default pitch of 38 + 8 = 46, three
    // squares get offsets -46, 0 and 46, and four get -69, -23, 23 and 69. With a count of 0 the
    // loop is never entered.
    const float offset = (static_cast<float>(k) - static_cast<float>(count - 1) * 0.5f) * pitch;
    const Vec2 centre(size.x * 0.5f + offset, size.y * 0.5f);
    const std::string index = std::to_string(k);
    Square made;
    // The frame is added before the picture so that it lies behind it; at the defaults it is 42
    // units wide and shows 2 on each side.
    made.frame = &AddUiPicture(gameObject(), "Outline" + index, ImageRef{}, centre,
                               Vec2(square + 2.0f * outline), outlineColor);
    made.picture =
        &AddUiPicture(gameObject(), "Square" + index, level->samples[k], centre, Vec2(square));
    Image& mark = AddUiPicture(made.picture->gameObject(), "Tick", tick, Vec2(square * 0.5f),
                               Vec2(square * 0.8f));
    made.tick = &mark.gameObject();
    squares_.push_back(made);
  }
  Show(game->stepIndex);
}

// With found = 2, squares 0 and 1 are done, square 2 is outlined at full colour and the later ones
// take toComeShade. If square 1 is still awaited it keeps full colour and no tick until it lands.
void ProgressRow::Show(std::uint8_t found) {
  for (std::size_t k = 0; k < squares_.size(); ++k) {
    const bool awaited = std::find(awaited_.begin(), awaited_.end(), k) != awaited_.end();
    const bool done = k < found && !awaited;
    if (Image* picture = squares_[k].picture.get()) {
      picture->color = done ? foundShade : (k == found || awaited ? Vec4(1.0f) : toComeShade);
    }
    if (GameObject* mark = squares_[k].tick.get()) mark->SetActive(done);
    if (Image* frame = squares_[k].frame.get()) frame->gameObject().SetActive(k == found);
  }
}

}  // namespace ts
