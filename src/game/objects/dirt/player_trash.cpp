/*
 * Finds where a dropped stack goes: into the closest fresh pile within reach, or else onto the
 * first clear spot around the player. `CanSpawnTrash` and `SpawnTrash` make the same two searches
 * separately, so a yes from the first holds only while the surroundings stay as they are. A new
 * pile is created asynchronously and gets its stack in the callback.
 */
#include "game/objects/dirt/player_trash.h"

#include "engine/base/values/random.h"
#include "engine/physics/queries.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/items/item_manager.h"
#include "game/objects/dirt/interactive_player_dirt.h"
#include "game/online/content/bundles_manager.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"

namespace objects {
namespace {

using Pile = InteractivePlayerDirt;

constexpr float kPileReach = 3;
constexpr int kFullTurn = 360;

// Ground for a new pile is looked for by dropping a sphere one step away from the player.
constexpr int kProbeTurn = 45;
constexpr float kProbeRadius = 1.5f;
constexpr float kProbeHeight = 5;
constexpr float kProbeDepth = 10;

const engine::Node& PlayerNode() { return player::PlayerManager::GetPlayerController()->GetNode(); }

engine::Ref<Pile> NearestFreshPile() {
  const engine::Vector3 position = PlayerNode().Position();
  engine::Ref<Pile> nearest;
  // Starting at the reach lets one comparison do both jobs: a pile 3 or more away is turned down,
  // and so is one no closer than the best so far.
  float nearestDistance = kPileReach;
  for (const engine::Ref<InteractiveObject> object : InteractiveObject::All()) {
    const engine::Ref<Pile> pile = object.As<Pile>();
    if (!pile || pile->IsTrash() || pile->IsDead()) continue;
    const float distance = glm::distance(pile->GetNode().Position(), position);
    if (distance >= nearestDistance) continue;
    nearest = pile;
    nearestDistance = distance;
  }
  return nearest;
}

/// The first place around the player where nothing of `layers` covers the ground.
std::optional<engine::Vector3> FindPlaceForPile(engine::LayerMask layers) {
  const engine::Node& player = PlayerNode();
  // Angles from 0 to 315 give up to eight probes, the first of them straight ahead of the player.
  for (int angle = 0; angle < kFullTurn; angle += kProbeTurn) {
    const engine::Vector3 place = player.Position() + engine::Euler(0, angle, 0) * player.Forward();
    const engine::Ray down{place + engine::kUp * kProbeHeight, -engine::kUp};
    // The sphere's centre travels from 5 above the place to 5 below it. Its radius of 1.5 makes it
    // touch things that stand beside the spot, where a thin ray would pass them.
    const auto hit = engine::CastSphere(down, kProbeRadius, kProbeDepth,
                                        {.layers = layers, .skipTriggers = true});
    // Whatever is hit first decides, so an obstacle above the ground rules the place out. `layers`
    // has to include the ground layer, or no place can ever pass.
    if (hit && hit->collider->GetNode().Layer() == engine::kGroundLayer) return place;
  }
  return std::nullopt;
}

}  // namespace

bool CanSpawnTrash() {
  return NearestFreshPile() || FindPlaceForPile(core::ItemManager::SpawnTrashMask());
}

void SpawnTrash(core::FastItem item) {
  if (const engine::Ref<Pile> pile = NearestFreshPile()) {
    pile->GetInventory().AddItem(item, true);
    return;
  }
  const std::optional<engine::Vector3> place =
      FindPlaceForPile(core::ItemManager::SpawnTrashMask());
  if (!place) return;
  // The callback holds its own copy of the stack, since it may run after this function has
  // returned.
  online::BundlesManager::InstantiateAsync(
      core::ItemManager::PlayerTrash()->AssetReferencePrefab(), *place,
      engine::Euler(0, engine::RandomRange(0, kFullTurn), 0), nullptr,
      [item](engine::Ref<engine::Node> node) { node->Get<Pile>()->Spawn(item); });
}

}  // namespace objects
