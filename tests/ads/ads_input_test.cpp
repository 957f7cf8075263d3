// A full-screen advertisement takes all of the player's pointer: taps, drags
// and pinches under it reach neither the scene nor the game's interface, only
// its own close button; and the scene has the pointer back once it closed.
// The banner is a strip: it takes the taps on it, and the scene outside it
// plays on.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads_game.h"
#include "control/player_controller.h"
#include "level/level_manager.h"
#include "platform/camera.h"
#include "platform/ui/slider.h"

namespace ts {
namespace {

using testing::AdsGame;

// Makes gestures out of single input frames, and finds the points on the screen to aim them at.
class Player {
 public:
  explicit Player(AdsGame& g) : g_(g) {}

  // Queues one input and steps once, so each point of a gesture gets a frame of its own.
  void Frame(InputFrame frame) {
    g_.game.session().headless().QueueInput(std::move(frame));
    g_.game.Step();
  }
  // The five moves stop at each fifth of the way, and the last is already at `to`, so the release
  // adds no movement.
  void Drag(Vec2 from, Vec2 to) {
    g_.game.Press(from);
    for (int i = 1; i <= 5; ++i)
      Frame(InputFrame{glm::mix(from, to, i / 5.0f), true, {}, 0.0f, {}});
    g_.game.Release(to);
  }
  // Two fingers from `apart` pixels apart to `to` pixels apart.
  void Pinch(float apart, float to) {
    // The fingers sit half the distance to either side of (540, 900): 200 apart puts them at x 440
    // and 640. The middle stays where it is, so the gesture is a zoom without a pan.
    auto touches = [](float distance, TouchPhase phase) {
      return std::vector<Touch>{{0, Vec2(540 - distance / 2, 900), phase},
                                {1, Vec2(540 + distance / 2, 900), phase}};
    };
    Frame(InputFrame{{}, false, touches(apart, TouchPhase::kBegan), 0.0f, {}});
    // From 200 to 900 the distances are 340, 480, 620, 760 and 900.
    for (int i = 1; i <= 5; ++i) {
      Frame(InputFrame{
          {}, false, touches(apart + (to - apart) * i / 5.0f, TouchPhase::kMoved), 0.0f, {}});
    }
    // A frame without touches ends the pinch, as no ended phase is sent.
    Frame(InputFrame{});
  }
  // Zoomed in, the camera has room to pan.
  void ZoomIn() { Pinch(200, 900); }
  Vec2 CentreOf(const GameObject& object) {
    return object.GetComponent<RectTransform>()->screenRect().center();
  }
  // Looks through the console's direct children by name. A missing button throws, so the test
  // cannot go on with a tap that hits nothing.
  Vec2 ConsoleButton(const std::string& name) {
    GameObject& console = *g_.game.session().game().console;
    for (int i = 0; i < console.transform().childCount(); ++i) {
      GameObject& child = console.transform().GetChild(i).gameObject();
      if (child.name() == name) return CentreOf(child);
    }
    throw std::logic_error("the console has no " + name);
  }

 private:
  AdsGame& g_;
};

// What the player's gestures could have changed.
struct PlayState {
  int step;
  Vec3 camera;
  float view;
  float slider;
  bool settingsOpen;
  // Compared as a pointer, to notice that another level has taken this one's place.
  const LevelManager* level;
  int restarts;

  // Floats are compared exactly, so even a slight drift of the camera or the slider counts as a
  // change.
  bool operator==(const PlayState&) const = default;
};

PlayState StateOf(AdsGame& g) {
  GameSession& session = g.game.session();
  PlayerController& controller = session.controller();
  return PlayState{session.game().stepIndex,
                   controller.cam->transform().localPosition(),
                   controller.mainCam->orthographicSize,
                   session.timeSlider().value(),
                   g.engine().Find("Settings") != nullptr,
                   session.game().currentLevel.get(),
                   g.manager().countRestart};
}

// Leaves out the level and the camera's z, so two states that print alike but differ do so in one
// of those.
std::ostream& operator<<(std::ostream& out, const PlayState& s) {
  return out << "step " << s.step << ", camera " << s.camera.x << " " << s.camera.y << ", view "
             << s.view << ", slider " << s.slider << ", settings " << s.settingsOpen
             << ", restarts " << s.restarts;
}

using Gesture = std::function<void(AdsGame&, Player&)>;

struct GestureCase {
  std::string name;
  AdKind kind;
  Gesture gesture;
};

// Gull is the first level's only target, so a tap that got through would raise the step.
void TapTheTarget(AdsGame& g, Player&) {
  g.game.Tap(g.game.ScreenPointOf("Gull"));
}
void DragAcross(AdsGame&, Player& p) {
  p.Drag(Vec2(400, 700), Vec2(700, 1100));
}
// The fingers close from 700 to 200, the opposite of ZoomIn, so a zoomed-in view has something to
// lose.
void PinchOut(AdsGame&, Player& p) {
  p.Pinch(700, 200);
}
void TapRestart(AdsGame& g, Player& p) {
  g.game.Tap(p.ConsoleButton("Restart"));
}
void TapMenu(AdsGame& g, Player& p) {
  g.game.Tap(p.ConsoleButton("Menu"));
}
// Ends 5 pixels short of the right edge, so the whole drag stays on the slider.
void DragTheSlider(AdsGame& g, Player& p) {
  const Rect slider =
      g.game.session().timeSlider().gameObject().GetComponent<RectTransform>()->screenRect();
  p.Drag(Vec2(slider.center().x, slider.center().y), Vec2(slider.max.x - 5, slider.center().y));
}

// GoogleTest uses this to show a case by its name.
void PrintTo(const GestureCase& c, std::ostream* out) {
  *out << c.name;
}

class GestureUnderAnAdvertisement : public ::testing::TestWithParam<GestureCase> {};

// Compares the play state before and after a gesture made under the advertisement, then closes the
// advertisement with its own button and finds a target to show that taps reach the scene again.
TEST_P(GestureUnderAnAdvertisement, ChangesNothingAndTheSceneHasThePointerBackAfter) {
  const GestureCase& c = GetParam();
  AdsGame g(AdsFill::kFull);
  Player player(g);
  // Done before the advertisement shows, since a pinch under it is meant to do nothing.
  player.ZoomIn();
  g.Show(c.kind);
  ASSERT_EQ(g.ads().showing(), c.kind);
  g.game.Step();
  // Taken after Show, whose five restarts for an interstitial would otherwise count as a change
  // made by the gesture.
  const PlayState before = StateOf(g);
  ASSERT_LT(before.view, 10.0f) << "not zoomed in: a pan would have no room";

  c.gesture(g, player);
  // A few more frames, so that an effect that comes late is seen too.
  g.game.Step(3);
  EXPECT_EQ(StateOf(g), before);
  EXPECT_EQ(g.ads().showing(), c.kind) << "the gesture closed the advertisement";

  g.game.Step(130);  // the interstitial's close button works after its seconds
  player.Frame(InputFrame{});
  const GameObject& close =
      (c.kind == AdKind::kInterstitial ? g.overlay().interstitialClose : g.overlay().rewardedClose)
          ->gameObject();
  g.game.Tap(player.CentreOf(close));
  EXPECT_FALSE(g.ads().showing()) << "the close button did not close it";
  g.game.Tap(g.game.ScreenPointOf("Gull"));
  // The step is 1 only if this tap found Gull; an earlier find would have failed the comparison
  // above.
  EXPECT_EQ(g.game.session().game().stepIndex, 1) << "the scene did not get the pointer back";
  EXPECT_TRUE(g.game.errors.empty()) << g.game.errors.front();
}

// Each gesture under each kind of full-screen advertisement.
std::vector<GestureCase> Cases() {
  const std::pair<const char*, Gesture> gestures[] = {
      {"TapOnATarget", TapTheTarget}, {"Drag", DragAcross},   {"Pinch", PinchOut},
      {"TapOnRestart", TapRestart},   {"TapOnMenu", TapMenu}, {"SliderDrag", DragTheSlider}};
  const std::pair<AdKind, const char*> kinds[] = {{AdKind::kInterstitial, "Interstitial"},
                                                  {AdKind::kRewardedVideo, "Rewarded"}};
  std::vector<GestureCase> cases;
  // Two kinds by six gestures give twelve cases, with joined names such as InterstitialDrag. The
  // names must differ, since they name the tests.
  for (const auto& [kind, kindName] : kinds) {
    for (const auto& [name, gesture] : gestures) {
      cases.push_back({std::string(kindName) + name, kind, gesture});
    }
  }
  return cases;
}

// The prefix makes this suite Cases/GestureUnderAnAdvertisement, so the plain test below can share
// the fixture's name.
INSTANTIATE_TEST_SUITE_P(Cases, GestureUnderAnAdvertisement, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// The finger stays down while the advertisement closes. The rest of that press must not move the
// camera, and only a press begun afterwards may.
TEST(GestureUnderAnAdvertisement, ADragBegunOnTheAdvertisementDoesNotPanOnceItCloses) {
  AdsGame g(AdsFill::kFull);
  Player player(g);
  player.ZoomIn();
  g.Show(AdKind::kRewardedVideo);
  g.game.Press(Vec2(400, 700));
  const PlayState before = StateOf(g);
  // Closed by a call, because a tap on the button would need the finger that is held down.
  g.overlay().CloseRewarded();  // closes under the held finger
  g.game.Step();
  ASSERT_FALSE(g.ads().showing());
  for (int i = 1; i <= 5; ++i)
    player.Frame(InputFrame{Vec2(400, 700 + 60 * i), true, {}, 0.0f, {}});
  EXPECT_EQ(StateOf(g), before);
  g.game.Release(Vec2(400, 1000));
  player.Drag(Vec2(400, 700), Vec2(700, 1100));  // a new drag pans
  EXPECT_NE(StateOf(g).camera, before.camera);
}

TEST(TheBanner, TakesTheTapsOnItAndTheSceneOutsideItPlaysOn) {
  AdsGame g(AdsFill::kFull);
  Player player(g);
  player.ZoomIn();
  ASSERT_TRUE(g.overlay().banner->activeInHierarchy());
  const Rect strip = g.overlay().banner->GetComponent<RectTransform>()->screenRect();
  // The target moved to where the banner covers it.
  const Camera& camera = *Camera::main(g.engine());
  GameObject& gull = g.game.TargetObject("Gull");
  // The target keeps its distance from the camera and is moved onto the ray through the middle of
  // the strip.
  const float distance = glm::distance(camera.transform().position(), gull.transform().position());
  gull.transform().SetPosition(
      camera.ScreenPointToRay(Vec3(strip.center(), 0.0f)).GetPoint(distance));
  g.game.Step();
  // Without this the tap below could miss the target for a reason that has nothing to do with the
  // banner.
  ASSERT_TRUE(strip.Contains(g.game.ScreenPointOf("Gull")));
  const PlayState before = StateOf(g);

  g.game.Tap(strip.center());
  player.Drag(strip.center(), strip.center() + Vec2(300, 400));
  EXPECT_EQ(StateOf(g), before) << "the banner's tap or drag reached the scene";

  const Vec2 above(strip.center().x, strip.max.y + 300);
  // The same movement as the drag on the banner, so only the starting point differs.
  player.Drag(above, above + Vec2(300, 400));
  EXPECT_NE(StateOf(g).camera, before.camera) << "a drag outside the banner did not pan";
  EXPECT_TRUE(g.game.errors.empty()) << g.game.errors.front();
}

}  // namespace
}  // namespace ts
