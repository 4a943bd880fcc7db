#pragma once

#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/scene/component.h"

namespace core {
class ObjectData;
}

namespace characters::robots {
class TrashRobot;
}

namespace objects {

class InteractiveObject;
class InteractiveGameObject;

/// Sends the little robots that tip the factory's overflow out in the yard, and keeps the list of
/// drop points that nothing stands on.
class TrashRobots : public engine::Component {
 public:
  static void Describe(engine::Fields<TrashRobots>& fields);

  /// Sends so many robots, a few seconds apart. Nothing happens unless `isRealtime`.
  void StartSpawn(int count, bool isRealtime);
  engine::Ref<engine::Node> GetRandomPoint() const;
  const engine::AssetReference& GetRandomPrefab() const;
  /// A free drop point where the template fits, taken out of the free ones; empty if none fits.
  engine::Ref<engine::Node> GetPoint(const InteractiveGameObject& templateObject);
  /// Puts a pile of the template at the point, and saves it.
  void Spawn(engine::Ref<InteractiveGameObject> templateObject, engine::Ref<engine::Node> point);
  /// Does nothing: a pile is put down with a template and a point.
  void Spawn() {}
  /// Frees the drop point under a pile that has gone.
  void OnRemoveObject(engine::Ref<InteractiveObject> object);
  /// What a robot leaves where it tips its bin: one pile of `trash`, or of a random kind when it
  /// carries none. It goes to `pointMove` while that is free and the grid takes it there, else to
  /// any free point that fits, else nowhere.
  void PlacePile(const engine::AssetReference& trash, engine::Ref<engine::Node> pointMove);

  const std::vector<engine::Ref<engine::Node>>& FreePoints() const { return freePoints; }

 private:
  void Start() override;
  engine::Routine IEStart();
  engine::Routine SendRobots(int count);
  /// The first point within reach of a position, measured along the ground when `isFlat`.
  engine::Ref<engine::Node> PointAt(engine::Vector3 position, bool isFlat) const;
  bool Fits(const InteractiveGameObject& templateObject, const engine::Node& point) const;

  std::vector<engine::Ref<core::ObjectData>> items;
  std::vector<engine::Ref<engine::Node>> points;
  engine::Ref<engine::Node> startSpawn;
  engine::Ref<characters::robots::TrashRobot> trashRobotPrefab;
  std::vector<engine::Ref<engine::Node>> freePoints;
  int countSent = 0;  ///< Robots sent since the scene began; each is named by its number.
};

}  // namespace objects
