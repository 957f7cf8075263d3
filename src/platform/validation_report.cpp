/*
 * Gathers findings up to a fixed number while counting them all, then gives them as text or ends
 * the program with them.
 */
#include "platform/validation_report.h"

#include <cstdio>
#include <cstdlib>

namespace ts {

void ValidationReport::Fail(std::string_view structure, std::string_view what) {
  // Counted before the limit is tested, so 40 failures keep 32 findings and Summary adds "8 more".
  ++total_;
  if (findings_.size() >= kMaximumFindings) return;
  std::string finding(structure);
  finding += ": ";
  finding += what;
  findings_.push_back(std::move(finding));
}

std::string ValidationReport::Summary() const {
  std::string summary;
  for (const std::string& finding : findings_) {
    summary += finding;
    summary += '\n';
  }
  if (total_ > findings_.size()) {
    summary += "... and " + std::to_string(total_ - findings_.size()) + " more\n";
  }
  return summary;
}

void ValidationReport::Stop() const {
  // Straight to standard error: the engine's log may be captured by a sink.
  std::fprintf(stderr, "timeseek: the engine's invariants are broken:\n%s", Summary().c_str());
  // Flushed by hand because abort need not flush open streams.
  std::fflush(stderr);
  std::abort();
}

}  // namespace ts
