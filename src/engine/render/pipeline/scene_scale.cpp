/*
 * Counts runs of long and of short frames, and moves the scale by one step within its range when
 * either run is complete.
 */
#include "engine/render/pipeline/scene_scale.h"

#include <algorithm>

namespace engine {

void SceneScale::SetRange(float most, float least) {
  if (most == highest && least == lowest) return;
  highest = most;
  lowest = std::min(least, most);
  value = highest;
  longFrames = shortFrames = 0;
}

void SceneScale::Note(double milliseconds, double budget) {
  if (budget <= 0) return;
  // A frame between the thresholds ends both runs: of a 16 ms budget, 12 ms clears both counts.
  longFrames = milliseconds > budget * kLong ? longFrames + 1 : 0;
  shortFrames = milliseconds < budget * kShort ? shortFrames + 1 : 0;
  if (longFrames >= kLongFramesToLower) {
    value = std::max(lowest, value - kStep);
    longFrames = shortFrames = 0;
  } else if (shortFrames >= kShortFramesToRaise) {
    value = std::min(highest, value + kStep);
    longFrames = shortFrames = 0;
  }
}

}  // namespace engine
