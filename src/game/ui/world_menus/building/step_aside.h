#pragma once

#include "engine/scene/node.h"

namespace objects {
class BuildCollider;
class BuildZone;
}  // namespace objects

namespace ui {

/// Moves someone who stands in a footprint to the zone's nearest free cell. What is set down there
/// would otherwise lift them onto its roof.
void StepAside(engine::Node& person, const objects::BuildCollider& footprint,
               const objects::BuildZone& zone);

}  // namespace ui
