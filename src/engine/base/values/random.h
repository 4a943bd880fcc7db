#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Restarts the game's one source of random numbers, which otherwise differs in every run.
void SeedRandom(std::uint64_t seed);

/// A whole number from `min` up to, but not including, `max`. Equal bounds give that value.
int RandomRange(int min, int max);

/// A number from `min` to `max`, both included.
float RandomRange(float min, float max);

/// One of `choices`, each as likely as the next; a default `T` when there are none.
template <class T>
T RandomOf(const std::vector<T>& choices) {
  return choices.empty() ? T{} : choices[RandomRange(0, static_cast<int>(choices.size()))];
}

}  // namespace engine
