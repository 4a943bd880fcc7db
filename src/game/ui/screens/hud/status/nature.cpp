/*
 * Rates a zone by its worst value and by whether it improved between two samples.
 */
#include "game/ui/screens/hud/status/nature.h"

#include <algorithm>

namespace ui {

namespace {

constexpr float kAliveFrom = 0.8f;
constexpr float kFightsAbove = 0.5f;

}  // namespace

float Cleanliness::Worst() const { return std::min({ground, water.value_or(1), air}); }

bool Cleanliness::IsBetterThan(const Cleanliness& before) const {
  return ground > before.ground && (!water || water > before.water) && air > before.air;
}

// With a worst value of 0.6 nature fights, at exactly 0.5 it has died, and a rise in every value
// makes either alive.
NatureType JudgeNature(const Cleanliness& before, const Cleanliness& now) {
  if (now.Worst() >= kAliveFrom || now.IsBetterThan(before)) return NatureType::Alive;
  return now.Worst() > kFightsAbove ? NatureType::Fight : NatureType::Died;
}

}  // namespace ui
