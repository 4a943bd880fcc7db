#pragma once

#include "game/core/catalogue/object_data.h"
#include "game/world/zones/zone.h"
#include "tests/game/world/level_test.h"

namespace tests {

/// A location with one zone, whose pollution goes up to 100, for the real trees, stones and
/// rubbish.
class GatheringTest : public LevelTest {
 protected:
  /// `more` is the JSON of further nodes, each with a comma after it.
  void EnterZone(const std::string& more = "") {
    Add("meadow", R"("$type": "ZoneData", "nameKey": "", "maxGroundPollution": 100,
                     "maxAirPollution": 100)");
    Enter(more + R"({"name": "Meadow", "children": [{"name": "Look"}], "components": [
        {"$type": "BoxCollider", "size": [50, 20, 50], "isTrigger": true},
        {"$type": "Zone", "zoneData": "meadow", "clearObjects": {"$ref": "Look"},
         "dirtObjects": {"$ref": "Look"}}]})");
    zone = engine::FindComponent<world::Zone>();
    player = player::PlayerManager::GetPlayerController();
  }

  /// A copy of the kind's template that is not spawned yet, within the player's reach.
  template <class T = objects::InteractiveGameObject>
  engine::Ref<T> Create(const std::string& kind, engine::Vector3 position = {0, 0, 0.9f}) {
    return engine::Instantiate(engine::LoadAsset<T>(templates + kind), position,
                               engine::Quaternion());
  }

  template <class T = objects::InteractiveGameObject>
  engine::Ref<T> Put(const std::string& kind) {
    const engine::Ref<T> thing = Create<T>(kind);
    thing->Spawn();
    Step(5);
    return thing;
  }

  /// Replaces the thing by one that is restored from its saved record, that many seconds later.
  template <class T>
  engine::Ref<T> Restore(engine::Ref<T> thing, const std::string& kind, double after) {
    const auto& records = Locations().ViewObjects(kPlace);
    const core::LocationObject record =
        *std::ranges::find(records, thing->GlobalID(), &core::LocationObject::GlobalID);
    thing->GetNode().DestroyNow();
    PassSeconds(after);
    const engine::Ref<T> restored = Create<T>(kind);
    restored->Spawn(record);
    return restored;
  }

  std::string templates = "templates/objects/gather/";  ///< What the kinds are named from.
  engine::Ref<world::Zone> zone;
  engine::Ref<player::PlayerController> player;
};

}  // namespace tests
