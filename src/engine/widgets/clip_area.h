#pragma once

#include "engine/scene/component.h"

namespace engine {

/// What is on or below this node is neither drawn nor hit outside the box around its widget.
class ClipArea : public Component {};

}  // namespace engine
