#pragma once

#include "tools/content/sound/synthesiser.h"

namespace content {

/// Adds the echoes of a soft hall, which die away within three seconds. `amount` is from 0 to 1.
void AddReverb(Samples& samples, float amount);

}  // namespace content
