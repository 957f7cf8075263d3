// InvariantChecks: the self-checks of services the engine cannot name, which
// keep their state in an engine context (Engine::Context) rather than on a
// component, such as the ordered update dispatcher.
//
// A service adds its check once, when it builds its state:
//   engine.Context<InvariantChecks>().Add(
//       [&state](ValidationReport& report, const ObjectTable& objects) { ... });
// A check is handed the engine's object table, so that it can tell whether
// the components it names are still alive.
// Engine::Validate runs them after its own checks, in the order added. A check
// must outlive the engine's frames; a context does. Built only with
// TIMESEEK_VALIDATE.
#pragma once

#include <functional>
#include <vector>

#include "platform/object_table.h"
#include "platform/validation_report.h"

namespace ts {

class InvariantChecks {
 public:
  using Check = std::function<void(ValidationReport&, const ObjectTable&)>;

  void Add(Check check) { checks_.push_back(std::move(check)); }
  void Run(ValidationReport& report, const ObjectTable& objects) const {
    for (const Check& check : checks_) check(report, objects);
  }

 private:
  std::vector<Check> checks_;
};

}  // namespace ts
