#pragma once

#include "engine/base/objects/object.h"

namespace core {
struct FastItem;
}

namespace objects {
class GardenSupplies;
class InteractiveGameObject;
}  // namespace objects

namespace ui {

/// The water and fertilizer of a garden bed or a plot of a garden zone; none for anything else.
objects::GardenSupplies* SuppliesOf(objects::InteractiveGameObject& garden);

/// Pours as much of `water` as fits into a bed or a plot, and gives how much it took.
int PourInto(objects::InteractiveGameObject& garden, const core::FastItem& water);

}  // namespace ui
