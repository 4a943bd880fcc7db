/*
 * Tracks whether the player stands in a zone and tells the build interface which zone is active
 * and whether the current quest wants something built there. Trigger events, or a check by
 * position, lead to `Enter`, which announces the zone a frame later; leaving withdraws it. Quest
 * updates repeat the wish while the player is inside. The static searches go through the shared
 * list of zones, nearest to the player first, to find who offers a building or a recipe.
 */
#include "game/objects/building/build_zone.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/colliders.h"
#include "game/core/event_bus.h"
#include "game/events/hud_handlers.h"
#include "game/objects/building/build_zone_data.h"
#include "game/objects/rooms/inside_room.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/stage_build_foundation_quest.h"

namespace objects {
namespace {

using core::EventBus;
using core::ObjectData;
using engine::Ref;
using engine::Vector3;
using events::IBuildZoneHundler;
using player::PlayerController;
using player::PlayerManager;

BuildZone::Kind KindWantedBy(Ref<quests::StageQuest> stage) {
  // The cast gives nothing for other kinds of stage, so those want no building.
  const auto building = stage.As<quests::StageBuildFoundationQuest>();
  return building ? building->GetCurrentObjectData() : nullptr;
}

}  // namespace

ENGINE_REGISTER(BuildZone);

void BuildZone::Describe(engine::Fields<BuildZone>& fields) {
  fields.Required("data", &BuildZone::data);
  fields.Optional("insideRoom", &BuildZone::insideRoom);
  fields.Optional("disactiveObjects", &BuildZone::disactiveObjects);
}

void BuildZone::Validate(engine::Problems& problems) const {
  // `Box` dereferences the collider without a check, and the player's coming and going is noticed
  // through its trigger, so content must provide both.
  const Ref<engine::BoxCollider> box = GetComponent<engine::BoxCollider>();
  if (!box || !box->IsTrigger()) problems.push_back("it needs a BoxCollider that is a trigger");
}

void BuildZone::Start() { quests::QuestsManager::OnUpdateQuest.Add(this, &BuildZone::UpdateQuest); }

// Its box

const engine::BoxCollider& BuildZone::Box() const { return *GetComponent<engine::BoxCollider>(); }

// Adds the collider's centre to the node's position as it is; the node's rotation and scale play
// no part.
Vector3 BuildZone::Center() const { return GetNode().Position() + Box().Center(); }

Vector3 BuildZone::Size() const { return Box().Size(); }

bool BuildZone::ZoneContains(Vector3 position) const {
  // Height is ignored, so a player above or below the box still counts as inside. With the centre
  // at x = 20 and a width of 10, x from 15 to 25 fits, edges included.
  const Vector3 offset = glm::abs(position - Center());
  return offset.x <= Size().x / 2 && offset.z <= Size().z / 2;
}

void BuildZone::SetActiveDisactiveObjects(bool value) {
  for (const Ref<engine::Node>& object : disactiveObjects) object->SetActive(value);
}

// What it offers

BuildZone::Kind BuildZone::FindKind(const std::function<bool(const ObjectData&)>& fits) const {
  // The first fit wins, in the order of the types and their builds. The garden is asked last, so a
  // building that fits too goes before it.
  for (const BuildType& type : data->BuildTypes()) {
    for (const Kind& build : type.Builds()) {
      if (fits(*build)) return build;
    }
  }
  const Kind garden = data->Garden();
  // The garden counts only if the zone is marked as one and its data is set as well.
  return data->IsGarden() && garden && fits(*garden) ? garden : nullptr;
}

BuildZone::Kind BuildZone::GetObjectData(std::string_view nameBuild) const {
  return FindKind([&](const ObjectData& kind) { return kind.NameKeyBuild() == nameBuild; });
}

BuildZone::Kind BuildZone::GetObjectData(int itemID) const {
  // Finds the kind of building that has a recipe for the item, not the item itself.
  return FindKind(
      [&](const ObjectData& kind) { return static_cast<bool>(kind.GetRecipe(itemID)); });
}

std::vector<Ref<BuildZone>> BuildZone::NearestFirst() {
  const Ref<PlayerController> player = PlayerManager::GetPlayerController();
  // Without a player, distances are measured from the world's origin, so callers still get every
  // zone.
  const Vector3 from = player ? player->GetNode().Position() : Vector3();
  // Sorts a copy, so the shared list keeps its order. The sort is stable, and zones at equal
  // distance stay in that order.
  std::vector<Ref<BuildZone>> zones = All;
  std::ranges::stable_sort(zones, {}, [&](const Ref<BuildZone>& zone) {
    return glm::distance(zone->GetNode().Position(), from);
  });
  return zones;
}

Ref<BuildZone> BuildZone::GetZoneByBuildName(std::string_view nameBuild) {
  // When several zones offer the building, the nearest to the player is returned; when none does,
  // the result is empty.
  for (const Ref<BuildZone>& zone : NearestFirst()) {
    if (zone->GetObjectData(nameBuild)) return zone;
  }
  return {};
}

BuildZone::Kind BuildZone::GetObjectDataByItemCraft(int itemID) {
  for (const Ref<BuildZone>& zone : NearestFirst()) {
    if (const Kind kind = zone->GetObjectData(itemID)) return kind;
  }
  return {};
}

// Quests

BuildZone::Kind BuildZone::CurrentDataInQuest() {
  const Ref<quests::Quest> quest = quests::QuestsManager::CurrentQuest();
  return quest ? KindWantedBy(quest->CurrentStage()) : nullptr;
}

bool BuildZone::IsCurrentBuildTypeInQuest(Kind currentDataInQuest) const {
  return std::ranges::any_of(
      data->BuildTypes(), [&](const BuildType& type) { return type.Offers(currentDataInQuest); });
}

bool BuildZone::IsGarden(Kind currentDataInQuest) const {
  const Kind garden = data->Garden();
  // Compares IDs instead of references. The checks before it matter, because both sides are
  // dereferenced here.
  return currentDataInQuest && data->IsGarden() && garden &&
         garden->ID() == currentDataInQuest->ID();
}

void BuildZone::UpdateQuest(Ref<quests::Quest> quest, Ref<quests::StageQuest> stageQuest) {
  // Zones without the player stay silent; otherwise they would overwrite the wish of the zone
  // where the player is.
  if (isTriggered) AnnounceWish(quest ? KindWantedBy(stageQuest) : nullptr);
}

void BuildZone::AnnounceWish(Kind wanted) const {
  EventBus::RaiseEvent(&IBuildZoneHundler::SetActiveBuildZoneAnimation,
                       IsCurrentBuildTypeInQuest(wanted) || IsGarden(wanted));
}

// The player's coming and going

void BuildZone::UpdateTriggerEnter() {
  // Works out by position who is inside, without waiting for a trigger event. Each zone's flag is
  // cleared first, so one that the player is no longer in does not keep an old value.
  const Ref<PlayerController> player = PlayerManager::GetPlayerController();
  if (!player) return;
  for (const Ref<BuildZone>& zone : All) {
    zone->isTriggered = false;
    if (zone->ZoneContains(player->GetNode().Position())) zone->Enter();
  }
}

void BuildZone::OnTriggerEnter(engine::Collider& other) {
  if (other.GetComponent<PlayerController>()) Enter();
}

void BuildZone::Enter() {
  isTriggered = true;
  // An inactive zone still notes that the player is there, but does not announce itself.
  if (GetNode().IsActive()) StartRoutine(Announce());
}

engine::Routine BuildZone::Announce() {
  // The zone that the player has just left speaks first.
  co_await engine::NextFrame();
  // If the player goes from one zone to another within a frame, the old zone clears the active
  // zone now and the new one sets it a frame later. Without the wait, the clearing could come last
  // and leave no zone active.
  EventBus::RaiseEvent(&IBuildZoneHundler::SetActiveBuildZone, this, true);
  // The quest is read after the wait, so a change during that frame is taken into account.
  AnnounceWish(CurrentDataInQuest());
}

void BuildZone::OnTriggerExit(engine::Collider& other) {
  if (!other.GetComponent<PlayerController>()) return;
  isTriggered = false;
  // Cancels an announcement that is still waiting for its frame; otherwise a quick step in and out
  // would leave this zone active after the player has gone.
  StopAllRoutines();
  EventBus::RaiseEvent(&IBuildZoneHundler::SetActiveBuildZone, nullptr, false);
  AnnounceWish({});
}

}  // namespace objects
