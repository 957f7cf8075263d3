// The game scene's interface as a player meets it: every button is big enough
// to press on a phone-sized window, and every operation the interface exists
// for is bound to a control.
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "profile/save_notice.h"
#include "support/game_fixture.h"

namespace ts {
namespace {

using testing::GameFixture;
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
  for (const char* operation :
       {"GameManager.LevelRestart", "AdsManager.LevelRestartCount", "AdsManager.RewardAd",
        "PlayerController.ActiveSlider", "PlayerController.OnChangeValue", "PlayerSetting.SaveSE",
        "PlayerSetting.EndGuide", "PlayerSetting.CloseTerms", "PlayerSetting.AppURL",
        "PlayerSetting.NextAppAds", "SettingsManager.OnPrivacy", "SettingsManager.OnServices",
        "AdsOverlay.CloseInterstitial", "AdsOverlay.CloseRewarded", "ActiveSwitch.Show",
        "ActiveSwitch.Hide", "SaveNotice.Close"}) {
    EXPECT_TRUE(bound.contains(operation)) << operation << " has no control";
  }
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool IsWithin(GameObject& object, GameObject& ancestor) {
  for (Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (&t->gameObject() == &ancestor) return true;
  }
  return false;
}

// The notice that progress cannot be saved may come up at any moment, on any
// panel: it covers none of the controls a player may need then.
TEST_F(GameScene, TheSaveNoticeCoversNoOtherControl) {
  SaveNotice* notice = FindSaveNotice(game.engine());
  ASSERT_NE(notice, nullptr);
  notice->Show("No space left on device");
  game.Step();
  GameObject& panel = *notice->panel;
  const Rect covered = panel.GetComponent<RectTransform>()->screenRect();
  int controls = 0;
  VisitAll([&](GameObject& object) {
    if (IsWithin(object, panel)) return;
    if (object.GetComponent<Button>() == nullptr && object.GetComponent<Slider>() == nullptr)
      return;
    ++controls;
    EXPECT_FALSE(Overlap(covered, object.GetComponent<RectTransform>()->screenRect()))
        << object.path();
  });
  EXPECT_GT(controls, 10);
  notice->Close();
  EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace ts
