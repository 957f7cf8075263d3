// The application as the game sees it: where it may keep files, whether the
// internet is reachable, opening web addresses, and the pause and focus state.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/backend.h"

namespace ts {

class Application {
 public:
  Application(Backend& backend, std::filesystem::path persistentDataPath)
      : backend_(backend), persistentDataPath_(std::move(persistentDataPath)) {}

  const std::filesystem::path& persistentDataPath() const { return persistentDataPath_; }
  NetworkReachability internetReachability() const { return backend_.internetReachability(); }
  // The language the system's user reads, as the system names it (Backend).
  std::string systemLanguage() const { return backend_.systemLanguage(); }
  // The system's clipboard, or null where there is none (Backend).
  Clipboard* clipboard() { return backend_.clipboard(); }
  // The page's address in a browser, empty elsewhere (Backend).
  std::string pageAddress() const { return backend_.pageAddress(); }

  // Opens an http or https address with the system's browser. Anything else
  // (other schemes, control characters, spaces) is refused and returns false.
  bool OpenURL(std::string_view url);
  static bool IsOpenableUrl(std::string_view url);

  bool isPaused() const { return paused_; }
  bool isFocused() const { return focused_; }

 private:
  friend class Engine;
  Backend& backend_;
  std::filesystem::path persistentDataPath_;
  bool paused_ = false;
  bool focused_ = true;
};

// The game's default data folder: $XDG_DATA_HOME/timeseek, else ~/.local/share/timeseek.
std::filesystem::path DefaultPersistentDataPath();

}  // namespace ts
