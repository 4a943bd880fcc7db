#pragma once

#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/scene/component.h"

namespace core {
class ObjectData;
}

namespace objects {
class InteractiveGameObject;
}

namespace world {

/// A part of a zone where nature grows back: the cleaner the zone, the more of its spots fill.
class SpawnZone : public engine::Component {
 public:
  static void Describe(engine::Fields<SpawnZone>& fields);
  void Validate(engine::Problems& problems) const override;

  void StartSpawn() { isStarted = true; }
  /// The share of its spots that may be filled, from 0 to 1.
  void UpdateProgressCount(float value) { valueProgressCount = value; }

  /// Asks for one more object, if one is allowed and a spot is free.
  void Spawn();
  /// One of the free spots, if any.
  engine::Ref<engine::Node> GetPoint() const;
  engine::AssetReference GetRandomPrefab() const;
  bool IsObjectInZone(const objects::InteractiveGameObject& object) const;

 private:
  void OnCreate() override;
  void Update() override;
  int CountGrown() const;

  std::vector<engine::Ref<core::ObjectData>> items;  ///< The kinds that may appear.
  std::vector<engine::Ref<engine::Node>> points;
  bool spawnOnRealtime = false;
  float cdSpawn = 60;  ///< Seconds between two tries.

  float time = 0;
  bool isStarted = false;
  float valueProgressCount = 1;
  engine::Bounds area;  ///< Around the spots.
};

}  // namespace world
