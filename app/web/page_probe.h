// PageProbe: what the page shows, as JSON, for the end-to-end tests and the
// benchmarks that drive the game through the browser (window.timeseek.state()
// in page.js). Positions are CSS pixels from the canvas's top left, as a
// browser's touch events give them.
#pragma once

#include <nlohmann/json.hpp>

namespace ts {

class GameSession;

// `pixelRatio`: drawing-buffer pixels per CSS pixel.
nlohmann::json ProbePage(GameSession& session, double pixelRatio);

}  // namespace ts
