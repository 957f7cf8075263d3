// ApplicationBackgroundObserver: one event, ChangedBackgroundStatus, raised
// once each time the game goes to the background (paused or without focus:
// true) or comes back (false).
//
// Initialize is a start-up hook of the executable: it runs before the first
// scene loads, puts the observer on an object of its own that survives scene
// loads and makes it the Instance. Subscribing and unsubscribing swap the
// handler list with a compare-and-swap, so they are safe from any thread;
// raising reads one snapshot of the list.
#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/atomic_shared_ptr.h"
#include "platform/callback.h"
#include "platform/component.h"
#include "platform/component_type.h"

namespace ts {

class Engine;

class ApplicationBackgroundObserver final : public Component {
 public:
  static constexpr std::string_view kTypeName = "ApplicationBackgroundObserver";
  using Handler = Callback<bool>;

  class BackgroundEvent {
   public:
    BackgroundEvent();
    BackgroundEvent(const BackgroundEvent&) = delete;
    BackgroundEvent& operator=(const BackgroundEvent&) = delete;

    void Subscribe(Handler handler);
    // Removes the most recent subscription equal to `handler`, if any.
    void Unsubscribe(const Handler& handler);
    // The do-nothing handler first, then the subscribers in subscription order.
    void Raise(bool status) const;
    std::size_t handlerCount() const { return handlers_.load()->size(); }

   private:
    AtomicSharedPtr<const std::vector<Handler>> handlers_;
  };

  // The start-up hook (see Engine::AddStartupHook).
  static void Initialize(Engine& engine);
  // The observer of the running engine; null before Initialize.
  static ApplicationBackgroundObserver* Instance();

  bool isBackground = false;
  BackgroundEvent ChangedBackgroundStatus;

  void OnApplicationPause(bool paused) override { SetBackground(paused); }
  void OnApplicationFocus(bool hasFocus) override { SetBackground(!hasFocus); }

 private:
  void SetBackground(bool status);
};

}  // namespace ts
