#pragma once
// The one source of chance: seeded, so that a run can be repeated exactly.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void reseed(std::uint64_t seed) { gen_.seed(seed); }
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  int range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(gen_);
  }
  // Uniform float in [min, max].
  float range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(gen_);
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
