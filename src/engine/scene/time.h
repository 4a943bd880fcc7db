#pragma once

#include <cstdint>

namespace engine {

/// Seconds between two fixed steps.
inline constexpr float kFixedStep = 0.02f;

/// Game seconds since the last frame. After a stall it is capped, so game time can fall behind.
float DeltaTime();

/// `DeltaTime` averaged over the last few frames.
float SmoothDeltaTime();

/// Game seconds from the start of the world to the start of this frame.
double GameTime();

/// Real seconds from the start of the world to the start of this frame.
double RealTime();

/// The number of the running frame, from 1.
std::int64_t FrameCount();

}  // namespace engine
