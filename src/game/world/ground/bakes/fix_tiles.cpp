/*
 * Snaps tiles to a grid and removes those that share a place. FixCoordinates moves only direct
 * children, while DeleteDuplicates walks the whole tree below the node. Snapping first lets
 * children that were only nearly in one place count as duplicates.
 */
#include "game/world/ground/bakes/fix_tiles.h"

#include "engine/base/fields/fields.h"

namespace world {
namespace {

using engine::Vector3;

// The square of about 0.00001 units, since it is compared with a squared distance.
constexpr float kSamePlaceSquared = 9.9999994e-11f;

void DeleteDuplicatesBelow(const engine::Node& parent, std::vector<Vector3>& taken) {
  for (const auto& tile : parent.Children()) {
    const bool isDuplicate = std::ranges::any_of(taken, [&](Vector3 place) {
      const Vector3 offset = tile->Position() - place;
      return glm::dot(offset, offset) < kSamePlaceSquared;
    });
    if (isDuplicate) {
      tile->DestroyNow();
      continue;
    }
    taken.push_back(tile->Position());
    DeleteDuplicatesBelow(*tile, taken);
  }
}

}  // namespace

ENGINE_REGISTER(FixTiles);

void FixTiles::Describe(engine::Fields<FixTiles>& fields) {
  fields.Action("FixCoordinates", &FixTiles::FixCoordinates);
  fields.Action("DeleteDuplicates", &FixTiles::DeleteDuplicates);
}

float FixTiles::RoundToHalf(float num) { return std::nearbyint(num * 2) / 2; }

void FixTiles::FixCoordinates() {
  for (const auto& tile : GetNode().Children()) {
    const Vector3 position = tile->Position();
    tile->SetPosition({RoundToHalf(position.x), RoundToHalf(position.y), RoundToHalf(position.z)});
    tile->SetRotation(engine::Euler(glm::roundEven(engine::EulerAngles(tile->Rotation()))));
  }
}

void FixTiles::DeleteDuplicates() {
  std::vector<Vector3> taken;
  DeleteDuplicatesBelow(GetNode(), taken);
}

}  // namespace world
