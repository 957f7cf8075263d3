// ValidationReport: what the debug self-checks (Engine::Validate) found broken
// in the engine's own bookkeeping.
//
// Each finding names the structure and the entry, e.g. "object table: slot 17
// is free but holds a live object". Checks add findings and go on, so one run
// lists everything that is wrong; only the first kMaximumFindings are kept.
// Built only with TIMESEEK_VALIDATE.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

class ValidationReport {
 public:
  static constexpr std::size_t kMaximumFindings = 32;

  // `what` says which entry and how it is broken.
  void Fail(std::string_view structure, std::string_view what);

  bool empty() const { return total_ == 0; }
  const std::vector<std::string>& findings() const { return findings_; }
  // One finding a line, and how many more were found than kept.
  std::string Summary() const;
  // Writes the summary to standard error and aborts: a broken invariant is a
  // fault of the engine's code, and going on would only hide where it began.
  [[noreturn]] void Stop() const;

 private:
  std::vector<std::string> findings_;
  std::size_t total_ = 0;
};

}  // namespace ts
