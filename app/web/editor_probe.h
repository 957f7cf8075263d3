// The level editor as the page's probe reports it (window.timeseek.state()'s
// "editor"), for the end-to-end tests that make a level with touch: its
// time slider, its status line, the kit in hand, and each placed object with its keys, its
// place among the targets and the screen point a finger presses to choose it.
// Positions are CSS pixels from the canvas's top left, as in page_probe.h.
#pragma once

#include <nlohmann/json.hpp>

namespace ts {

class Engine;

// Null while the editor is not on the screen.
nlohmann::json ProbeEditor(Engine& engine, double pixelRatio);

}  // namespace ts
