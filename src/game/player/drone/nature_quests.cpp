/*
 * Surveys the objects of the world once and turns what it finds into a chain of quests: first
 * remove polluting fuel or fertilizer, then clear piles of dirt, then refuel or build cleaners.
 * Each step takes the name of the last quest and returns that of its own newest one, or the name
 * it was given if it added none, so the chain holds across steps with nothing to do.
 */
#include "game/player/drone/nature_quests.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "game/core/catalogue/all_object_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/inventory/inventory.h"
#include "game/core/inventory/slot.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/objects/building/foundation_object.h"
#include "game/objects/cleaning/interactive_clear_build.h"
#include "game/objects/crafting/craft_object.h"
#include "game/objects/dirt/interactive_dirt.h"
#include "game/objects/garden/garden_bed.h"
#include "game/objects/garden/garden_supplies.h"
#include "game/quests/quests_manager.h"
#include "game/world/locations/level_manager.h"

namespace player {

using core::Item;
using engine::Ref;
using objects::FoundationObject;
using objects::InteractiveClearBuild;
using objects::InteractiveDirt;
using objects::InteractiveObject;
using quests::QuestsManager;

namespace {

constexpr int kMostPilesInAQuest = 4;

/// The three media, in the order that the quests come in.
enum Medium { kWater, kGround, kAir, kMedia };

// The order has to match Medium, because the result is indexed with it; the same goes for
// CleaningOf.
std::array<float, kMedia> PollutionOf(const Item& item) {
  return {item.PollutionWater(), item.PollutionGround(), item.PollutionAir()};
}

std::array<float, kMedia> CleaningOf(const core::ObjectData& kind) {
  return {kind.WaterPollutionPerMinute(), kind.GroundPollutionPerMinute(),
          kind.AirPollutionPerMinute()};
}

struct Burning {
  Ref<InteractiveObject> object;
  Ref<Item> item;
};

/// What `object` burns or spreads now, if it is a cleaner or a workshop at work with fuel alight,
/// or a sown bed with fertilizer.
Ref<Item> BurningItem(const Ref<InteractiveObject>& object) {
  if (const auto cleaner = object.As<InteractiveClearBuild>()) {
    return cleaner->Fuel().IsActive() ? cleaner->Fuel().CurrentItem() : nullptr;
  }
  if (const auto workshop = object.As<objects::CraftObject>()) {
    // A workshop may lack a fuel inventory, so that is checked before its fuel is asked for
    // anything.
    const bool isBurning =
        workshop->IsCrafting() && workshop->FuelInventory() && workshop->Fuel().IsActive();
    return isBurning ? workshop->Fuel().CurrentItem() : nullptr;
  }
  if (const auto bed = object.As<objects::GardenBed>()) {
    const core::Inventory& fertilizer = bed->Supplies().FertilizerInentory();
    if (bed->IsEmpty() || fertilizer.IsEmpty()) return nullptr;
    // The first fertilizer found stands for the whole bed, however many slots hold some.
    for (const auto& slot : fertilizer.Slots()) {
      if (slot->IsFree()) continue;
      const Ref<Item> item = slot->GetItem();
      if (item && item->IsFertilizer()) return item;
    }
  }
  return nullptr;
}

}  // namespace

void NatureQuests::Calculate() {
  std::vector<Ref<InteractiveDirt>> trash;
  std::vector<Ref<InteractiveClearBuild>> clearBuilds;
  std::vector<Ref<InteractiveObject>> fuelBuilds;
  std::vector<Ref<FoundationObject>> sites;
  for (const Ref<InteractiveObject>& object : InteractiveObject::All()) {
    if (const auto dirt = object.As<InteractiveDirt>(); dirt && !dirt->IsStopPolluton()) {
      trash.push_back(dirt);
    }
    if (const auto cleaner = object.As<InteractiveClearBuild>()) clearBuilds.push_back(cleaner);
    // An object can land in more than one list. A cleaner is in both of these, since it cleans and
    // also burns fuel that pollutes.
    if (object.As<objects::CraftObject>() || object.As<objects::GardenBed>() ||
        object.As<InteractiveClearBuild>()) {
      fuelBuilds.push_back(object);
    }
    if (const auto site = object.As<FoundationObject>();
        site && site->Data() && site->Data()->IsClearObject()) {
      sites.push_back(site);
    }
  }
  // The dirtiest come first, because AddQuestTrash takes piles from the front. Equally dirty ones
  // keep the order in which they were found.
  std::ranges::stable_sort(trash, std::ranges::greater{},
                           [](const Ref<InteractiveDirt>& dirt) { return dirt->Pollution(); });

  std::string last = AddQuestFualTrash(clearBuilds, fuelBuilds, "");
  last = AddQuestTrash(trash, last);
  AddQuestClearBuild(clearBuilds, sites, last);
}

std::string NatureQuests::AddQuestFualTrash(
    const std::vector<Ref<InteractiveClearBuild>>& clearBuilds,
    const std::vector<Ref<InteractiveObject>>& fuelBuilds, std::string lastQuestName) {
  // What the cleaners remove, less what the burning items give off, for each medium. A cleaner
  // that removes 5 from water against two items that add 3 each leaves -1, so water gets a quest;
  // a medium at exactly zero gets none.
  std::array<float, kMedia> balance{};
  for (const Ref<InteractiveClearBuild>& cleaner : clearBuilds) {
    // A cleaner's rates count here whether or not its fuel is alight.
    if (!cleaner->Data()) continue;
    const auto cleaning = CleaningOf(*cleaner->Data());
    for (int medium = 0; medium < kMedia; ++medium) balance[medium] += cleaning[medium];
  }

  std::vector<Burning> burning;
  for (const Ref<InteractiveObject>& object : fuelBuilds) {
    const Ref<Item> item = BurningItem(object);
    if (!item) continue;
    const auto pollution = PollutionOf(*item);
    for (int medium = 0; medium < kMedia; ++medium) balance[medium] -= pollution[medium];
    burning.push_back({object, item});
  }

  for (int medium = 0; medium < kMedia; ++medium) {
    // The check for an empty list matters for more than speed: max_element would return the end,
    // which must not be dereferenced, if a negative rate alone had pushed the balance below zero.
    if (balance[medium] >= 0 || burning.empty()) continue;
    const auto worst = std::ranges::max_element(
        burning, std::ranges::less{},
        [medium](const Burning& b) { return PollutionOf(*b.item)[medium]; });
    // The first of equals: max_element gives the first greatest.
    lastQuestName = QuestsManager::AddNewRemoveItemQuest("RemoveItemNature", "RemoveItemNatureDesc",
                                                         worst->item->GetFastItem(1),
                                                         worst->object->GlobalID(), lastQuestName);
  }
  return lastQuestName;
}

std::string NatureQuests::AddQuestTrash(const std::vector<Ref<InteractiveDirt>>& trash,
                                        std::string lastQuestName) {
  std::vector<std::string> globalIds;
  for (const Ref<InteractiveDirt>& dirt : trash) {
    // With piles of 12, 9, 9, 4 and 2, the first four go into the quest and the last is left out.
    if (std::ssize(globalIds) == kMostPilesInAQuest) break;
    globalIds.push_back(dirt->GlobalID());
  }
  if (globalIds.empty()) return lastQuestName;
  return QuestsManager::AddNewDestructionQuest("ClearTrash", "ClearTrashDesk", globalIds,
                                               lastQuestName);
}

std::string NatureQuests::AddQuestClearBuild(
    const std::vector<Ref<InteractiveClearBuild>>& clearBuilds,
    const std::vector<Ref<FoundationObject>>& clearBuildsFoundation, std::string lastQuestName) {
  // Marks the media that some cleaner, standing or planned, already takes care of. One kind can
  // mark several.
  std::array<bool, kMedia> present{};
  const auto note = [&present](const Ref<core::ObjectData>& kind) {
    if (!kind) return;
    const auto cleaning = CleaningOf(*kind);
    for (int medium = 0; medium < kMedia; ++medium) present[medium] |= cleaning[medium] > 0;
  };
  for (const Ref<InteractiveClearBuild>& cleaner : clearBuilds) {
    // This comes before the fuel check so that burning cleaners are noted too. One that has run
    // out is also noted: it gets a quest for fuel, not one for a replacement.
    note(cleaner->Data());
    if (cleaner->Fuel().IsActive()) continue;
    lastQuestName =
        QuestsManager::AddNewInteractQuest("AddFuel", "AddFuelToClear", {}, {cleaner->GlobalID()},
                                           world::LevelManager::LevelID(), lastQuestName);
  }
  for (const Ref<FoundationObject>& site : clearBuildsFoundation) {
    // A planned cleaner counts as present, since the quest to finish it makes one for a new
    // building needless.
    note(site->Data());
    lastQuestName =
        QuestsManager::AddNewFoundationQuest("Build", "Build", site->GlobalID(), lastQuestName);
  }

  const Ref<core::AllObjectData> kinds = core::ItemManager::GetAllObjectData();
  // Again in the order of Medium, to line up with `present`.
  const std::array<Ref<core::ObjectData>, kMedia> missing{
      kinds->WaterClearBuild(), kinds->GroundClearBuild(), kinds->AirClearBuild()};
  for (int medium = 0; medium < kMedia; ++medium) {
    // A medium for which the catalogue names no cleaner is passed over. If the only cleaner
    // removes pollution from water alone, ground and air each get a quest, provided that the
    // catalogue has a building for them.
    if (present[medium] || !missing[medium]) continue;
    lastQuestName =
        QuestsManager::AddNewBuildQuest("Build", "BuildTo", {missing[medium]}, lastQuestName);
  }
  return lastQuestName;
}

}  // namespace player
