// The ad pacing on the real game scene, with the local clock in the test's
// hands: when interstitials show, the banner, rewarded videos, the listener
// volume against the player's mute setting, "adTime" in the "pass" file and
// SaveAdTime from a control. Advertisements show on the scene's overlay and
// are closed with its buttons, as a player closes them.
#include "ads/ads_manager.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads_game.h"
#include "app/autoplay_bot.h"
#include "app/mute_label.h"
#include "locale/language.h"
#include "locale/localizer.h"
#include "platform/field_codec.h"
#include "platform/outline.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_event.h"
#include "support/object_at_path.h"

namespace ts {
namespace {

using testing::AdsGame;
using testing::kLaunch;
using testing::kLeadFrames;
using testing::kLoadFrames;
using testing::kMinute;

// The fixture's constructor has already started the game and run 70 frames. The clock stands still
// unless a test moves `now`, so the times can be compared to the tick.
TEST(AdsPacing, StartSetsThreeMinutesSavesThemAndAsksForTheBannerOnce) {
  AdsGame g;
  EXPECT_EQ(g.manager().nextAdTime.ticks, kLaunch + 3 * kMinute);
  // Read back from the save file, to show that the time was stored and not just held in memory.
  EXPECT_EQ(g.StoredAdTime(), kLaunch + 3 * kMinute);
  EXPECT_EQ(g.manager().countRestart, 0);
  EXPECT_EQ(g.ads().bannerRequests(), 1);
  EXPECT_TRUE(g.overlay().banner->activeSelf());
  EXPECT_FALSE(g.overlay().interstitial->activeSelf());
  EXPECT_FALSE(g.overlay().rewarded->activeSelf());
  // Ten seconds at 60 frames a second, in which the passing of time alone must not ask for another
  // banner.
  g.game.Step(600);
  EXPECT_EQ(g.ads().bannerRequests(), 1);
  EXPECT_TRUE(g.game.errors.empty()) << g.game.errors.front();
}

// A clock reading and a number of restarts at the moment of the offer, and whether an interstitial
// is taken.
struct OfferCase {
  const char* name;
  std::int64_t at;  // the local clock at the completion
  int restarts;
  bool shows;
};

class InterstitialOffer : public ::testing::TestWithParam<OfferCase> {};

// Makes one offer and checks it twice: at once, when an accepted interstitial is taken but not yet
// seen or silencing the game, and again after the lead, when it covers the game.
TEST_P(InterstitialOffer, ShowsOnlyWhenTheClockIsLaterOrRestartsAreMany) {
  const OfferCase& c = GetParam();
  AdsGame g;
  g.Restarts(c.restarts);
  // Read back instead of using the case's number, because the count wraps: 261 restarts are held
  // as 5.
  const auto counted = g.manager().countRestart;
  g.now = c.at;
  g.manager().InterAd();
  EXPECT_EQ(g.ads().showing() == AdKind::kInterstitial, c.shows);
  EXPECT_EQ(g.volume(), 1.0f) << "the game is heard until the advertisement covers it";
  // The first request is the one at the start. An offer that is due asks once more, and one that
  // is not due leaves the number alone.
  EXPECT_EQ(g.ads().bannerRequests(), c.shows ? 2 : 1);
  // Taking an interstitial leaves the count and the next time as they were; they change when it
  // closes.
  EXPECT_EQ(g.manager().countRestart, counted);
  EXPECT_EQ(g.manager().nextAdTime.ticks, kLaunch + 3 * kMinute);
  g.game.Step(kLeadFrames);
  EXPECT_EQ(g.volume(), c.shows ? 0.0f : 1.0f);
  EXPECT_EQ(g.overlay().interstitial->activeSelf(), c.shows);
}

// The next time is three minutes after launch and the clock must be later than it, so equality is
// refused and one tick more is accepted. Five restarts are enough at an earlier time and four are
// not. The count wraps at 256, so 256 restarts are 0 and 261 are 5. In the last case the clock
// goes back an hour and then runs three minutes and a tick: it reads about 57 minutes before
// launch, still short of the stored time.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialOffer,
    ::testing::Values(OfferCase{"TwoMinutesAfterStart", kLaunch + 2 * kMinute, 0, false},
                      OfferCase{"ExactlyAtTheNextAdTime", kLaunch + 3 * kMinute, 0, false},
                      OfferCase{"OneTickLater", kLaunch + 3 * kMinute + 1, 0, true},
                      OfferCase{"FourRestarts", kLaunch + kMinute, 4, false},
                      OfferCase{"FiveRestarts", kLaunch + kMinute, 5, true},
                      OfferCase{"RestartsWrapAt256", kLaunch + kMinute, 256, false},
                      OfferCase{"TwoHundredSixtyOneRestartsAreFive", kLaunch + kMinute, 261, true},
                      OfferCase{"ClockSetForward", kLaunch + 24 * 60 * kMinute, 0, true},
                      OfferCase{"ClockSetBackLengthensTheWait",
                                kLaunch - 60 * kMinute + 3 * kMinute + 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The offer is due by the clock alone, as two restarts are too few. With nothing to show, the next
// time stays in the past, so the second offer is due as well.
TEST(InterstitialOffer, NoFillLeavesVolumeAndCountAndAsksForTheBannerAgain) {
  AdsGame g(AdsFill::kNone);
  g.Restarts(2);
  g.now = kLaunch + 5 * kMinute;
  for (int offer = 1; offer <= 2; ++offer) {
    g.manager().InterAd();
    EXPECT_FALSE(g.ads().showing());
    EXPECT_EQ(g.volume(), 1.0f);
    EXPECT_EQ(g.manager().countRestart, 2);
    EXPECT_EQ(g.manager().nextAdTime.ticks, kLaunch + 3 * kMinute);
    // One request at the start and one for each offer: 2 after the first and 3 after the second.
    EXPECT_EQ(g.ads().bannerRequests(), 1 + offer);
    // The load delay is half a second, or 30 frames, so 40 let the load be answered before the
    // next offer.
    g.game.Step(kLoadFrames);
  }
  EXPECT_EQ(g.StoredAdTime(), kLaunch + 3 * kMinute);
}

struct CloseCase {
  const char* name;
  bool rewarded;
  int watchFrames;        // frames shown before the close button is tapped
  bool renews;            // the close sets a new cooldown
  std::int64_t cooldown;  // its length
};

class AdvertisementClose : public ::testing::TestWithParam<CloseCase> {};

// Follows one advertisement from its request to its close, then reports the close again in several
// ways to show that the cooldown is set once.
TEST_P(AdvertisementClose, RestoresTheVolumeAndRenewsTheCooldownAsItEnds) {
  const CloseCase& c = GetParam();
  AdsGame g;
  // Five make the interstitial due. Three are too few for that but not zero, so a reset by the
  // rewarded video can be seen.
  g.Restarts(c.rewarded ? 3 : 5);
  g.now = kLaunch + kMinute;
  if (c.rewarded) {
    g.manager().RewardAd(300);
    // The kind is held in one byte: 300 - 256 = 44.
    EXPECT_EQ(g.manager().rewardKind, 44);
  } else {
    g.manager().InterAd();
  }
  ASSERT_EQ(g.ads().showing(), c.rewarded ? AdKind::kRewardedVideo : AdKind::kInterstitial);
  // A rewarded video shows at once; an interstitial silences the game when it appears.
  EXPECT_EQ(g.volume(), c.rewarded ? 0.0f : 1.0f);
  if (!c.rewarded) g.game.Step(kLeadFrames);
  g.game.Step(c.watchFrames);
  EXPECT_EQ(g.volume(), 0.0f);
  const auto countBefore = g.manager().countRestart;
  // Later than the request, to show that the cooldown runs from the close. The interstitial's ends
  // at 90 + 60 = 150 seconds after launch and the full video's at 90 + 120 = 210; a video closed
  // early leaves the first 180.
  g.now = kLaunch + 90 * AdsClock::kTicksPerSecond;
  g.TapButton(c.rewarded ? g.overlay().rewardedClose : g.overlay().interstitialClose);

  EXPECT_FALSE(g.ads().showing());
  EXPECT_EQ(g.volume(), 1.0f);
  const std::int64_t expected = c.renews ? g.now + c.cooldown : kLaunch + 3 * kMinute;
  EXPECT_EQ(g.manager().nextAdTime.ticks, expected);
  EXPECT_EQ(g.StoredAdTime(), expected);
  EXPECT_EQ(g.manager().countRestart, c.renews ? 0 : countBefore);
  EXPECT_FALSE((c.rewarded ? g.overlay().rewarded : g.overlay().interstitial)->activeSelf());

  // Exactly one close reaches the game, however often it is reported.
  const std::int64_t closedAt = g.now;
  // Moves the clock on, so that a second close taken as real would store a different time and fail
  // the check below.
  g.now += 10 * kMinute;
  g.overlay().CloseInterstitial();
  g.overlay().CloseRewarded();
  g.ads().Closed(true);
  g.game.Step(kLoadFrames);
  EXPECT_EQ(g.Count("adClose"), 1);
  EXPECT_EQ(g.manager().nextAdTime.ticks, expected);

  if (!c.rewarded) {
    // The next interstitial only once the minute has run out, or after 5 more restarts.
    g.now = closedAt + kMinute;
    // The clock is exactly at the new next time and the count is 0, so neither condition holds.
    // Five restarts then make the offer due without moving the clock.
    g.manager().InterAd();
    EXPECT_FALSE(g.ads().showing());
    g.Restarts(5);
    g.manager().InterAd();
    EXPECT_EQ(g.ads().showing(), AdKind::kInterstitial);
  }
  EXPECT_TRUE(g.game.errors.empty()) << g.game.errors.front();
}

// At 60 frames a second, 121 frames are just past the interstitial's two seconds and 181 just past
// the video's three, while 30 are half a second.
INSTANTIATE_TEST_SUITE_P(Cases, AdvertisementClose,
                         ::testing::Values(CloseCase{"Interstitial", false, 121, true, kMinute},
                                           CloseCase{"RewardedWatchedToTheEnd", true, 181, true,
                                                     2 * kMinute},
                                           CloseCase{"RewardedClosedEarly", true, 30, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Taps the button once too early and once in time. The early tap must leave the advertisement, the
// silence and the countdown as they are.
TEST(AdvertisementClose, TheInterstitialCloseButtonWorksOnlyAfterItsSeconds) {
  AdsGame g;
  g.Restarts(5);
  g.manager().InterAd();
  g.game.Step(kLeadFrames);
  g.game.Step(60);  // one second of two
  EXPECT_FALSE(g.overlay().interstitialClose->IsInteractable());
  g.TapButton(g.overlay().interstitialClose);
  EXPECT_EQ(g.ads().showing(), AdKind::kInterstitial);
  EXPECT_EQ(g.volume(), 0.0f);
  // One of the two seconds has run, so one is left.
  EXPECT_EQ(g.overlay().interstitialLabel->text, "CLOSE IN 1");
  g.game.Step(60);
  EXPECT_TRUE(g.overlay().interstitialClose->IsInteractable());
  g.TapButton(g.overlay().interstitialClose);
  EXPECT_FALSE(g.ads().showing());
  EXPECT_EQ(g.volume(), 1.0f);
}

TEST(AdvertisementClose, AdvertisementsRunWhileTheGameIsHalted) {
  AdsGame g;
  g.Restarts(5);
  // Halted before the offer, so both the lead and the countdown on the close button have to run
  // while the game's time stands still.
  g.engine().time().SetTimeScale(0.0f);
  g.manager().InterAd();
  g.game.Step(kLeadFrames);
  g.game.Step(121);
  g.TapButton(g.overlay().interstitialClose);
  EXPECT_FALSE(g.ads().showing());
  EXPECT_EQ(g.volume(), 1.0f);
}

TEST(AdsPacing, TheCompletionSoundIsHeardUntilTheInterstitialSilencesTheGame) {
  AdsGame g;
  g.Restarts(5);
  // This tap completes the level, so the offer comes from the game itself and not from a call in
  // the test.
  g.game.Tap(g.game.ScreenPointOf("Gull"));  // the only target: the level completes
  EXPECT_FALSE(g.game.session().game().isPlaying);
  EXPECT_EQ(g.ads().showing(), AdKind::kInterstitial);
  EXPECT_EQ(g.audio().played.back(), 3);
  EXPECT_TRUE(g.audio().SE01->isPlaying());
  EXPECT_EQ(g.volume(), 1.0f) << "the last find is heard as well as seen";
  EXPECT_EQ(g.manager().interstitialOffers, 1);
  g.game.Step(kLeadFrames);
  EXPECT_EQ(g.volume(), 0.0f);
}

// The last find lands first: its burst plays and the target's outline shows
// while the interstitial, taken at the completion, waits its lead; then it
// covers the result panel, which is there when it closes.
TEST(AdsPacing, ACompletionsInterstitialShowsAMomentAfterTheLastFind) {
  AdsGame g;
  g.Restarts(5);
  // Two minutes before the next time, so it is the five restarts that make the offer due.
  g.now = kLaunch + kMinute;
  GameManager& game = g.game.session().game();
  g.game.Tap(g.game.ScreenPointOf("Gull"));  // the only target: the level completes
  ASSERT_FALSE(game.isPlaying);
  EXPECT_EQ(g.ads().showing(), AdKind::kInterstitial);  // taken at once
  EXPECT_EQ(g.volume(), 1.0f);                          // and heard until it appears
  EXPECT_EQ(g.manager().interstitialOffers, 1);
  // The count is still 5, as only the close sets it back.
  EXPECT_EQ(g.manager().countRestart, 5);
  EXPECT_EQ(g.ads().bannerRequests(), 2);

  // Until the lead has run, the find is what shows.
  const int lead = static_cast<int>(AdsManager::kInterstitialLeadSeconds * 60.0f);
  // Stops two frames short of the lead. The three frames stepped below bring the total to lead +
  // 1, which is kLeadFrames.
  g.game.Step(lead - 2);
  EXPECT_FALSE(g.ads().onScreen());
  EXPECT_FALSE(g.overlay().interstitial->activeSelf());
  EXPECT_TRUE(g.game.TargetObject("Gull").GetComponent<Outline>()->enabled());
  EXPECT_EQ(g.Count("adShow"), 1);  // the banner's only
  g.game.Step(3);
  EXPECT_EQ(g.ads().onScreen(), AdKind::kInterstitial);
  EXPECT_TRUE(g.overlay().interstitial->activeSelf());
  EXPECT_EQ(g.volume(), 0.0f);
  // The show is traced when the interstitial appears, not when it is taken at the completion.
  EXPECT_EQ(g.Count("adShow"), 2);
  EXPECT_FALSE(game.correct->isPlaying()) << "the burst still plays under the advertisement";

  // Its close button's seconds count from its showing, and the pacing is as ever.
  g.game.Step(110);
  // 110 frames are short of the 120 that make two seconds, and the 12 that follow go past them.
  // Counted from the completion, the lead would have come off this wait.
  EXPECT_FALSE(g.overlay().interstitialClose->IsInteractable());
  g.game.Step(12);
  g.now = kLaunch + 2 * kMinute;
  g.TapButton(g.overlay().interstitialClose);
  EXPECT_FALSE(g.ads().showing());
  EXPECT_EQ(g.volume(), 1.0f);
  EXPECT_EQ(g.manager().countRestart, 0);
  EXPECT_EQ(g.manager().nextAdTime.ticks, g.now + kMinute);
  EXPECT_TRUE(game.result->activeSelf());
  EXPECT_TRUE(game.result->GetComponent<CanvasGroup>()->interactable);
  EXPECT_TRUE(g.game.errors.empty()) << g.game.errors.front();
}

// The VIDEO button and the video say what watching gives, and a note after
// a video watched to its end says it was given.
struct RewardTextCase {
  const char* name;
  Language language;
  // The four texts in the order a player meets them: on the console's button, with the video, in
  // place of its countdown once it has run out, and in the note after the close.
  const char* button;
  const char* gives;
  const char* earned;
  const char* given;
};

void PrintTo(const RewardTextCase& c, std::ostream* out) {
  *out << c.name;
}

class RewardTexts : public ::testing::TestWithParam<RewardTextCase> {};

// Walks through one rewarded video in one language and reads each text at the point where it
// should be on the screen.
TEST_P(RewardTexts, SayWhatTheVideoGivesAndThatItWasGiven) {
  const RewardTextCase& c = GetParam();
  AdsGame g;
  Engine& engine = g.engine();
  FindLocalizer(engine)->SetLanguage(c.language);
  // The language is changed first and a frame is run, so that the texts are read after they had a
  // chance to follow it.
  g.game.Step();
  auto text = [&](const std::string& path) {
    return testing::ObjectAt(engine, path).GetComponent<Text>()->text;
  };
  EXPECT_EQ(text("Canvas/Console/Reward/Gives"), c.button);
  g.manager().RewardAd(1);
  g.game.Step();
  EXPECT_EQ(text("Ads/Rewarded/Gives"), c.gives);
  // One frame more than the video's 180, so the countdown has given way to the earned text.
  g.game.Step(181);  // the video's three seconds
  EXPECT_EQ(text("Ads/Rewarded/Countdown"), c.earned);
  GameObject& notice = testing::ObjectAt(engine, "Ads/RewardNotice");
  // The reward is earned but the video is still open, and the note waits for the close.
  EXPECT_FALSE(notice.activeSelf());
  g.TapButton(g.overlay().rewardedClose);
  ASSERT_FALSE(g.ads().showing());
  ASSERT_TRUE(notice.activeInHierarchy());
  g.game.Step();
  EXPECT_EQ(text("Ads/RewardNotice/Text"), c.given);
  // Two frames past the note's own time, after which it must have hidden itself.
  g.game.Step(static_cast<int>(g.overlay().noticeSeconds * 60.0f) + 2);
  EXPECT_FALSE(notice.activeSelf());
  EXPECT_TRUE(g.game.errors.empty()) << g.game.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, RewardTexts,
    ::testing::Values(RewardTextCase{"English", Language::kEnglish, "2 MIN NO ADS",
                                     "Watch to the end for two minutes without advertisements.",
                                     "REWARD EARNED: TWO MINUTES WITHOUT ADS",
                                     "Reward given: two minutes without advertisements."},
                      RewardTextCase{"Chinese", Language::kChinese, "免广告 2 分钟",
                                     "看完视频，可享两分钟无广告。", "已获得奖励：两分钟无广告",
                                     "奖励已发放：两分钟无广告。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RewardTexts, AVideoClosedEarlyGivesNoNote) {
  AdsGame g;
  g.manager().RewardAd(1);
  // Half a second of the video's three, so the close comes before the reward is earned.
  g.game.Step(30);
  g.TapButton(g.overlay().rewardedClose);
  ASSERT_FALSE(g.ads().showing());
  EXPECT_FALSE(testing::ObjectAt(g.engine(), "Ads/RewardNotice").activeSelf());
}

// Checks what the scene connects to the two buttons. They are found by name among the console's
// children and clicked directly, so their place on the screen does not matter.
TEST(AdsPacing, TheConsoleButtonsCountRestartsAndAskForRewardedVideos) {
  AdsGame g;
  GameObject* console = g.game.session().game().console.get();
  ASSERT_NE(console, nullptr);
  GameObject* restart = nullptr;
  GameObject* reward = nullptr;
  for (int i = 0; i < console->transform().childCount(); ++i) {
    GameObject& child = console->transform().GetChild(i).gameObject();
    if (child.name() == "Restart") restart = &child;
    if (child.name() == "Reward") reward = &child;
  }
  ASSERT_NE(restart, nullptr);
  ASSERT_NE(reward, nullptr);
  restart->GetComponent<Button>()->Click();
  EXPECT_EQ(g.manager().countRestart, 1);
  g.game.Step(5);
  reward->GetComponent<Button>()->Click();
  EXPECT_EQ(g.ads().showing(), AdKind::kRewardedVideo);
  // The 1 comes from the scene's button, as the test passes no kind itself.
  EXPECT_EQ(g.manager().rewardKind, 1);
  EXPECT_TRUE(g.game.errors.empty()) << g.game.errors.front();
}

TEST(AdsPacing, TheBotClosesAnInterstitialBeforePlayingOn) {
  AdsGame g(AdsFill::kFull);
  // Makes the offer at the bot's first completion due.
  g.Restarts(5);
  AutoplayBot bot(g.game.session());
  std::string error;
  // Takes the bot's output, so that it does not mix with the test's own.
  std::FILE* out = std::tmpfile();
  EXPECT_TRUE(bot.Play(2, out, error)) << error;
  std::fclose(out);
  // The close sets the count to 0 and the clock stands still, so no later offer becomes due and
  // one show is expected.
  EXPECT_EQ(g.ads().shows(), 1);
  EXPECT_EQ(g.Count("adClose"), 1);
  EXPECT_EQ(g.volume(), 1.0f);
  EXPECT_EQ(g.manager().countRestart, 0);
  EXPECT_EQ(g.game.session().profile().levelNum, 2);
}

// The player's mute setting and an advertisement's silence: the advertisement
// holds the game at 0 while it shows whatever M does, and its close gives back
// what the setting calls for, so the settings button never says SOUND OFF
// while the game plays sound.
struct MuteCase {
  const char* name;
  AdKind kind;
  bool mutedBefore;   // M before the advertisement
  bool pressMDuring;  // M while it shows
  bool mutedAfter;    // the setting once it closed
};

class MuteAndAdvertisement : public ::testing::TestWithParam<MuteCase> {};

// Sets the mute with the M key, shows an advertisement, may press M again under it, and checks
// that the silence lasts until the close and that the setting alone decides the volume afterwards.
TEST_P(MuteAndAdvertisement, TheCloseRestoresWhatTheMuteSettingCallsFor) {
  const MuteCase& c = GetParam();
  AdsGame g;
  PlayerSetting& profile = g.game.session().profile();
  // Reads the setting from its file, to show that a press under the advertisement is saved at once
  // though it cannot be heard.
  auto storedMute = [&g] {
    return SaveService::Of(g.engine()).Read<bool>("Mute", PlayerSetting::kPlainFile, nullptr);
  };
  if (c.mutedBefore) g.PressKey(Key::kM);
  ASSERT_EQ(profile.isMute, c.mutedBefore);
  g.Show(c.kind);
  ASSERT_EQ(g.ads().showing(), c.kind);
  // Holds for both kinds, because Show runs the interstitial's lead before it returns.
  EXPECT_EQ(g.volume(), 0.0f);
  if (c.pressMDuring) {
    g.PressKey(Key::kM);
    EXPECT_EQ(profile.isMute, c.mutedAfter);
    EXPECT_EQ(storedMute(), c.mutedAfter);
    EXPECT_EQ(g.volume(), 0.0f) << "M turned the sound on under the advertisement";
  }
  // 130 frames pass the interstitial's 120 but not the video's 180, so the video is closed early,
  // which must give the sound back just the same.
  g.game.Step(130);  // past the interstitial's seconds
  EXPECT_EQ(g.volume(), 0.0f);
  g.TapButton(c.kind == AdKind::kInterstitial ? g.overlay().interstitialClose
                                              : g.overlay().rewardedClose);
  ASSERT_FALSE(g.ads().showing());
  EXPECT_EQ(profile.isMute, c.mutedAfter);
  EXPECT_EQ(g.volume(), c.mutedAfter ? 0.0f : 1.0f);
  g.game.Step();
  const MuteLabel& label = *profile.gameObject().GetComponent<MuteLabel>();
  // Compared with the volume itself and not with the setting, so a label that disagrees with what
  // is heard fails.
  EXPECT_EQ(label.label->text, g.volume() == 0.0f ? "SOUND OFF" : "SOUND ON");
  EXPECT_TRUE(g.game.errors.empty()) << g.game.errors.front();
}

// The setting changes only where M is pressed during the advertisement; in the other cases it ends
// as it began.
INSTANTIATE_TEST_SUITE_P(
    Cases, MuteAndAdvertisement,
    ::testing::Values(
        MuteCase{"MutedInterstitialStaysSilent", AdKind::kInterstitial, true, false, true},
        MuteCase{"UnmutedInterstitialSoundsAgain", AdKind::kInterstitial, false, false, false},
        MuteCase{"MutedRewardedStaysSilent", AdKind::kRewardedVideo, true, false, true},
        MuteCase{"UnmutedRewardedSoundsAgain", AdKind::kRewardedVideo, false, false, false},
        MuteCase{"MDuringAnInterstitialMutes", AdKind::kInterstitial, false, true, true},
        MuteCase{"MDuringAnInterstitialUnmutesOnlyAfterIt", AdKind::kInterstitial, true, true,
                 false},
        MuteCase{"MDuringARewardedVideoUnmutesOnlyAfterIt", AdKind::kRewardedVideo, true, true,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Turns the sound on through the audio manager instead of the M key. The advertisement's silence
// must hold against this way too, and the close brings the volume back, as the player has not
// muted the game.
TEST(MuteAndAdvertisement, TheSoundOperationKeepsTheGameSilentUnderAnAdvertisement) {
  AdsGame g;
  g.Show(AdKind::kRewardedVideo);
  g.audio().MuteSE(false);
  EXPECT_EQ(g.volume(), 0.0f);
  g.TapButton(g.overlay().rewardedClose);
  EXPECT_EQ(g.volume(), 1.0f);
}

// The scene's controls call operations by name with a whole-number argument.
class SceneObjects final : public LoadContext {
 public:
  // Gives the codec the running scene in which to look up a control's target by path. It keeps a
  // reference, so the engine must outlive it.
  explicit SceneObjects(Engine& engine) : engine_(engine) {}
  GameObject* Resolve(std::string_view path) const override { return engine_.Find(path); }

 private:
  Engine& engine_;
};

struct SaveAdTimeCase {
  const char* name;
  int minutes;
  bool sets;
};

class SaveAdTimeControl : public ::testing::TestWithParam<SaveAdTimeCase> {};

// Reads a control's event from JSON, as the scene describes it, and invokes it, so the lookup of
// the component and operation by name and the range check on the argument are tested together.
TEST_P(SaveAdTimeControl, BindsByNameAndTakesOnlyMinutesFrom0To255) {
  const SaveAdTimeCase& c = GetParam();
  AdsGame g;
  // Three restarts, so that both a reset to 0 and a count left alone can be told apart.
  g.Restarts(3);
  // A minute on, so that the refused cases, which keep three minutes after launch, differ from the
  // accepted ones.
  g.now = kLaunch + kMinute;
  UiEvent onClick;
  FieldCodec<UiEvent>::Read(nlohmann::json::array({{{"target", "GameController"},
                                                    {"component", "AdsManager"},
                                                    {"operation", "SaveAdTime"},
                                                    {"argument", c.minutes}}}),
                            onClick, SceneObjects(g.engine()));
  onClick.Invoke();
  const std::int64_t expected = c.sets ? g.now + c.minutes * kMinute : kLaunch + 3 * kMinute;
  EXPECT_EQ(g.manager().nextAdTime.ticks, expected);
  EXPECT_EQ(g.StoredAdTime(), expected);
  EXPECT_EQ(g.manager().countRestart, c.sets ? 0 : 3);
  // An argument out of range is expected to be ignored without an error being logged.
  EXPECT_TRUE(g.game.errors.empty()) << g.game.errors.front();
}

// Zero is accepted and makes the next time the present one; ten gives 11 minutes after launch. 256
// must be refused and not wrapped to 0, which would set the time to now and clear the count. This
// differs from the kind passed to RewardAd, where 300 becomes 44.
INSTANTIATE_TEST_SUITE_P(Cases, SaveAdTimeControl,
                         ::testing::Values(SaveAdTimeCase{"Zero", 0, true},
                                           SaveAdTimeCase{"TenMinutes", 10, true},
                                           SaveAdTimeCase{"TheLargest", 255, true},
                                           SaveAdTimeCase{"OnePast", 256, false},
                                           SaveAdTimeCase{"Negative", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ts
