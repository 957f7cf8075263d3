// The local ads service on a bare engine: starting, loading and fill, the
// service's own timed presentation, closed callbacks and remembered consents.
#include "ads/ads_service.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/trace.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using testing::EngineTest;
using ::testing::HasSubstr;
using testing::ScratchDir;

// Runs a headless engine in steps of a tenth of a second and checks the ads service from three
// sides: its getters, the events it traces and the warnings it logs. A test sets the settings and
// the forced fill first, then calls InitAds, which sends the first requests, then steps frames so
// that loads, shows and closes fall due. The consent tests work through the data folder instead:
// they write or damage the file there and start a fresh Service over the same folder to see what
// is read back.
constexpr float kFrame = 0.1f;

// A headless engine over a data folder of its own, with the trace and the
// log's warnings recorded.
class Service {
 public:
  explicit Service(const std::filesystem::path& data) {
    EngineConfig config;
    config.assetsPath = EngineTest::AssetsPath();
    config.persistentDataPath = data;
    engine = std::make_unique<Engine>(backend, std::move(config));
    // Both sinks hold this object's address, so a Service has to stay where it was built: a moved
    // one would leave them writing into the old object.
    engine->log().SetSink([this](LogLevel level, std::string_view message) {
      // Whatever is not kInfo lands here, errors too, so an empty list means that nothing worse
      // than information was logged.
      if (level != LogLevel::kInfo) warnings.emplace_back(message);
    });
    Trace::Of(*engine).SetSink([this](const nlohmann::json& event) { events.push_back(event); });
  }

  AdsService& ads() { return AdsService::Of(*engine); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
  }
  // With no kind given, events of every kind count. An event without a "kind" field is read as
  // having an empty one, so it matches only a call that names no kind. The "event" field is read
  // through a const reference, which cannot add a missing key, so a traced event has to carry it.
  int Count(const std::string& event, const std::string& kind = "") const {
    int n = 0;
    for (const auto& e : events) {
      if (e["event"] == event && (kind.empty() || e.value("kind", "") == kind)) ++n;
    }
    return n;
  }

  // Members are destroyed in reverse order, so the engine goes before the backend it was built
  // with.
  HeadlessBackend backend;
  std::unique_ptr<Engine> engine;
  std::vector<nlohmann::json> events;
  std::vector<std::string> warnings;
};

// At kFrame a load takes 10 frames, an interstitial runs for 30 and a rewarded video for 50. The
// frame counts in the tests rest on these figures.
AdsSettings Quick(float fillRate = 1.0f) {
  AdsSettings settings;
  settings.loadDelaySeconds = 1.0f;
  settings.fillRate = fillRate;
  settings.interstitialSeconds = 3.0f;
  settings.rewardedSeconds = 5.0f;
  return settings;
}

TEST(AdsStart, NothingIsRequestedBeforeInitAdsAndASecondInitDoesNothing) {
  ScratchDir data;
  Service s(data.path());
  s.ads().SetSettings(Quick());
  // Three seconds is three load delays, so a load begun before InitAds would have come in by now.
  s.Step(30);
  EXPECT_FALSE(s.ads().HasInterstitial());
  EXPECT_FALSE(s.ads().HasRewardedVideo());
  // A banner placed too early is dropped, not queued: the count stays at 0 here and is exactly 2
  // after the two later placements.
  s.ads().PlaceBanner(BannerPosition::kBottom, BannerType::kSmart);
  EXPECT_EQ(s.ads().bannerRequests(), 0);
  EXPECT_FALSE(s.ads().bannerShown());
  EXPECT_EQ(s.Count("adRequest"), 0);

  s.ads().InitAds();
  s.ads().InitAds();
  EXPECT_EQ(s.Count("adsInit"), 1);
  EXPECT_EQ(s.Count("adRequest", "interstitial"), 1);
  EXPECT_EQ(s.Count("adRequest", "rewardedVideo"), 1);
  s.Step(9);  // 0.9 s: still loading
  EXPECT_FALSE(s.ads().HasInterstitial());
  s.Step(1);
  EXPECT_TRUE(s.ads().HasInterstitial());
  EXPECT_TRUE(s.ads().HasRewardedVideo());
  s.ads().PlaceBanner(BannerPosition::kBottom, BannerType::kSmart);
  // A repeated placement counts as a request, but the banner is already up, so just one adShow is
  // traced for the two.
  s.ads().PlaceBanner(BannerPosition::kBottom, BannerType::kSmart);
  EXPECT_EQ(s.ads().bannerRequests(), 2);
  EXPECT_TRUE(s.ads().bannerShown());
  EXPECT_EQ(s.Count("adShow", "banner"), 1);
}

TEST(AdsStart, TheGameSettingsFileGivesTheAdsSettings) {
  ScratchDir data;
  Service s(data.path());
  // There is no SetSettings here, so the values must come from the game's own file. They are
  // compared with that file as parsed below, and changing a number in it does not break the test.
  s.ads().InitAds();
  const nlohmann::json file =
      nlohmann::json::parse(std::ifstream(EngineTest::AssetsPath() / "settings.json"))["ads"];
  EXPECT_FLOAT_EQ(s.ads().settings().loadDelaySeconds, file["loadDelaySeconds"].get<float>());
  EXPECT_FLOAT_EQ(s.ads().settings().fillRate, file["fillRate"].get<float>());
  EXPECT_FLOAT_EQ(s.ads().settings().interstitialSeconds, file["interstitialSeconds"].get<float>());
  EXPECT_FLOAT_EQ(s.ads().settings().rewardedSeconds, file["rewardedSeconds"].get<float>());
}

struct BadSetting {
  // Becomes part of the test's name, so within one suite it must be unique and made of letters,
  // digits or underscores.
  const char* name;
  nlohmann::json ads;
  const char* mentions;
};

class AdsSettingsFile : public ::testing::TestWithParam<BadSetting> {};

TEST_P(AdsSettingsFile, RefusesSettingsOutOfRange) {
  // Only std::invalid_argument is caught. A wrong type, as in TextLength, must therefore be turned
  // into that exception too; the JSON library's own type error would escape and fail the test.
  try {
    AdsSettings::FromJson(GetParam().ads);
    FAIL() << "accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), HasSubstr(GetParam().mentions));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdsSettingsFile,
    ::testing::Values(BadSetting{"FillAboveOne", {{"fillRate", 1.5}}, "fillRate"},
                      BadSetting{"NegativeDelay", {{"loadDelaySeconds", -1}}, "loadDelaySeconds"},
                      BadSetting{"TextLength", {{"rewardedSeconds", "long"}}, "rewardedSeconds"},
                      BadSetting{"NotAnObject", nlohmann::json::array(), "\"ads\""}),
    [](const auto& info) { return std::string(info.param.name); });

struct FillCase {
  const char* name;
  float fillRate;
  // Anything but kSettings overrides fillRate. The two forced cases pair it with the opposite
  // rate, 0 with kFull and 1 with kNone, to show which of them wins.
  AdsFill forced;
  bool filled;
};

// The plain TEST further down can share this name, because the parameterised cases are registered
// under "Cases/AdsFillRate".
class AdsFillRate : public ::testing::TestWithParam<FillCase> {};

TEST_P(AdsFillRate, LoadsFillAsTheRateOrTheForcingSays) {
  const FillCase& c = GetParam();
  ScratchDir data;
  Service s(data.path());
  s.ads().SetSettings(Quick(c.fillRate));
  s.ads().ForceFill(c.forced);
  s.ads().InitAds();
  // The extra half delay keeps the counts clear of a load that would end right on the last frame.
  s.Step(35);  // three load delays and a half
  EXPECT_EQ(s.ads().HasInterstitial(), c.filled);
  EXPECT_EQ(s.ads().HasRewardedVideo(), c.filled);
  // A load that does not fill is asked again after each delay.
  EXPECT_EQ(s.Count("adNoFill", "interstitial"), c.filled ? 0 : 3);
  // Without fill, the request made at InitAds is followed by one after each failure at 1, 2 and 3
  // s: 1 + 3 = 4. A filled slot keeps its advertisement and asks for no more.
  EXPECT_EQ(s.Count("adRequest", "interstitial"), c.filled ? 1 : 4);
  s.ads().PlaceBanner(BannerPosition::kBottom, BannerType::kSmart);
  // Banners do not follow the rate: RateZero still shows one, and only a forced kNone holds it
  // back.
  EXPECT_EQ(s.ads().bannerShown(), c.forced != AdsFill::kNone);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdsFillRate,
                         ::testing::Values(FillCase{"RateOne", 1.0f, AdsFill::kSettings, true},
                                           FillCase{"RateZero", 0.0f, AdsFill::kSettings, false},
                                           FillCase{"ForcedFull", 0.0f, AdsFill::kFull, true},
                                           FillCase{"ForcedNone", 1.0f, AdsFill::kNone, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdsFillRate, AHalfRateFillsSomeLoadsAndNotOthers) {
  ScratchDir data;
  Service s(data.path());
  s.ads().SetSettings(Quick(0.5f));
  s.ads().InitAds();
  // A round spans about one load delay, so 40 rounds give about 40 results, some 20 of each sort
  // at half rate. The bound of 5 leaves wide room for chance.
  for (int show = 0; show < 40; ++show) {
    s.Step(10);
    if (s.ads().HasInterstitial()) {
      // Playing empties the slot, since a full one would ask for nothing further. The frame after
      // CloseEarly lets the close go through and the next load begin. No callback is needed for
      // this.
      s.ads().PlayInterstitial(nullptr);
      s.ads().CloseEarly();
      s.Step(1);
    }
  }
  EXPECT_GT(s.Count("adLoaded", "interstitial"), 5);
  EXPECT_GT(s.Count("adNoFill", "interstitial"), 5);
}

// The service's own presentation, when no overlay is given.
struct TimedCase {
  const char* name;
  bool rewarded;
  bool closeEarlyAfterOne;  // closed one frame after the show
  int framesToClose;        // frames after the show until the callback has run
  // What the callback is to report. An interstitial's callback takes no argument, so the test
  // itself writes false for it.
  bool completed;
};

class TimedPresenter : public ::testing::TestWithParam<TimedCase> {};

TEST_P(TimedPresenter, ClosesOnTimeAndCallsBackOnceFromAFrame) {
  const TimedCase& c = GetParam();
  ScratchDir data;
  Service s(data.path());
  s.ads().SetSettings(Quick());
  s.ads().InitAds();
  s.Step(10);
  int calls = 0;
  // Starts as the opposite of what is expected, so the last comparison can pass only if the
  // callback has set it.
  bool completed = !c.completed;
  if (c.rewarded) {
    ASSERT_TRUE(s.ads().HasRewardedVideo());
    s.ads().PlayRewardedVideo([&](bool done) {
      ++calls;
      completed = done;
    });
  } else {
    ASSERT_TRUE(s.ads().HasInterstitial());
    s.ads().PlayInterstitial([&] {
      ++calls;
      completed = false;
    });
  }
  EXPECT_EQ(calls, 0);  // never inside Play
  EXPECT_EQ(s.ads().showing(), c.rewarded ? AdKind::kRewardedVideo : AdKind::kInterstitial);
  // Both kinds were loaded by now, yet neither is offered while one of them is showing.
  EXPECT_FALSE(s.ads().HasInterstitial());
  EXPECT_FALSE(s.ads().HasRewardedVideo());
  if (c.closeEarlyAfterOne) {
    s.Step(1);
    s.ads().CloseEarly();
  }
  // Stops one frame short of the close. For 30 frames this steps 29; for an early close at 2 it
  // steps 2 - 1 - 1 = 0, as one frame has already run.
  s.Step(c.framesToClose - (c.closeEarlyAfterOne ? 1 : 0) - 1);
  EXPECT_EQ(calls, 0);
  s.Step(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(completed, c.completed);
  EXPECT_FALSE(s.ads().showing());
  s.ads().Closed(true);  // a late report from a presenter changes nothing
  // Eight seconds outlasts the longest show, 5 s, and the 1 s load after it, so a second callback
  // would have turned up.
  s.Step(80);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.Count("adClose"), 1);
  // The next one loads after the close.
  EXPECT_TRUE(c.rewarded ? s.ads().HasRewardedVideo() : s.ads().HasInterstitial());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimedPresenter,
    ::testing::Values(TimedCase{"InterstitialAfterItsSeconds", false, false, 30, false},
                      TimedCase{"RewardedWatchedToTheEnd", true, false, 50, true},
                      TimedCase{"RewardedClosedEarly", true, true, 2, false},
                      TimedCase{"InterstitialClosedEarly", false, true, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimedPresenter, RealTimeRunsWhileTheGameIsHalted) {
  ScratchDir data;
  Service s(data.path());
  s.ads().SetSettings(Quick());
  // Set before InitAds, so that the load delay as well as the presentation has to run on real
  // time.
  s.engine->time().SetTimeScale(0.0f);
  s.ads().InitAds();
  s.Step(10);
  int calls = 0;
  s.ads().PlayInterstitial([&] { ++calls; });
  s.Step(30);
  EXPECT_EQ(calls, 1);
}

// An interstitial given a lead is taken at once and shown only once the lead
// has run; its own seconds count from its showing.
TEST(TimedPresenter, AnInterstitialsLeadComesBeforeItsShowingAndItsSeconds) {
  ScratchDir data;
  Service s(data.path());
  s.ads().SetSettings(Quick());  // 3 s an interstitial, frames of 0.1 s
  s.ads().InitAds();
  s.Step(11);
  ASSERT_TRUE(s.ads().HasInterstitial());
  int calls = 0;
  s.ads().PlayInterstitial([&] { ++calls; }, 1.0f);
  // An interstitial counts as showing, and in shows(), from the moment it is taken; onScreen() and
  // the adShow event wait for the lead to end.
  EXPECT_EQ(s.ads().showing(), AdKind::kInterstitial);
  EXPECT_FALSE(s.ads().onScreen());
  EXPECT_FALSE(s.ads().HasInterstitial());
  EXPECT_EQ(s.ads().shows(), 1);
  s.Step(9);
  EXPECT_FALSE(s.ads().onScreen());
  EXPECT_EQ(s.Count("adShow", "interstitial"), 0);
  s.Step(1);
  EXPECT_EQ(s.ads().onScreen(), AdKind::kInterstitial);
  EXPECT_EQ(s.Count("adShow", "interstitial"), 1);
  // With the 10 frames of lead counted in, the close would come 20 frames after the showing, so 29
  // quiet frames rule that out.
  s.Step(29);
  EXPECT_EQ(calls, 0) << "the lead was counted into its seconds";
  s.Step(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(s.ads().showing());
  EXPECT_FALSE(s.ads().onScreen());
}

TEST(TimedPresenter, PlayingWithNothingLoadedClosesAtOnceFromTheNextFrame) {
  ScratchDir data;
  Service s(data.path());
  s.ads().SetSettings(Quick());
  s.ads().InitAds();
  int calls = 0;
  bool completed = true;
  // No frame has run since InitAds, so the load is still under way. The callback comes all the
  // same, with false, so a caller waiting on it is not left hanging, and no show is counted.
  s.ads().PlayRewardedVideo([&](bool done) {
    ++calls;
    completed = done;
  });
  EXPECT_EQ(calls, 0);
  s.Step(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(completed);
  EXPECT_EQ(s.ads().shows(), 0);
}

// --- consents

nlohmann::json ConsentFile(const std::filesystem::path& data) {
  // Reads from disk at each call. A missing or half-written file makes the parser throw, which
  // fails the test on the spot.
  return nlohmann::json::parse(std::ifstream(data / AdsService::kConsentFile));
}

TEST(AdsConsent, IsWrittenAtOnceAndReadBackAtTheNextStart) {
  ScratchDir data;
  {
    // The block ends this engine before the second one starts, so the second can know the consents
    // only from the file.
    Service first(data.path());
    first.ads().InitAds();
    EXPECT_FALSE(first.ads().adsConsent());
    first.ads().SetAdsConsent(true);
    // Setting one consent writes both, the untouched one with its current value.
    EXPECT_EQ(ConsentFile(data.path()), (nlohmann::json{{"ads", true}, {"ccpa", false}}));
    first.ads().SetCcpaConsent(true);
    EXPECT_EQ(ConsentFile(data.path()), (nlohmann::json{{"ads", true}, {"ccpa", true}}));
    EXPECT_EQ(first.Count("adsConsent"), 2);
    // Nothing half-written is left beside it.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
      files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{AdsService::kConsentFile});
  }
  Service second(data.path());
  EXPECT_FALSE(second.ads().adsConsent());  // read at InitAds, not before
  second.ads().InitAds();
  EXPECT_TRUE(second.ads().adsConsent());
  EXPECT_TRUE(second.ads().ccpaConsent());
  EXPECT_TRUE(second.warnings.empty());
}

class DamagedConsent : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedConsent, IsReportedKeptAsideAndIgnored) {
  ScratchDir data;
  const auto path = data.path() / AdsService::kConsentFile;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // service looks for it.
  std::ofstream(path) << GetParam();
  Service s(data.path());
  s.ads().InitAds();
  EXPECT_FALSE(s.ads().adsConsent());
  EXPECT_FALSE(s.ads().ccpaConsent());
  EXPECT_THAT(s.warnings, Contains(HasSubstr("damaged")));
  const auto aside = data.path() / (std::string(AdsService::kConsentFile) + ".damaged-1");
  ASSERT_TRUE(std::filesystem::exists(aside));
  std::ifstream in(aside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), GetParam());
  EXPECT_EQ(s.Count("adRequest", "interstitial"), 1);  // the service starts all the same
}

// The last two cases are valid JSON with one good field each, but a number in place of a boolean
// or a missing field condemns the whole file: the good field is not taken either.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedConsent,
                         ::testing::Values("{\"ads\": tru", "", "[true, true]",
                                           "{\"ads\": 1, \"ccpa\": true}", "{\"ads\": true}"));

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DamagedConsent, EachDamagedFileIsKeptUnderTheNextFreeNumber) {
  ScratchDir data;
  const auto path = data.path() / AdsService::kConsentFile;
  const auto aside = [&](int n) {
    return std::filesystem::path(path.string() + ".damaged-" + std::to_string(n));
  };
  // Number 2 is taken beforehand. The first damage goes to 1, the second skips 2 and goes to 3,
  // the third to 4, and no earlier copy is overwritten.
  std::ofstream(aside(2)) << "kept by an earlier launch";
  for (const char* damage : {"first {", "second {", "third {"}) {
    std::ofstream(path) << damage;
    Service s(data.path());
    s.ads().InitAds();
    // The damaged file is moved, not copied, so the next launch does not meet it again.
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  EXPECT_EQ(Bytes(aside(1)), "first {");
  EXPECT_EQ(Bytes(aside(2)), "kept by an earlier launch");
  EXPECT_EQ(Bytes(aside(3)), "second {");
  EXPECT_EQ(Bytes(aside(4)), "third {");
}

// A consent file the game cannot read is no damage: it stays, and the game
// starts at once (a FIFO is never waited on).
TEST(UnreadableConsent, IsReportedAndLeftInPlace) {
  ScratchDir data;
  const auto path = data.path() / AdsService::kConsentFile;
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
  // service that simply opened the path would hang in InitAds.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  Service s(data.path());
  s.ads().InitAds();
  EXPECT_TRUE(s.ads().initialized());
  EXPECT_FALSE(s.ads().adsConsent());
  // One and the same warning must hold the path and both phrases; spread over several messages
  // they would not match.
  EXPECT_THAT(s.warnings, Contains(AllOf(HasSubstr(path.string()), HasSubstr("cannot be read"),
                                         HasSubstr("not a regular file"))));
  EXPECT_TRUE(std::filesystem::is_fifo(path));
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".damaged-1"));
}

}  // namespace
}  // namespace ts
