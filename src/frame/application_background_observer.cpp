/*
 * Folds the pause and focus messages into one flag and tells subscribers when it changes. The
 * handlers sit in a list that is never altered in place: a change copies it, edits the copy and
 * swaps it in, so a Raise under way keeps the list it began with. Initialize stores the observer
 * in the engine's context, where Instance finds it.
 */
#include "frame/application_background_observer.h"

#include <algorithm>

#include "platform/engine.h"

namespace ts {
namespace {

void IgnoreStatus(bool) {}

struct ObserverInstance {
  Ref<ApplicationBackgroundObserver> observer;
};

}  // namespace

ApplicationBackgroundObserver::BackgroundEvent::BackgroundEvent()
    : handlers_(std::make_shared<const std::vector<Handler>>(
          std::vector<Handler>{Handler::Function(&IgnoreStatus)})) {}

void ApplicationBackgroundObserver::BackgroundEvent::Subscribe(Handler handler) {
  std::shared_ptr<const std::vector<Handler>> current = handlers_.load();
  for (;;) {
    // Copied afresh on each attempt: when the swap fails, another thread changed the list, and the
    // new copy must include that change. The handler is copied in, not moved, so that it is still
    // there for a retry.
    auto next = std::make_shared<std::vector<Handler>>(*current);
    next->push_back(handler);
    if (handlers_.compare_exchange_weak(current, std::move(next))) return;
  }
}

void ApplicationBackgroundObserver::BackgroundEvent::Unsubscribe(const Handler& handler) {
  std::shared_ptr<const std::vector<Handler>> current = handlers_.load();
  for (;;) {
    auto found = std::find(current->rbegin(), current->rend(), handler);
    if (found == current->rend()) return;
    auto next = std::make_shared<std::vector<Handler>>(*current);
    // Turns the reverse position into an index: in a list of 4 with the match at index 2, rend -
    // found is 3, less 1 gives 2.
    next->erase(next->begin() + (current->rend() - found - 1));
    if (handlers_.compare_exchange_weak(current, std::move(next))) return;
  }
}

void ApplicationBackgroundObserver::BackgroundEvent::Raise(bool status) const {
  const std::shared_ptr<const std::vector<Handler>> snapshot = handlers_.load();
  for (const Handler& handler : *snapshot) {
    Component* target = handler.target();
    // A handler that throws is reported and the ones after it still run.
    try {
      handler.TryCall(status);
    } catch (const std::exception& error) {
      Engine::Current().ReportError(target, "ChangedBackgroundStatus", error.what());
    }
  }
}

void ApplicationBackgroundObserver::Initialize(Engine& engine) {
  GameObject& object = engine.CreateGameObject("ApplicationBackgroundObserver");
  engine.DontDestroyOnLoad(object);
  auto& observer = object.AddComponent<ApplicationBackgroundObserver>();
  engine.Context<ObserverInstance>().observer = &observer;
}

ApplicationBackgroundObserver* ApplicationBackgroundObserver::Instance() {
  ObserverInstance* instance = Engine::Current().FindContext<ObserverInstance>();
  return instance == nullptr ? nullptr : instance->observer.get();
}

void ApplicationBackgroundObserver::SetBackground(bool status) {
  // Losing focus and then pausing both ask for true; the second changes nothing and raises
  // nothing.
  if (status == isBackground) return;
  // Set before raising, so a handler that reads isBackground sees the new value.
  isBackground = status;
  ChangedBackgroundStatus.Raise(status);
}

}  // namespace ts
