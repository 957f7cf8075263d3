#include "app/level_checker.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "app/dense_rules.h"
#include "app/figures_report.h"
#include "app/level_choice.h"
#include "app/level_figures.h"
#include "app/player_view.h"
#include "app/target_probe.h"
#include "control/player_controller.h"
#include "level/game_manager.h"
#include "level/level_data.h"
#include "level/level_fault.h"
#include "level/level_manager.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/outline.h"
#include "platform/ui/slider.h"
#include "profile/player_setting.h"

namespace ts {
namespace {

constexpr std::size_t kLevelsPlayedInOrder = 30;
constexpr int kSweepSteps = 40;
// The smallest target a finger hits reliably, in device-independent pixels.
constexpr float kMinimumTapSpan = 48.0f;

class Faults {
 public:
  explicit Faults(std::FILE* out) : out_(out) {}
  void Add(const std::string& where, const std::string& what) {
    std::fprintf(out_, "%s: %s\n", where.c_str(), what.c_str());
    ++count_;
  }
  int count() const { return count_; }

 private:
  std::FILE* out_;
  int count_ = 0;
};

// What can be told from the template alone. Returns false when the level
// cannot be built at all.
bool CheckTemplate(const Template& level, const std::string& where, Faults& faults) {
  auto* manager = level.root().GetComponent<LevelManager>();
  if (manager == nullptr) {
    faults.Add(where, "the root has no LevelManager");
    return false;
  }
  // The game refuses such a level when it is handed over: no use building it.
  if (const std::optional<std::string> fault = WhyUnwinnable(*manager)) {
    faults.Add(where, *fault);
    return false;
  }
  for (std::size_t k = 0; k < manager->samples.size(); ++k) {
    const GameObject* target = manager->findObjs[k].get();
    const std::string named = where + ": target " + std::to_string(k) + " '" + target->path() + "'";
    if (!target->CompareTag("Marker")) faults.Add(named, "is not tagged \"Marker\"");
    if (target->GetComponent<Collider>() == nullptr) faults.Add(named, "has no collider");
    const auto* outline = target->GetComponent<Outline>();
    if (outline == nullptr) {
      faults.Add(named, "has no Outline");
    } else if (outline->enabled()) {
      faults.Add(named, "starts with its outline on");
    }
  }
  return true;
}

// Builds the level through the game and looks for a moment for each target.
// Returns the level built, or null when it could not be.
LevelManager* CheckTappable(GameSession& session, std::uint16_t index, const std::string& where,
                            Faults& faults) {
  GameManager& game = session.game();
  LevelManager* level = session.RebuildInto(index);
  if (level == nullptr) {
    faults.Add(where, "could not be built (see the errors above)");
    return nullptr;
  }
  // A rebuilt level starts at its widest view (the controller's viewMax),
  // where targets look smallest. A target too small to tap there is fair
  // when the pinch brings it to a finger's size: the closest zoom, panned
  // onto it, is what counts then.
  Slider& slider = session.timeSlider();
  PlayerController& controller = session.controller();
  for (std::size_t k = 0; k < game.stepCount; ++k) {
    const GameObject* target = level->findObjs[k].get();
    std::string reason;
    BestReason best;
    bool tappable = false;
    float widest = 0.0f;  // the largest tap span of the moments it can be tapped
    for (int step = 0; step <= kSweepSteps && widest < kMinimumTapSpan; ++step) {
      slider.SetValue(static_cast<float>(step) / kSweepSteps);
      session.Step(2);
      const std::optional<TapPoint> tap =
          target != nullptr ? FindTapPoint(session.engine(), *target, &reason) : std::nullopt;
      best.Note(reason);
      if (!tap) continue;
      tappable = true;
      widest = std::max(widest, TapSpan(session.engine(), *target, tap->screen));
      if (widest >= kMinimumTapSpan) break;
      ShowClosestViewOf(controller, target->transform().position());
      if (const std::optional<TapPoint> close = FindTapPoint(session.engine(), *target, nullptr)) {
        widest = std::max(widest, TapSpan(session.engine(), *target, close->screen));
      }
      ShowWidestView(controller);
    }
    const std::string named = where + ": target " + std::to_string(k) + " '" +
                              (target ? target->path() : std::string("?")) + "'";
    if (!tappable) {
      faults.Add(named, "cannot be tapped at any moment (" + best.reason + ")");
    } else if (widest < kMinimumTapSpan) {
      faults.Add(named, "is at most " + std::to_string(static_cast<int>(widest)) +
                            " pixels across where it can be tapped, at the closest zoom (48 "
                            "needed)");
    }
  }
  return level;
}

}  // namespace

int CheckLevels(GameSession& session, std::FILE* out, const std::optional<std::string>& onlyLevel) {
  return CheckLevels(session, out, LevelCheckOptions{onlyLevel});
}

int CheckLevels(GameSession& session, std::FILE* out, const LevelCheckOptions& options) {
  const std::optional<std::string>& onlyLevel = options.onlyLevel;
  Faults faults(out);
  Engine& engine = session.engine();
  session.Step(2);  // the game's own first build
  std::shared_ptr<const LevelData> catalogue;
  try {
    catalogue = engine.resources().Load<LevelData>(LevelData::kPath);
  } catch (const std::exception& error) {
    faults.Add("catalogue", error.what());
    return faults.count();
  }
  std::size_t first = 0;
  std::size_t end = catalogue->levelList.size();
  if (onlyLevel) {
    const auto chosen = ChooseLevel(*catalogue, *onlyLevel);
    if (const auto* message = std::get_if<std::string>(&chosen)) throw CommandLineError(*message);
    first = std::get<std::uint16_t>(chosen);
    end = first + 1;
  } else if (catalogue->levelList.size() < kLevelsPlayedInOrder) {
    // Counting the catalogue belongs to a check of all of it, not of one level.
    faults.Add("catalogue", "has " + std::to_string(catalogue->levelList.size()) +
                                " levels; the game plays 30 in order");
  }
  if (engine.FindWithTag("Light") == nullptr)
    faults.Add("game scene", "no object tagged \"Light\"");

  // The difficulties of the levels just measured, for the rule that each
  // level keeps up with the ones before it.
  std::vector<double> difficulties;
  for (std::size_t i = first; i < end; ++i) {
    const std::string name = catalogue->levelList[i].name;
    const std::string where = "level " + std::to_string(i) + " '" + name + "'";
    std::shared_ptr<const Template> level;
    try {
      level = engine.resources().LoadTemplate("Level/" + name);
    } catch (const std::exception& error) {
      faults.Add(where, error.what());
      continue;
    }
    if (!CheckTemplate(*level, where, faults)) continue;
    level.reset();
    LevelManager* built = CheckTappable(session, static_cast<std::uint16_t>(i), where, faults);
    if (built == nullptr || !(options.report || options.dense)) continue;
    const LevelFigures figures = MeasureLevel(session, *built);
    if (options.report) WriteFiguresReport(out, i, name, figures);
    if (options.dense) {
      const std::size_t earlier = std::min<std::size_t>(3, difficulties.size());
      const std::span<const double> before(difficulties.data() + difficulties.size() - earlier,
                                           earlier);
      for (const std::string& fault :
           DenseFaults(figures, i, catalogue->levelList.size(), before)) {
        faults.Add(where, fault);
      }
    }
    difficulties.push_back(figures.difficulty);
  }
  const std::size_t checked = end - first;
  std::fprintf(out, "%zu %s checked, %d faults\n", checked, checked == 1 ? "level" : "levels",
               faults.count());
  return faults.count();
}

}  // namespace ts
