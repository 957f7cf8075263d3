/*
 * Checks how pause and focus notices from the platform become one background status, and how a
 * change of it reaches the subscribers. The fixture registers the start-up hook that makes the
 * observer; the hook has to run, through Event() or a scene load, before Instance() can be used.
 * Notices are queued on the backend and delivered by Step(), and spies write each call into a
 * shared journal that the tests compare with the expected lines. Two tables cover the sequences of
 * notices and the subscription rules, and a last test changes the subscriptions from several
 * threads at once.
 */
#include "frame/application_background_observer.h"

#include <algorithm>
#include <latch>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/event_spy.h"
#include "platform/scene_template.h"
#include "support/engine_test.h"

namespace ts {
namespace {

using testing::EventSpy;
using testing::Journal;
using Handler = ApplicationBackgroundObserver::Handler;

// Subscribes to the observer when it awakes, as the profile load does.
class AwakeSubscriber final : public EventSpy {
 public:
  void Awake() override {
    // A missing observer becomes a journal line instead of a null access, so a wrong start-up
    // order shows as a readable mismatch in the test.
    ApplicationBackgroundObserver* observer = ApplicationBackgroundObserver::Instance();
    if (observer == nullptr) {
      Record(label + ":no observer");
      return;
    }
    // EventSpy is named as the bound type because OnStatus belongs to it, while *this is an
    // AwakeSubscriber.
    observer->ChangedBackgroundStatus.Subscribe(
        Handler::Bind<EventSpy>(*this, &EventSpy::OnStatus));
  }
};

class BackgroundObserverTest : public testing::EngineTest {
 protected:
  // Only registers the hook and does not run it, so a test can still see the time before the
  // observer exists.
  BackgroundObserverTest() { engine->AddStartupHook(&ApplicationBackgroundObserver::Initialize); }

  // The observer, after the start-up hooks ran.
  ApplicationBackgroundObserver::BackgroundEvent& Event() {
    // Tests call this several times and expect earlier subscriptions to remain, so running the
    // hooks again must leave the same observer in place.
    engine->RunStartupHooks();
    return ApplicationBackgroundObserver::Instance()->ChangedBackgroundStatus;
  }
  // Makes a new handler on each call. Unsubscribing with one works because handlers compare equal
  // when they bind the same spy and method, not because they are the same object.
  Handler StatusOf(const std::string& label) {
    return Handler::Bind(spies[label], &EventSpy::OnStatus);
  }
  std::size_t CallsOf(const std::string& line) const {
    return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), line));
  }

  // Declared before the roster, which keeps a reference to it, so the journal outlives the roster.
  Journal journal;
  testing::SpyRoster spies{*engine, journal};
};

TEST_F(BackgroundObserverTest, StartupHookMakesObserverBeforeFirstSceneAndKeepsItAcrossLoads) {
  EXPECT_EQ(ApplicationBackgroundObserver::Instance(), nullptr);
  EXPECT_EQ(engine->Find("ApplicationBackgroundObserver"), nullptr);

  Template game(*engine, "game");
  auto& subscriber = game.CreateRoot("Controller").AddComponent<AwakeSubscriber>();
  // Label and journal are set before the scene loads, since Awake subscribes during the load and
  // the handler writes through both.
  subscriber.label = "Controller";
  subscriber.journal = &journal;
  engine->LoadScene(game);

  ApplicationBackgroundObserver* observer = ApplicationBackgroundObserver::Instance();
  ASSERT_NE(observer, nullptr);
  GameObject* object = engine->Find("ApplicationBackgroundObserver");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetComponent<ApplicationBackgroundObserver>(), observer);
  EXPECT_TRUE(object->survivesSceneLoads());
  backend.QueuePause(true);
  Step();
  // This line proves that the observer existed when the scene object awoke; otherwise the journal
  // would hold "Controller:no observer".
  EXPECT_EQ(journal, Journal{"Controller:true"});

  Template next(*engine, "next");
  next.CreateRoot("Stage");
  engine->LoadScene(next);
  Step();
  // Without this check the ones below would also pass if the second scene had never replaced the
  // first.
  ASSERT_EQ(engine->Find("Controller"), nullptr) << "the scene load did not happen";
  EXPECT_EQ(ApplicationBackgroundObserver::Instance(), observer);
  EXPECT_EQ(engine->Find("ApplicationBackgroundObserver"), object);
  int observers = 0;
  for (const GameObject* root : engine->roots()) {
    // The comparison adds 1 for a match and 0 otherwise, so a second observer made by the load
    // would give 2.
    observers += root->name() == "ApplicationBackgroundObserver";
  }
  EXPECT_EQ(observers, 1);

  // The destroyed subscriber's handler is skipped; the status still changes.
  backend.QueuePause(false);
  Step();
  EXPECT_FALSE(observer->isBackground);
  // Still the one line from before: the handler's target went away with the first scene and must
  // not be called, and no error may be logged for it.
  EXPECT_EQ(journal, Journal{"Controller:true"});
  ExpectNoErrors();
}

// ---------------------------------------------------------------- transitions

struct Notice {
  enum Kind { kPause, kFocus } kind;
  bool value;
};
constexpr Notice Pause(bool paused) {
  return {Notice::kPause, paused};
}
constexpr Notice Focus(bool hasFocus) {
  return {Notice::kFocus, hasFocus};
}

// Notices that arrive in this order, the lines the spy must write, and the status left at the end.
struct TransitionCase {
  const char* name;
  std::vector<Notice> notices;
  Journal raised;
  bool background;
};
void PrintTo(const TransitionCase& c, std::ostream* out) {
  *out << c.name;
}

// Leaving the game can bring both a pause and a focus loss, in either order, and they must count
// as one change. Pause(true), Focus(false), Pause(false), Focus(true) therefore gives one true and
// one false, not two of each. The table does not say which of the two returning notices raises the
// false.
const TransitionCase kTransitionCases[] = {
    {"PauseThenFocusLossRaisesTrueOnce", {Pause(true), Focus(false)}, {"S:true"}, true},
    {"LeavingAndComingBackRaisesTrueThenFalse",
     {Pause(true), Focus(false), Pause(false), Focus(true)},
     {"S:true", "S:false"},
     false},
    {"FocusLossThenPauseThenFocusGainThenResume",
     {Focus(false), Pause(true), Focus(true), Pause(false)},
     {"S:true", "S:false"},
     false},
    {"FocusLossAndGainWithoutPause", {Focus(false), Focus(true)}, {"S:true", "S:false"}, false},
    {"FirstFocusGainRaisesNothing", {Focus(true)}, {}, false},
    {"ResumeInTheForegroundRaisesNothing", {Pause(false), Focus(true)}, {}, false},
    {"RepeatedPauseRaisesOnce", {Pause(true), Pause(true), Focus(false)}, {"S:true"}, true},
};

class BackgroundObserverTransition : public BackgroundObserverTest,
                                     public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(BackgroundObserverTransition, RaisesOncePerChangeOfStatus) {
  // Subscribing comes before the notices are delivered and also makes sure that the hook has run,
  // since Instance() is used below.
  Event().Subscribe(StatusOf("S"));
  for (const Notice& notice : GetParam().notices) {
    if (notice.kind == Notice::kPause) {
      backend.QueuePause(notice.value);
    } else {
      backend.QueueFocus(notice.value);
    }
  }
  // One step delivers the whole queue, so changes that follow each other within a step must each
  // be raised and not merged into the last.
  Step();
  EXPECT_EQ(journal, GetParam().raised);
  EXPECT_EQ(ApplicationBackgroundObserver::Instance()->isBackground, GetParam().background);
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Cases, BackgroundObserverTransition, ::testing::ValuesIn(kTransitionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- handlers

struct Subscription {
  bool subscribe;
  const char* label;
};
constexpr Subscription Sub(const char* label) {
  return {true, label};
}
constexpr Subscription Unsub(const char* label) {
  return {false, label};
}

// Raised lines double as the expected number of remaining subscriptions, because each one writes a
// single line for the single change.
struct HandlerCase {
  const char* name;
  std::vector<Subscription> subscriptions;
  Journal raised;  // on going to the background
};
void PrintTo(const HandlerCase& c, std::ostream* out) {
  *out << c.name;
}

// Removal takes the latest equal entry: A, B, A without A leaves A, B, while taking the earliest
// would leave B, A. In the last case the second removal of A finds nothing and must not take the
// built-in handler instead.
const HandlerCase kHandlerCases[] = {
    {"NoSubscriberOnlyTheDoNothingHandler", {}, {}},
    {"CalledInSubscriptionOrder", {Sub("A"), Sub("B"), Sub("C")}, {"A:true", "B:true", "C:true"}},
    {"SubscribedTwiceCalledTwice", {Sub("A"), Sub("A")}, {"A:true", "A:true"}},
    {"UnsubscribeRemovesOnlyThatHandler",
     {Sub("A"), Sub("B"), Sub("C"), Unsub("B")},
     {"A:true", "C:true"}},
    {"UnsubscribeTakesTheLatestEqualSubscription",
     {Sub("A"), Sub("B"), Sub("A"), Unsub("A")},
     {"A:true", "B:true"}},
    {"UnsubscribingUnknownHandlerChangesNothing", {Sub("A"), Unsub("B")}, {"A:true"}},
    {"UnsubscribingEveryoneLeavesTheDoNothingHandler", {Sub("A"), Unsub("A"), Unsub("A")}, {}},
};

class BackgroundObserverHandlers : public BackgroundObserverTest,
                                   public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(BackgroundObserverHandlers, RaisingCallsTheSubscribersInOrder) {
  for (const Subscription& s : GetParam().subscriptions) {
    if (s.subscribe) {
      Event().Subscribe(StatusOf(s.label));
    } else {
      Event().Unsubscribe(StatusOf(s.label));
    }
  }
  // The event counts its own do-nothing handler too, hence the 1. Subscribing A, B, C and removing
  // B gives 1 + 2 = 3.
  EXPECT_EQ(Event().handlerCount(), 1 + GetParam().raised.size());
  backend.QueueFocus(false);
  Step();
  EXPECT_EQ(journal, GetParam().raised);
  EXPECT_TRUE(ApplicationBackgroundObserver::Instance()->isBackground);
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Cases, BackgroundObserverHandlers, ::testing::ValuesIn(kHandlerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackgroundObserverTest, ConcurrentSubscribeAndUnsubscribeLoseNoHandler) {
  constexpr int kThreads = 8;
  constexpr int kTimes = 300;
  ApplicationBackgroundObserver::BackgroundEvent& event = Event();
  // Even threads subscribe their handler; odd threads take away theirs, which
  // were subscribed beforehand.
  std::vector<Handler> handlers;
  // The handlers are made here on the main thread, because StatusOf may create scene objects and
  // changes the roster's map. The threads then touch nothing but the event.
  for (int t = 0; t < kThreads; ++t) handlers.push_back(StatusOf("T" + std::to_string(t)));
  // Gives the four odd threads 300 entries each to remove, 1200 in all, so that each of their
  // removals has something to take.
  for (int t = 1; t < kThreads; t += 2) {
    for (int i = 0; i < kTimes; ++i) event.Subscribe(handlers[static_cast<std::size_t>(t)]);
  }

  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&event, &start, handler = handlers[static_cast<std::size_t>(t)], t] {
      // Holds each thread until all eight have arrived, so that the loops overlap as much as
      // possible.
      start.arrive_and_wait();
      for (int i = 0; i < kTimes; ++i) {
        if (t % 2 == 0) {
          event.Subscribe(handler);
        } else {
          event.Unsubscribe(handler);
        }
      }
    });
  }
  // All threads must have finished before the count is read and the event raised.
  for (std::thread& thread : threads) thread.join();

  // 1 + 4 * 300 = 1201: the even threads added 1200 entries and the odd ones took away the 1200
  // subscribed beforehand.
  EXPECT_EQ(event.handlerCount(), 1u + (kThreads / 2) * kTimes);
  backend.QueueFocus(false);
  Step();
  for (int t = 0; t < kThreads; ++t) {
    const std::string line = "T" + std::to_string(t) + ":true";
    // The total alone could hide a lost addition balanced by a lost removal, so each label is
    // counted too: 300 calls for an even thread, none for an odd one.
    EXPECT_EQ(CallsOf(line), t % 2 == 0 ? std::size_t{kTimes} : 0u) << line;
  }
  ExpectNoErrors();
}

}  // namespace
}  // namespace ts
