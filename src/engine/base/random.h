#pragma once

#include <cstdint>

namespace engine {

/// Restarts the game's one source of random numbers, which otherwise differs in every run.
void SeedRandom(std::uint64_t seed);

/// A whole number from `min` up to, but not including, `max`. Equal bounds give that value.
int RandomRange(int min, int max);

/// A number from `min` to `max`, both included.
float RandomRange(float min, float max);

}  // namespace engine
