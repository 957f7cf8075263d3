// Clipboard: the system's clipboard as the game sees it: text the game puts
// there for the player to paste elsewhere (a share code, a link), and the
// text the player copied, read when they paste it into the game.
//
// Reading is asked, not returned: a browser answers a page later, and may ask
// the player first. `done` is called at most once, with the text or with
// nothing (an empty clipboard, text that is not text, a refusal), either
// before Read returns (the desktop) or in the input phase of a later frame
// (the page, and the headless backend, which answers as a page does). What
// comes back is the player's, not the game's: treat it as outside input.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace ts {

class Clipboard {
 public:
  // No code or link of the game comes near this; longer text is refused, not cut.
  static constexpr std::size_t kLongestText = std::size_t{2} << 20;

  using ReadDone = std::function<void(std::optional<std::string> text)>;

  virtual ~Clipboard() = default;
  virtual void Write(const std::string& text) = 0;
  virtual void Read(ReadDone done) = 0;
};

}  // namespace ts
