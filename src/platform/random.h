// The game's random source: one per engine, seeded from the command line
// (--seed) for reproducible runs, else from the system.
#pragma once

#include <cstdint>
#include <random>

namespace ts {

class Engine;

class Random {
 public:
  static Random& Of(Engine& engine);

  void Seed(std::uint64_t seed) { generator_.seed(seed); }
  // Uniform in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator_);
  }

  Random() : generator_(std::random_device{}()) {}

 private:
  std::mt19937_64 generator_;
};

}  // namespace ts
