#pragma once

// Finding what a script names. In a path such as "Menu/Exit", each name may lie any depth below the
// one before.

#include <string>

#include "engine/base/fields/value.h"
#include "engine/scene/node.h"

namespace drive {

/// Whether a player could see it: a widget that is shown, or any other active node.
bool IsVisible(const engine::Node& node);

/// The first visible node that matches, or else the first active one, or else the first of all.
engine::Ref<engine::Node> FindNode(const std::string& path);
/// The same, but throws when there is none.
engine::Node& RequireNode(const std::string& path);

/// The screen point of "Path" (its middle), {"Path", dx, dy} or {x, y}. Throws when the node is
/// hidden or the point is off the screen.
engine::Vector2 PointOf(const engine::Value& target);
/// The same, but also throws when a press there would not reach the named node.
engine::Vector2 PressablePointOf(const engine::Value& target);

}  // namespace drive
