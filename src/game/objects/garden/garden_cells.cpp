/*
 * Gives a garden back its plants after a load: each loose plant is matched to a cell by where it
 * stands, then to a recipe by the ID of its crop.
 */
#include "game/objects/garden/garden_cells.h"

#include "engine/scene/node.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/objects/garden/garden_bed.h"
#include "game/objects/garden/grow_garden_object.h"
#include "game/objects/garden/mini_gardended_object.h"
#include "game/objects/grid/grid.h"

namespace objects {

using core::RecipeData;
using engine::Ref;
using engine::Vector3;

GridObject* CellAt(const Grid& grid, Vector3 position) {
  // Rounding down matters just outside the corner: at -0.2 cells floor gives -1, which is off the
  // grid, where cutting off the decimals would give cell 0.
  const Vector3 place = glm::floor((position - grid.GetWorldPosition(0, 0)) / grid.CellSize());
  return grid.GetGridObject(engine::ToInt(place.x), engine::ToInt(place.z));
}

Ref<RecipeData> RecipeOf(const core::ObjectData& kind, const GrowGardenObject& plant) {
  for (const Ref<RecipeData>& recipe : kind.Recips()) {
    const Ref<GrowGardenObject> crop = GrowGardenObject::Of(*recipe);
    if (crop && crop->Data()->ID() == plant.Data()->ID()) return recipe;
  }
  return {};
}

namespace {

bool BelongsToAGarden(engine::Node& plant) {
  return plant.GetInParents<GardenBed>() || plant.GetInParents<MiniGardendedObject>();
}

}  // namespace

std::vector<SeatedPlant> SeatPlants(const Grid& grid, engine::Node& garden,
                                    const core::ObjectData& kind) {
  std::vector<SeatedPlant> seated;
  for (const Ref<GrowGardenObject>& plant : InteractiveObject::AllOf<GrowGardenObject>()) {
    engine::Node& node = plant->GetNode();
    GridObject* cell = CellAt(grid, node.Position());
    if (!cell || plant->IsDead() || BelongsToAGarden(node)) continue;
    cell->AddGameObject(&node);
    node.SetParent(&garden);
    // A plant without a recipe here keeps its cell but is left out of the result, so the caller
    // gets nothing to grow it by.
    if (const Ref<RecipeData> recipe = RecipeOf(kind, *plant)) seated.push_back({plant, recipe});
  }
  return seated;
}

}  // namespace objects
