#pragma once

#include <vector>

#include "engine/base/objects/object.h"
#include "engine/base/values/math.h"

namespace core {
class ObjectData;
class RecipeData;
}  // namespace core

namespace engine {
class Node;
}

namespace objects {

class Grid;
class GridObject;
class GrowGardenObject;

/// The cell of a garden's grid that a point lies in, or null outside it. Plants stand in the middle
/// of their cells, which is right where the grid's own nearest-point lookups tip over, so this
/// counts whole cells from the grid's corner instead.
GridObject* CellAt(const Grid& grid, engine::Vector3 position);

/// The recipe among the kind's whose crop the plant is; empty for a crop that the kind does not
/// grow.
engine::Ref<core::RecipeData> RecipeOf(const core::ObjectData& kind, const GrowGardenObject& plant);

/// A plant that a garden has taken in after a load, and the recipe of its crop.
struct SeatedPlant {
  engine::Ref<GrowGardenObject> plant;
  engine::Ref<core::RecipeData> recipe;
};

/// Takes in the restored plants that stand in the grid's cells and belong to no garden yet: each
/// is stored in its cell and put under `garden`, even one of a crop that the kind does not know.
/// Gives those of the crops that it grows.
std::vector<SeatedPlant> SeatPlants(const Grid& grid, engine::Node& garden,
                                    const core::ObjectData& kind);

}  // namespace objects
