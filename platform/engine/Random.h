#pragma once

#include <cstdint>
#include <random>

namespace plat {

// The one seedable random source. The mapping from raw bits to ranges is our own, so a seed
// gives the same run with every standard library.
class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : bits_(seed) {}

  void Seed(std::uint32_t seed) { bits_.seed(seed); }

  // An integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);

  // A real in [min, max], both ends included.
  float Range(float min, float max);

 private:
  std::mt19937 bits_;
};

}  // namespace plat
