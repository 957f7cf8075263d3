// A find sends the found picture from the target picture into its square of
// the progress row in about half a second, and a chime plays beside the
// game's own find sound.
#include "answers/find_flight.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "answers/progress_row.h"
#include "audio/audio_manager.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "support/answer_pieces.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::AnswerPieces;
using testing::AnswerSoundsPlayed;
using testing::GameFixture;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

// Taps a target and follows the picture that flies from the sample to the progress row, frame by
// frame until it is gone, checking its start, duration, landing place, tick and sounds. The
// parameter is the number of targets found beforehand, and it also serves as the index of the next
// target, its sample and its square.
class FoundPicture : public ::testing::TestWithParam<int> {};

TEST_P(FoundPicture, FliesFromTheTargetPictureIntoItsSquare) {
  const char* names[] = {"Hen", "Cat", "Dog"};
  GameFixture game({Sketch(
      "Yard", {Target("Hen", {-3, 0, 0}), Target("Cat", {3, 0, 0}), Target("Dog", {0, 0, 3})})});
  game.Start();
  game.Step(2);
  const int found = GetParam();  // the targets found before
  for (int k = 0; k < found; ++k) {
    game.Tap(game.ScreenPointOf(names[k]));
    // Forty frames is about 0.67 s, longer than a flight, so the earlier flyer has gone and just
    // one is counted after the next tap.
    game.Step(40);
  }
  Engine& engine = game.engine();
  const LevelManager& level = *game.session().game().currentLevel;
  const Rect sample =
      ObjectAt(engine, "Canvas/Console/Sample").GetComponent<RectTransform>()->screenRect();
  const Rect square = ObjectAt(engine, "Canvas/Console/Progress")
                          .GetComponent<ProgressRow>()
                          ->SquareOf(static_cast<std::size_t>(found))
                          ->screenRect();
  const std::size_t findSoundsBefore = game.session().game().AM->played.size();

  game.Tap(game.ScreenPointOf(names[found]));
  auto flyers = AnswerPieces(engine, FindFlight::kFlyerName);
  ASSERT_EQ(flyers.size(), 1u);
  // The Ref reads as null once the object is destroyed, which is how the loop below notices the
  // landing.
  const Ref<GameObject> flyer(*flyers[0]);
  EXPECT_EQ(flyer->GetComponent<Image>()->sprite, level.samples[static_cast<std::size_t>(found)]);
  // The flying picture must not catch taps on its way.
  EXPECT_FALSE(flyer->GetComponent<Image>()->raycastTarget);
  // It has only just left the target picture.
  Rect shown = flyer->GetComponent<RectTransform>()->screenRect();
  EXPECT_LT(glm::distance(shown.center(), sample.center()),
            glm::distance(shown.center(), square.center()));

  // The square is ticked when the picture lands, not at the tap.
  EXPECT_FALSE(ObjectAt(engine, "Canvas/Console/Progress")
                   .GetComponent<ProgressRow>()
                   ->IsTicked(static_cast<std::size_t>(found)));

  // Starts at one for the frame that the tap itself took.
  int frames = 1;
  // The limit of 120 frames, two seconds, ends the loop if the flyer does not go away.
  while (flyer.get() != nullptr && frames < 120) {
    // Read before the step, so after the loop it holds the last place seen before the flyer
    // vanished.
    shown = flyer->GetComponent<RectTransform>()->screenRect();
    game.Step();
    ++frames;
  }
  // The tolerance of 0.05 s is three frames at 60 a second.
  EXPECT_NEAR(frames / 60.0f, FindFlight::kSeconds, 0.05f) << "frames in flight: " << frames;
  EXPECT_NEAR(shown.center().x, square.center().x, 0.5f);
  EXPECT_NEAR(shown.center().y, square.center().y, 0.5f);
  EXPECT_NEAR(shown.size().x, square.size().x, 0.5f);
  ProgressRow& row = *ObjectAt(engine, "Canvas/Console/Progress").GetComponent<ProgressRow>();
  EXPECT_TRUE(row.IsTicked(static_cast<std::size_t>(found))) << "the tick came with it";

  // The chime is the answers' own; the game's find sound played as before.
  EXPECT_EQ(AnswerSoundsPlayed(engine).back(), "Sounds/Collect");
  // Exactly one more than before the tap: the chime is not played through this manager, or the
  // count would rise by two.
  EXPECT_EQ(game.session().game().AM->played.size(), findSoundsBefore + 1);
  EXPECT_EQ(game.session().game().AM->played.back(), -1);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// At most two of the three targets are found, so one is left over in both cases.
INSTANTIATE_TEST_SUITE_P(Steps, FoundPicture, ::testing::Values(0, 1));

}  // namespace
}  // namespace ts
