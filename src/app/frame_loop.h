#pragma once

#include <string_view>

#include "app/options.h"

namespace app {

/// Logged once the player sees the first picture.
inline constexpr std::string_view kStartedLine = "The first frame is drawn";

/// Runs the game in real time, until it quits, its window closes, or SIGTERM or SIGINT comes.
void PlayInRealTime(const Options& options);

}  // namespace app
