#pragma once

#include "engine/base/values/math.h"

namespace engine {
class Node;
}

namespace ui {

/// Puts the camera on the object of a menu, at `offset`. It shows the object's front, which faces
/// -Z, past the player at `playerPosition`; or else the nearest side where nothing solid is
/// between.
void SwingCameraOnto(engine::Node& object, engine::Vector3 playerPosition, engine::Vector3 offset);

}  // namespace ui
