/*
 * Fills a set of spots with random objects, one per try. With `spawnOnRealtime` set, `Update`
 * makes a try each `cdSpawn` seconds once `StartSpawn` has been called and the level is loaded;
 * `Spawn` can also be called directly. A try compares the objects already standing in the area
 * with the share last given to `UpdateProgressCount`, then picks a free spot and a kind. The area
 * is measured once, in `OnCreate`, so spots moved later do not change it.
 */
#include "game/world/zones/spawn_zone.h"

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/utility.h"
#include "game/objects/grid/level_grid.h"
#include "game/objects/interactive_game_object.h"
#include "game/online/content/bundles_manager.h"
#include "game/world/locations/level_manager.h"

namespace world {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vector3;

constexpr float kMargin = 2.5f;  ///< Around the outermost spots.
constexpr int kFullTurn = 360;

}  // namespace

ENGINE_REGISTER(SpawnZone);

void SpawnZone::Describe(engine::Fields<SpawnZone>& fields) {
  fields.Optional("items", &SpawnZone::items);
  fields.Required("points", &SpawnZone::points);
  fields.Optional("spawnOnRealtime", &SpawnZone::spawnOnRealtime);
  fields.Optional("cdSpawn", &SpawnZone::cdSpawn);
}

void SpawnZone::Validate(engine::Problems& problems) const {
  for (const Ref<core::ObjectData>& kind : items) {
    if (!kind->AssetReferencePrefab()) problems.push_back(kind->Name() + " has no template");
  }
}

void SpawnZone::OnCreate() {
  // The second argument is a full size, so a margin of 2.5 gives a box 5 wide, reaching 2.5 to
  // each side of the spot.
  const auto around = [](Ref<Node> point) {
    return engine::Bounds::Around(point->Position(), Vector3(2 * kMargin));
  };
  // Seeds the area with the first spot's box; otherwise the default box would be merged in as
  // well.
  if (!points.empty()) area = around(points.front());
  for (const Ref<Node>& point : points) area = area.Including(around(point));
}

void SpawnZone::Update() {
  if (!isStarted || !spawnOnRealtime || !LevelManager::IsLoad()) return;
  time += engine::DeltaTime();
  if (time < cdSpawn) return;
  time = 0;
  Spawn();
}

void SpawnZone::Spawn() {
  const float allowed = valueProgressCount * static_cast<float>(points.size());
  // The share is not rounded: 9 spots at 0.5 allow 4.5, so a fifth object may still be added to 4,
  // but no sixth. A share of 0 allows none.
  if (items.empty() || allowed <= static_cast<float>(CountGrown())) return;
  const Ref<Node> point = GetPoint();
  if (!point) return;

  const engine::AssetReference prefab = GetRandomPrefab();
  const engine::Quaternion turn = engine::Euler(0, engine::RandomRange(0, kFullTurn), 0);
  online::BundlesManager::InstantiateAsync(
      prefab, point->Position(), turn, &GetNode(), [](Ref<Node> grown) {
        if (const auto object = grown->Get<objects::InteractiveObject>()) object->Spawn();
      });
}

int SpawnZone::CountGrown() const {
  int count = 0;
  // Counts by kind and place, not by who created the object, so matching objects from elsewhere
  // use up the share too.
  for (const auto& object : objects::InteractiveObject::AllOf<objects::InteractiveGameObject>()) {
    if (std::ranges::count(items, object->Data()) > 0 && IsObjectInZone(*object)) ++count;
  }
  return count;
}

Ref<Node> SpawnZone::GetPoint() const {
  // Filters a copy, as a spot taken now may be free at the next try.
  std::vector<Ref<Node>> free = points;
  std::erase_if(free, [](Ref<Node> point) {
    return !LevelManager::Grid()->CanAddObjectInGrid(point->Position(), Vector3(1));
  });
  return engine::RandomOf(free);
}

engine::AssetReference SpawnZone::GetRandomPrefab() const {
  // Needs at least one kind in `items`; `Spawn` checks that before it gets here.
  return engine::RandomOf(items)->AssetReferencePrefab();
}

bool SpawnZone::IsObjectInZone(const objects::InteractiveGameObject& object) const {
  return core::Utility::ZoneContainsPoint(object.GetNode().Position(), area.Center(), area.Size());
}

}  // namespace world
