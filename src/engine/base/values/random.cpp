#include "engine/base/values/random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

// The standard fixes this generator's numbers but not those of its distributions, so the ranges
// below are cut by hand: a seed then means the same game with any library.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

}  // namespace

void SeedRandom(std::uint64_t seed) { Generator().seed(seed); }

int RandomRange(int min, int max) {
  if (min == max) return min;
  const std::int64_t span = std::int64_t{max} - min;
  const auto offset = static_cast<std::int64_t>(Generator()() % std::abs(span));
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomRange(float min, float max) {
  constexpr std::uint64_t kSteps = 1 << 24;
  return std::lerp(min, max, static_cast<float>(Generator()() % (kSteps + 1)) / kSteps);
}

}  // namespace engine
