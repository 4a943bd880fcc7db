#pragma once

#include "engine/base/objects/object.h"

namespace core {
class RecipeData;
}

namespace objects {

class GardenSupplies;
class GrowGardenObject;

/// Whatever plants grow in, as they see it.
class IPlantBed {
 public:
  virtual ~IPlantBed() = default;

  virtual const GardenSupplies& Supplies() const = 0;
  /// What it grows, or grew last. Empty before the first plant.
  virtual engine::Ref<core::RecipeData> CurrentRecipeData() const = 0;
  /// The plant has given its last harvest.
  virtual void RemoveGrow(engine::Ref<GrowGardenObject> grow) = 0;
};

}  // namespace objects
