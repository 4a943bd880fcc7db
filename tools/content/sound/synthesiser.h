#pragma once

#include <vector>

#include "engine/base/values/math.h"
#include "tools/content/sound/score.h"

namespace content {

inline constexpr int kSampleRate = 44'100;

/// Stereo sound: x is left and y is right, each within [-1, 1].
using Samples = std::vector<engine::Vector2>;

/// Plays a score. An effect starts and ends in silence, and a loop's end leads into its start.
Samples Synthesise(const Score& score);

}  // namespace content
