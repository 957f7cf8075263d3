// InvariantChecks: the self-checks of services the engine cannot name, which
// keep their state in an engine context (Engine::Context) rather than on a
// component, such as the ordered update dispatcher.
//
// A service adds its check once, when it builds its state:
//   engine.Context<InvariantChecks>().Add([&state](ValidationReport& report) { ... });
// Engine::Validate runs them after its own checks, in the order added. A check
// must outlive the engine's frames; a context does. Built only with
// TIMESEEK_VALIDATE.
#pragma once

#include <functional>
#include <vector>

#include "platform/validation_report.h"

namespace ts {

class InvariantChecks {
 public:
  using Check = std::function<void(ValidationReport&)>;

  void Add(Check check) { checks_.push_back(std::move(check)); }
  void Run(ValidationReport& report) const {
    for (const Check& check : checks_) check(report);
  }

 private:
  std::vector<Check> checks_;
};

}  // namespace ts
