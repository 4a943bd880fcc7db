#pragma once

#include "engine/scene/component.h"

namespace player {

/// The player in the scene. Not built yet: it only stands where its node does.
class PlayerController : public engine::Component {};

}  // namespace player
