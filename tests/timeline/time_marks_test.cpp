// What the slider's track tells: ticks at each tenth, the level's moments at
// their part of the timeline, a mark for each find at the slider's time of
// the find; none of it takes a touch from the slider, and the hint's lit
// stretches of "when" still come over the same track.
#include "timeline/time_marks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "level/game_manager.h"
#include "level/hint_ladder.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using nlohmann::json;
using testing::GameFixture;
using testing::LevelSketch;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

constexpr const char* kSlider = "Canvas/Console/TimePanel/TimeSlider";
constexpr const char* kMarks = "Canvas/Console/TimePanel/Marks";

// A yard of 20 s with three moments, and a barn of 10 s with none.
std::vector<LevelSketch> Levels() {
  LevelSketch yard = Sketch("Yard", {Target("Hen", {-3, 0, 0}), Target("Cat", {3, 0, 0})});
  yard.duration = 20.0;
  yard.edit = [](json& level) {
    level["components"][0]["events"] = json::parse(
        R"([{"time": 0, "icon": "sunrise"}, {"time": 5, "icon": "rain"},
            {"time": 20, "icon": "moon"}])");
    level["components"][0]["findTimes"] = json::parse("[[[0, 10]], [[5, 20]]]");
  };
  return {yard, Sketch("Barn", {Target("Owl", {0, 0, 0})})};
}

class TrackMarks : public ::testing::Test {
 protected:
  TrackMarks() : game(Levels()) {
    game.Start();
    game.Step(3);
  }
  TimeMarks& marks() { return *ObjectAt(game.engine(), kMarks).GetComponent<TimeMarks>(); }
  Slider& slider() { return *ObjectAt(game.engine(), kSlider).GetComponent<Slider>(); }
  Rect track() {
    return ObjectAt(game.engine(), kSlider).GetComponent<RectTransform>()->screenRect();
  }
  // Where a part of the track lies across the screen, in pixels.
  float XAt(float fraction) { return track().min.x + fraction * track().size().x; }
  static Rect RectOf(const TimeMarks::Mark& mark) { return mark.rect->screenRect(); }

  GameFixture game;
};

TEST_F(TrackMarks, TicksStandAtEachTenthAlongTheTracksBottomEdge) {
  ASSERT_EQ(marks().ticks().size(), 11u);
  for (std::size_t k = 0; k < marks().ticks().size(); ++k) {
    const Rect tick = RectOf(marks().ticks()[k]);
    EXPECT_NEAR(tick.center().x, XAt(static_cast<float>(k) / 10.0f), 0.5f) << "tick " << k;
    EXPECT_GE(tick.min.y, track().min.y - 0.5f);
    EXPECT_LT(tick.max.y, track().center().y);  // under the slider's fill
    EXPECT_FALSE(marks().ticks()[k].rect->gameObject().GetComponent<Image>()->raycastTarget);
  }
}

TEST_F(TrackMarks, MomentsShowTheirIconsAtTheirPartOfTheTimeline) {
  const auto& moments = marks().moments();
  ASSERT_EQ(moments.size(), 3u);
  struct Expected {
    const char* icon;
    float fraction;
  };
  const Expected expected[] = {{"sunrise", 0.0f}, {"rain", 0.25f}, {"moon", 1.0f}};
  for (std::size_t i = 0; i < moments.size(); ++i) {
    const Rect icon = RectOf(moments[i]);
    EXPECT_EQ(moments[i].icon, expected[i].icon);
    EXPECT_NEAR(icon.center().x, XAt(expected[i].fraction), 0.5f) << expected[i].icon;
    EXPECT_GT(icon.center().y, track().center().y);  // along the top edge
    EXPECT_LE(icon.max.y, track().max.y + 0.5f);
    const Image& image = *moments[i].rect->gameObject().GetComponent<Image>();
    EXPECT_EQ(image.sprite.path, std::string("Images/UI/Events/") + expected[i].icon);
    EXPECT_FALSE(image.raycastTarget);
  }
  // The next level has none: the yard's are gone with it.
  game.session().game().LevelSkip();
  game.Step(3);
  EXPECT_TRUE(marks().moments().empty());
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

TEST_F(TrackMarks, AFindIsMarkedAtTheSlidersTimeOfTheFind) {
  slider().SetValue(0.3f);
  game.Step(2);
  game.Tap(game.ScreenPointOf("Hen"));
  ASSERT_EQ(game.session().game().stepIndex, 1);
  ASSERT_EQ(marks().founds().size(), 1u);
  EXPECT_NEAR(RectOf(marks().founds()[0]).center().x, XAt(0.3f), 0.5f);
  EXPECT_LT(RectOf(marks().founds()[0]).center().y, track().center().y);

  slider().SetValue(0.8f);
  game.Step(2);
  game.Tap(game.ScreenPointOf("Cat"));
  ASSERT_EQ(marks().founds().size(), 2u);
  EXPECT_NEAR(RectOf(marks().founds()[1]).center().x, XAt(0.8f), 0.5f);
  EXPECT_NEAR(RectOf(marks().founds()[0]).center().x, XAt(0.3f), 0.5f);  // the first stays

  game.session().game().LevelRestart();  // the next level starts with none found
  game.Step(3);
  EXPECT_TRUE(marks().founds().empty());
}

// Every mark lies over the track: a press on any of them is the slider's,
// and so is a press on the handle wherever it stands.
TEST_F(TrackMarks, TakeNoTouchFromTheSlider) {
  slider().SetValue(0.3f);
  game.Step(2);
  game.Tap(game.ScreenPointOf("Hen"));  // a found mark at 0.3
  std::vector<Rect> all;
  for (const auto* list : {&marks().ticks(), &marks().moments(), &marks().founds()}) {
    for (const TimeMarks::Mark& mark : *list) all.push_back(RectOf(mark));
  }
  ASSERT_EQ(all.size(), 11u + 3u + 1u);
  GameObject& sliderObject = ObjectAt(game.engine(), kSlider);
  for (const Rect& mark : all) {
    // The track ends half-open: a mark at its very end is pressed just inside it.
    const Vec2 point(std::min(mark.center().x, track().max.x - 1.0f), mark.center().y);
    EXPECT_EQ(EventSystem::Of(game.engine()).HitTest(point), &sliderObject);
  }
  const Rect rain = RectOf(marks().moments()[1]);
  game.Press(rain.center());
  EXPECT_NEAR(slider().value(), 0.25f, 0.01f);
  game.Release(rain.center());
}

TEST_F(TrackMarks, SitWithTheHintsLitStretchesOfWhen) {
  HintLadder& hint = *ObjectAt(game.engine(), "Canvas/Console/Hint").GetComponent<HintLadder>();
  hint.Press();
  game.Step();
  EXPECT_TRUE(hint.timesLit());
  EXPECT_EQ(marks().moments().size(), 3u);
  // The stretches are drawn under the marks, the marks under the slider's handle.
  Transform& panel = ObjectAt(game.engine(), "Canvas/Console/TimePanel").transform();
  const auto index = [&](const char* name) {
    for (int i = 0; i < panel.childCount(); ++i) {
      if (panel.GetChild(i).gameObject().name() == name) return i;
    }
    return -1;
  };
  EXPECT_LT(index("HintTimes"), index("Marks"));
  EXPECT_LT(index("Marks"), index("TimeSlider"));
}

}  // namespace
}  // namespace ts
