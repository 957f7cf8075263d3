// The game scene's interface as a player meets it: every button is big enough
// to press on a phone-sized window, no two controls lie over one another on
// any screen, every operation the interface exists for is bound to a control,
// and the welcome panel's links open the same addresses as the settings
// screen's.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "ads/ads_overlay.h"
#include "ads/ads_service.h"
#include "level/ending_screen.h"
#include "level/game_manager.h"
#include "platform/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "profile/player_setting.h"
#include "profile/save_notice.h"
#include "support/game_fixture.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::GameFixture;
using testing::ObjectAt;
using testing::Sketch;
using testing::Target;

// The default window is 540 x 960 window coordinates; the smallest touch
// target a player can hit reliably is 48 of them.
constexpr float kMinimumButtonHeight = 48.0f;

void VisitTree(GameObject& object, const std::function<void(GameObject&)>& visit) {
  visit(object);
  for (int i = 0; i < object.transform().childCount(); ++i) {
    VisitTree(object.transform().GetChild(i).gameObject(), visit);
  }
}

class GameScene : public ::testing::Test {
 protected:
  // A first run, so that the terms and the tutorial are still there.
  GameScene()
      : game({Sketch("Yard", {Target("Crate", {0, 0, 0})})}, GameFixture::Profile::kNewPlayer) {
    game.session().headless().SetScreenSize({540, 960});
    game.Start();
    game.Step(3);
  }

  PlayerSetting& profile() { return game.session().profile(); }
  void VisitAll(const std::function<void(GameObject&)>& visit) {
    for (GameObject* root : game.engine().roots()) VisitTree(*root, visit);
  }

  GameFixture game;
};

TEST_F(GameScene, EveryButtonIsAtLeast48PixelsTallInThePhoneSizedWindow) {
  int buttons = 0;
  VisitAll([&](GameObject& object) {
    if (object.GetComponent<Button>() == nullptr) return;
    ++buttons;
    // Hidden panels are laid out too, so they are measured as they will show.
    const float height = object.GetComponent<RectTransform>()->screenRect().size().y;
    EXPECT_GE(height, kMinimumButtonHeight) << object.path();
  });
  EXPECT_GT(buttons, 10);
}

TEST_F(GameScene, EveryInterfaceOperationHasAControl) {
  std::set<std::string> bound;
  auto collect = [&bound](const UiEvent& event) {
    for (const UiBinding& binding : event.bindings) {
      if (binding.target) {
        bound.insert(std::string(binding.target->type().name) + "." + binding.operation);
      }
    }
  };
  VisitAll([&](GameObject& object) {
    if (const Button* button = object.GetComponent<Button>()) collect(button->onClick);
    if (const Slider* slider = object.GetComponent<Slider>()) {
      collect(slider->onValueChanged);
      collect(slider->onPointerDown);
      collect(slider->onPointerUp);
    }
  });
  for (const char* operation : {"GameManager.LevelRestart",
                                "AdsManager.LevelRestartCount",
                                "AdsManager.RewardAd",
                                "PlayerController.ActiveSlider",
                                "PlayerController.OnChangeValue",
                                "PlayerSetting.SaveSE",
                                "PlayerSetting.EndGuide",
                                "PlayerSetting.CloseTerms",
                                "PlayerSetting.AppURL",
                                "PlayerSetting.NextAppAds",
                                "SettingsManager.OnPrivacy",
                                "SettingsManager.OnServices",
                                "AdsOverlay.CloseInterstitial",
                                "AdsOverlay.CloseRewarded",
                                "ActiveSwitch.Show",
                                "ActiveSwitch.Hide",
                                "SaveNotice.Close",
                                "ClueDisplay.Open",
                                "ClueDisplay.Close",
                                "ResultPanel.Next",
                                "EndingScreen.PlayOn"}) {
    EXPECT_TRUE(bound.contains(operation)) << operation << " has no control";
  }
  // The comfort panel's toggles.
  for (const char* operation : {"Comfort.ToggleReduceMotion", "Comfort.ToggleStrongMark",
                                "Comfort.ToggleLargerText", "Comfort.ToggleVibrate"}) {
    EXPECT_TRUE(bound.contains(operation)) << operation << " has no control";
  }
}

// ---------------------------------------------------------------- screens

bool IsWithin(const GameObject& object, const GameObject& ancestor) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (&t->gameObject() == &ancestor) return true;
  }
  return false;
}

bool Related(const GameObject& a, const GameObject& b) {
  return IsWithin(a, b) || IsWithin(b, a);
}

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

// Overlap of more than a pixel's width each way; touching edges are not one.
bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kPixel = 1.0f;
  return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kPixel &&
         std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kPixel;
}

// What a player sees of the interface on one screen: the controls (buttons,
// sliders), the text labels that belong to them, and the banner strip, whose
// clicks are the advertisement's. What a panel drawn over it hides is not on
// the screen.
class ScreenLayout {
 public:
  explicit ScreenLayout(Engine& engine) {
    const ScreenSize size = engine.screenSize();
    screen_ =
        Rect{Vec2(0.0f), Vec2(static_cast<float>(size.width), static_cast<float>(size.height))};
    std::vector<Canvas*> canvases;
    for (GameObject* root : engine.roots()) {
      auto* canvas = root->GetComponent<Canvas>();
      if (root->activeInHierarchy() && canvas != nullptr && canvas->isActiveAndEnabled()) {
        canvases.push_back(canvas);
      }
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
      return a->sortingOrder < b->sortingOrder;
    });
    const auto* overlay = engine.FindObjectOfType<AdsOverlay>();
    banner_ = overlay != nullptr ? overlay->banner.get() : nullptr;
    for (Canvas* canvas : canvases) Collect(canvas->gameObject());
  }

  // "a overlaps b" for every two elements of different controls that overlap.
  std::vector<std::string> Overlaps() const {
    std::vector<const Element*> shown;
    for (const Element& element : elements_) {
      if (!Hidden(element)) shown.push_back(&element);
    }
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const Element& a = *shown[i];
        const Element& b = *shown[j];
        if (a.owner == b.owner || Related(*a.object, *b.object)) continue;
        if (Overlap(a.rect, b.rect))
          faults.push_back(a.object->path() + " overlaps " + b.object->path());
      }
    }
    return faults;
  }
  std::string Shown() const {
    std::string out;
    for (const Element& element : elements_) {
      if (!Hidden(element)) out += element.object->path() + "; ";
    }
    return out;
  }
  int shownControls() const {
    int count = 0;
    for (const Element& element : elements_)
      count += !Hidden(element) && element.object == element.owner;
    return count;
  }

 private:
  struct Element {
    const GameObject* object;
    const GameObject* owner;  // the control, or the banner, it belongs to
    Rect rect;
    int order;  // drawing order: later is over earlier
  };

  void Collect(GameObject& object) {
    if (!object.activeInHierarchy() || EffectiveAlpha(object) <= 0.0f) return;
    if (const auto* rect = object.GetComponent<RectTransform>()) {
      const int order = next_++;
      // Only what lies on the screen is seen.
      const Rect whole = rect->screenRect();
      const Rect area{glm::max(whole.min, screen_.min), glm::min(whole.max, screen_.max)};
      if (const auto* image = object.GetComponent<Image>(); image && image->isActiveAndEnabled()) {
        panels_.push_back({&object, &object, area, order});
      }
      if (const GameObject* owner = OwnerOf(object))
        elements_.push_back({&object, owner, area, order});
    }
    for (int i = 0; i < object.transform().childCount(); ++i) {
      Collect(object.transform().GetChild(i).gameObject());
    }
  }

  const GameObject* OwnerOf(const GameObject& object) const {
    if (object.GetComponent<Selectable>() != nullptr || &object == banner_) return &object;
    if (object.GetComponent<Text>() == nullptr) return nullptr;
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
      const GameObject& above = t->gameObject();
      if (above.GetComponent<Selectable>() != nullptr || &above == banner_) return &above;
    }
    return nullptr;
  }

  // Under a panel drawn after it that covers it whole and is not its own.
  bool Hidden(const Element& element) const {
    return std::any_of(panels_.begin(), panels_.end(), [&](const Element& panel) {
      return panel.order > element.order && !Related(*panel.object, *element.owner) &&
             Holds(panel.rect, element.rect);
    });
  }

  Rect screen_;
  const GameObject* banner_ = nullptr;
  std::vector<Element> panels_;
  std::vector<Element> elements_;
  int next_ = 0;
};

// A window shape the interface must fit.
struct WindowShape {
  const char* name;
  ScreenSize size;
};

void PrintTo(const WindowShape& shape, std::ostream* out) {
  *out << shape.name;
}

// The moments of its timeline show over the slider's track in every screen of play.
testing::LevelSketch YardWithMoments() {
  testing::LevelSketch yard = Sketch("Yard", {Target("Crate", {0, 0, 0})});
  yard.edit = [](nlohmann::json& level) {
    level["components"][0]["events"] = nlohmann::json::parse(
        R"([{"time": 0, "icon": "sunrise"}, {"time": 5, "icon": "bell"}, {"time": 10, "icon": "moon"}])");
  };
  return yard;
}

class GameScreens : public ::testing::TestWithParam<WindowShape> {
 protected:
  GameScreens() : game({YardWithMoments()}, GameFixture::Profile::kNewPlayer) {
    game.session().headless().SetScreenSize(GetParam().size);
    AdsService::Of(game.engine()).ForceFill(AdsFill::kFull);
    // The editor's shelf shows the game's kits.
    std::filesystem::copy(testing::EngineTest::AssetsPath() / "Kits",
                          game.dataPath().parent_path() / "Kits");
    game.Start();
    game.Step(3);
  }

  void Press(const std::string& path) {
    game.Tap(ObjectAt(game.engine(), path).GetComponent<RectTransform>()->screenRect().center());
  }
  void ExpectNoOverlaps(const std::string& screen, int atLeastControls = 1) {
    const ScreenLayout layout(game.engine());
    for (const std::string& fault : layout.Overlaps()) ADD_FAILURE() << screen << ": " << fault;
    EXPECT_GE(layout.shownControls(), atLeastControls)
        << screen << " shows too few controls: " << layout.Shown();
  }

  GameFixture game;
};

TEST_P(GameScreens, NoTwoControlsOverlapOnAnyScreen) {
  Engine& engine = game.engine();
  PlayerSetting& profile = game.session().profile();
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Terms").activeInHierarchy());
  ExpectNoOverlaps("welcome", 3);

  Press("Canvas/Terms/Accept");
  game.Step(40);
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Guide/Step0").activeInHierarchy());
  ExpectNoOverlaps("guide step 0");
  Press("Canvas/Guide/Step0");
  game.Step(80);  // the guide fades out
  profile.guideNum = 1;
  profile.StartGuide();
  game.Step(150);  // its button works after two seconds
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Guide/Step1").activeInHierarchy());
  ExpectNoOverlaps("guide step 1");
  // Its gesture lesson on to the pinch, after a drag on the scene under the panel.
  const Rect step1 =
      ObjectAt(engine, "Canvas/Guide/Step1").GetComponent<RectTransform>()->screenRect();
  const Vec2 scene(step1.min.x + 40.0f, step1.min.y - 60.0f);  // clear of the crate
  game.Press(scene);
  for (int i = 1; i <= 30; ++i) {
    game.session().headless().QueueInput(InputFrame{scene + Vec2(6.0f * i, 0), true, {}, 0.0f, {}});
    game.Step();
  }
  game.Release(scene);
  ExpectNoOverlaps("guide step 1, the pinch");
  Press("Canvas/Guide/Step1");
  game.Step(80);

  ASSERT_TRUE(ObjectAt(engine, "Ads/Banner").activeInHierarchy());
  ExpectNoOverlaps("play", 6);
  // A hint under way: the ring round the target, the button counting down.
  Press("Canvas/Console/Hint");
  game.Step();
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Console/HintRing").activeInHierarchy());
  ExpectNoOverlaps("hint", 6);

  Press("Canvas/Console/Menu");
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Settings").activeInHierarchy());
  ExpectNoOverlaps("settings", 8);
  Press("Canvas/Settings/LevelsButton");
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Levels").activeInHierarchy());
  ExpectNoOverlaps("levels", 2);  // the close button and the one level of this game
  Press("Canvas/Levels/Close");
  Press("Canvas/Settings/ComfortButton");
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Comfort").activeInHierarchy());
  ExpectNoOverlaps("comfort", 4);  // three toggles (no vibration here) and the close button
  Press("Canvas/Comfort/Close");
  Press("Canvas/Settings/MakeLevel");
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Editor").activeInHierarchy());
  ExpectNoOverlaps("editor", 31);  // its buttons, SHARE, the palette and a page of the shelf
  Press("Canvas/Editor/Try");      // not tried without a target, but kept
  Press("Canvas/Editor/MyLevels");
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Editor/Levels/Row0").activeInHierarchy());
  ExpectNoOverlaps("my levels", 8);  // a row of the kept level, new, pages, paste and close
  Press("Canvas/Editor/Levels/Close");
  // A target chosen shows its CLUE button among the rest, and that opens the
  // clue sheet.
  const ScreenSize screen = game.session().headless().screenSize();
  Press("Canvas/Editor/Kit0");
  game.Tap(Vec2(screen.width * 0.5f, screen.height * 0.62f));
  Press("Canvas/Editor/Kit0");
  Press("Canvas/Editor/Target");
  game.Step();
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Editor/Clue").activeInHierarchy());
  ExpectNoOverlaps("editor, a target chosen", 31);
  Press("Canvas/Editor/Clue");
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Editor/ClueSheet").activeInHierarchy());
  ExpectNoOverlaps("clue sheet", 4);  // a field per language, cancel and done
  Press("Canvas/Editor/ClueSheet/Cancel");
  Press("Canvas/Editor/Close");
  Press("Canvas/Console/Menu");
  Press("Canvas/Settings/Close");

  AdsManager& ads = *profile.gameObject().GetComponent<AdsManager>();
  for (int i = 0; i < 5; ++i) ads.LevelRestartCount();
  ads.InterAd();
  game.Step(static_cast<int>(AdsManager::kInterstitialLeadSeconds * 60.0f) + 1);
  ASSERT_TRUE(ObjectAt(engine, "Ads/Interstitial").activeInHierarchy());
  ExpectNoOverlaps("interstitial");
  game.Step(330);
  Press("Ads/Interstitial/Close");
  game.Step(150);  // the next one loads
  ads.RewardAd(1);
  game.Step();
  ASSERT_TRUE(ObjectAt(engine, "Ads/Rewarded").activeInHierarchy());
  ExpectNoOverlaps("rewarded video");
  Press("Ads/Rewarded/Close");

  Press("Canvas/Console/Sample");
  ASSERT_TRUE(ObjectAt(engine, "Canvas/CluePanel").activeInHierarchy());
  ExpectNoOverlaps("clue", 1);
  Press("Canvas/CluePanel/Close");
  ASSERT_FALSE(ObjectAt(engine, "Canvas/CluePanel").activeInHierarchy());

  game.Tap(game.ScreenPointOf("Crate"));
  game.Step(60);
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Result").activeInHierarchy());
  ExpectNoOverlaps("result");
  // The closing screen, over the result panel as it shows after Next.
  game.session().game().gameObject().GetComponent<EndingScreen>()->Show();
  game.Step(40);
  ASSERT_TRUE(ObjectAt(engine, "Canvas/Ending").activeInHierarchy());
  ExpectNoOverlaps("ending");

  game.session().headless().SetInternetReachability(NetworkReachability::kNotReachable);
  game.session().headless().QueuePause(true);
  game.Step();
  game.session().headless().QueuePause(false);
  game.Step(2);
  ASSERT_TRUE(ObjectAt(engine, "NetworkNotice").GetComponent<Canvas>()->enabled());
  ExpectNoOverlaps("no-connection notice", 0);
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

// The notice that progress cannot be saved may come up at any moment, over
// any screen: it covers none of the controls a player may need then.
TEST_P(GameScreens, TheSaveNoticeCoversNoOtherControl) {
  SaveNotice* notice = FindSaveNotice(game.engine());
  ASSERT_NE(notice, nullptr);
  notice->Show("No space left on device");
  game.Step();
  const GameObject& panel = *notice->panel;
  const Rect covered = panel.GetComponent<RectTransform>()->screenRect();
  int controls = 0;
  for (GameObject* root : game.engine().roots()) {
    VisitTree(*root, [&](GameObject& object) {
      if (IsWithin(object, panel) || object.GetComponent<Selectable>() == nullptr) return;
      ++controls;  // hidden panels are laid out too, so they are measured as they will show
      EXPECT_FALSE(Overlap(covered, object.GetComponent<RectTransform>()->screenRect()))
          << object.path();
    });
  }
  EXPECT_GT(controls, 10);
  notice->Close();
  EXPECT_FALSE(panel.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameScreens,
                         ::testing::Values(WindowShape{"Window540x960", {540, 960}},
                                           WindowShape{"Phone390x844", {390, 844}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- taps

TEST_F(GameScene, ATapOnTheGuideIsTheGuidesAndFindsNothingBehindIt) {
  Engine& engine = game.engine();
  game.Tap(
      ObjectAt(engine, "Canvas/Terms/Accept").GetComponent<RectTransform>()->screenRect().center());
  game.Step(40);
  const Rect button =
      ObjectAt(engine, "Canvas/Guide/Step0").GetComponent<RectTransform>()->screenRect();
  // The guide keeps its panel off the target; the crate is moved behind it
  // in the frame of the tap, before the panel could move again.
  Camera& camera = *Camera::main(engine);
  Transform& crate = game.TargetObject("Crate").transform();
  const Ray ray = camera.ScreenPointToRay(Vec3(button.center(), 0.0f));
  crate.SetPosition(ray.origin + ray.direction * glm::distance(ray.origin, crate.position()));
  ASSERT_TRUE(button.Contains(game.ScreenPointOf("Crate"))) << "the target is not behind the guide";
  game.Tap(game.ScreenPointOf("Crate"));
  game.Step(80);
  EXPECT_FALSE(ObjectAt(engine, "Canvas/Guide").activeInHierarchy()) << "the guide did not close";
  EXPECT_EQ(game.session().game().stepIndex, 0) << "the tap found the target behind the guide";
}

// ---------------------------------------------------------------- links

TEST_F(GameScene, TheWelcomeLinksOpenTheAddressesTheSettingsScreenOpens) {
  Engine& engine = game.engine();
  auto press = [&](const std::string& path) {
    game.Tap(ObjectAt(engine, path).GetComponent<RectTransform>()->screenRect().center());
  };
  press("Canvas/Terms/Privacy");
  press("Canvas/Terms/TermsLink");
  const std::vector<std::string> welcome = game.session().headless().openedUrls();
  ASSERT_EQ(welcome.size(), 2u);
  EXPECT_TRUE(welcome[0].starts_with("https://") && welcome[0].ends_with("/privacy")) << welcome[0];
  EXPECT_TRUE(welcome[1].starts_with("https://") && welcome[1].ends_with("/terms")) << welcome[1];

  press("Canvas/Terms/Accept");
  game.Step(40);
  profile().EndGuide();
  game.Step(80);
  press("Canvas/Console/Menu");
  press("Canvas/Settings/Privacy");
  press("Canvas/Settings/TermsLink");
  const std::vector<std::string> both = game.session().headless().openedUrls();
  EXPECT_EQ(both, (std::vector<std::string>{welcome[0], welcome[1], welcome[0], welcome[1]}));
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
}

}  // namespace
}  // namespace ts
