#pragma once

#include "engine/assets/asset.h"

namespace characters {

/// The catalogue of characters. Not built yet: there are none.
class AllNPCData : public engine::Asset {};

}  // namespace characters
