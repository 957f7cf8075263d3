// Extra statistics for repeated runs (--benchmark_repetitions=N).
//
// On a shared machine other work only ever slows a run down, so the fastest
// repetition is the steadiest estimate of what the code itself costs. Every
// benchmark here adds it as "_min" beside Google Benchmark's mean and median.
#pragma once

#include <algorithm>
#include <vector>

namespace ts::bench {

inline double Fastest(const std::vector<double>& runs) {
  return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}

}  // namespace ts::bench
