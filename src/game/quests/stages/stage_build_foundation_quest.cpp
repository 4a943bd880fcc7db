/*
 * Guides the player to place a construction site for each wanted kind and is complete once an
 * object of each has been found. The finders keep the order of the ids, and both the marker and
 * GetCurrentObjectData work on the first kind still missing.
 */
#include "game/quests/stages/stage_build_foundation_quest.h"

#include "engine/assets/localization.h"
#include "engine/scene/node.h"
#include "game/core/catalogue/all_object_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/events/hud_handlers.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/rooms/inside_room.h"
#include "game/objects/rooms/interactive_door.h"

namespace quests {

StageBuildFoundationQuest::StageBuildFoundationQuest(std::string questName, Data questData,
                                                     std::vector<int> idObjectDatas)
    : StageQuest(std::move(questName), std::move(questData)),
      idObjectDatas(std::move(idObjectDatas)) {
  // Reads the member, as the parameter of the same name has been moved from.
  for (const int id : this->idObjectDatas) {
    buildInteractiveObjects.push_back(QuestUtility::GetBuildInteractiveGameObjectByID(id));
  }
}

bool StageBuildFoundationQuest::IsComplited() const {
  for (const BuildInteractiveObject& finder : buildInteractiveObjects) {
    if (finder.InteractiveObjectIsNull()) return false;
  }
  // This query has a side effect: each call that finds the step complete switches the build zone
  // animation off again.
  core::EventBus::RaiseEvent(&events::IBuildZoneHundler::SetActiveBuildZoneAnimation, false);
  return true;
}

void StageBuildFoundationQuest::UpdateStage() {
  for (BuildInteractiveObject& finder : buildInteractiveObjects) {
    // Comes before the tracking test so that the searches IsComplited relies on are also refreshed
    // for an untracked quest.
    const engine::Ref<engine::Node> target = finder.GetTarget();
    if (!IsTracking()) continue;
    // A target in another location is handled first, because the zones and rooms below are looked
    // up in the loaded one.
    if (!finder.IsCurrentLocation()) {
      UpdateTraker(target);
      return;
    }
    if (!finder.InteractiveObjectIsNull()) continue;
    const engine::Ref<objects::BuildZone> zone =
        objects::BuildZone::GetZoneByBuildName(finder.KeyObject());
    const engine::Ref<objects::InsideRoom> room = objects::InsideRoom::GetPlayerRoom();
    // For a zone inside a room, the marker is on the zone once the player is in that room and on
    // its door before that. Without a door it stays as it was.
    if (zone && zone->InRoom()) {
      const engine::Ref<objects::InsideRoom> zoneRoom = zone->GetInsideRoom();
      if (zoneRoom->PlayerInRoom()) {
        UpdateTraker(zone);
      } else if (const auto door = zoneRoom->GetDoor()) {
        UpdateTraker(engine::Ref<engine::Node>(&door->GetNode()));
      }
    } else if (zone && room) {
      // The zone lies outside while the player is in a room, so that room is marked first.
      UpdateTraker(engine::Ref<objects::InteractiveObject>(room));
    } else {
      UpdateTraker(zone);
    }
    return;
  }
}

// Null when nothing is missing any more, or when there is no catalogue.
engine::Ref<core::ObjectData> StageBuildFoundationQuest::GetCurrentObjectData() const {
  const engine::Ref<core::AllObjectData> kinds = core::ItemManager::GetAllObjectData();
  for (const BuildInteractiveObject& finder : buildInteractiveObjects) {
    if (finder.InteractiveObjectIsNull()) {
      return kinds ? kinds->GetDataByNameKey(finder.KeyObject()) : nullptr;
    }
  }
  return nullptr;
}

std::vector<ProgressStage> StageBuildFoundationQuest::ToStringList() const {
  std::vector<std::pair<std::string, bool>> targets;
  for (const BuildInteractiveObject& finder : buildInteractiveObjects) {
    targets.emplace_back(finder.KeyObject(), !finder.InteractiveObjectIsNull());
  }
  return ProgressStage::Groups(engine::Translate("Quests", "BuildFoundation"), targets);
}

}  // namespace quests
