#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace core {
class ObjectData;
}

namespace engine {
class BoxCollider;
}

namespace quests {
class Quest;
class StageQuest;
}  // namespace quests

namespace objects {

class BuildZoneData;
class InsideRoom;

/// A box in which the player may build: a trigger that is neither turned nor scaled. It announces
/// itself while they stand in it. A query that finds nothing gives an empty reference.
class BuildZone : public engine::Component, public engine::TriggerListener {
 public:
  using Kind = engine::Ref<core::ObjectData>;

  static void Describe(engine::Fields<BuildZone>& fields);
  void Validate(engine::Problems& problems) const override;

  /// Every enabled zone, oldest first.
  static inline std::vector<engine::Ref<BuildZone>> All;

  /// Finds out anew which zones the player stands in, as after a teleport.
  static void UpdateTriggerEnter();

  // These two ask the zones that are nearest to the player first.
  static engine::Ref<BuildZone> GetZoneByBuildName(std::string_view nameBuild);
  static Kind GetObjectDataByItemCraft(int itemID);

  engine::Ref<BuildZoneData> Data() const { return data; }
  engine::Ref<InsideRoom> GetInsideRoom() const { return insideRoom; }
  bool InRoom() const { return static_cast<bool>(insideRoom); }

  engine::Vector3 Center() const;
  engine::Vector3 Size() const;
  /// At any height, and with the edges.
  bool ZoneContains(engine::Vector3 position) const;

  /// The first kind on offer that has that name key,
  Kind GetObjectData(std::string_view nameBuild) const;
  /// or that crafts that item.
  Kind GetObjectData(int itemID) const;

  /// The kind that the current quest asks the player to place.
  static Kind CurrentDataInQuest();
  /// Whether one of its categories lists that kind,
  bool IsCurrentBuildTypeInQuest(Kind currentDataInQuest = CurrentDataInQuest()) const;
  /// or it is a garden zone of that kind.
  bool IsGarden(Kind currentDataInQuest) const;
  bool IsCurrentBuildTypeInQuestGarden() const { return IsGarden(CurrentDataInQuest()); }

  /// Shows or hides what would be in the way while the player builds.
  void SetActiveDisactiveObjects(bool value);

  /// Draws the player's eye to the build button, if the stage wants something from here.
  void UpdateQuest(engine::Ref<quests::Quest> quest, engine::Ref<quests::StageQuest> stageQuest);

 private:
  void OnEnable() override { All.push_back(this); }
  void OnDisable() override { std::erase(All, engine::Ref<BuildZone>(this)); }
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static std::vector<engine::Ref<BuildZone>> NearestFirst();
  const engine::BoxCollider& Box() const;
  Kind FindKind(const std::function<bool(const core::ObjectData&)>& fits) const;

  void Enter();
  engine::Routine Announce();
  void AnnounceWish(Kind wanted) const;

  engine::Ref<BuildZoneData> data;
  engine::Ref<InsideRoom> insideRoom;  ///< The room that it lies in, if any.
  std::vector<engine::Ref<engine::Node>> disactiveObjects;
  bool isTriggered = false;  ///< The player stands in it.
};

}  // namespace objects
