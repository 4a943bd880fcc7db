/*
 * Gives short lessons by raising tutorial events with the configured stages. Messages come in over
 * the event bus and start one of two routines, while boosts and object hints enter through static
 * functions that do nothing without an instance. Stored preference keys keep one-time lessons from
 * coming back, whereas the two active flags only stop a routine from overlapping itself. Hand
 * hints store nothing: they follow the quest marker's current target and end with a configured
 * quest.
 */
#include "game/quests/tutorial/tutorial_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/preferences.h"
#include "engine/scene/node.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item.h"
#include "game/events/player_handlers.h"
#include "game/events/quest_handlers.h"
#include "game/objects/crafting/craft_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/stage_quest.h"

namespace quests {
namespace {

using core::EventBus;
using events::ITutorialHandler;

/// The lessons wait this long before they teach, and again before they may come back.
constexpr double kLessonPause = 0.5;

engine::Preferences& Store() { return engine::GetPreferences(); }

// Asks for the value 1, where the other lessons only ask whether their key exists. The destroy
// lesson is the one that uses this.
bool IsStored(std::string_view key) { return Store().GetInt(key) == 1; }

void Show(const TutorialManager::Stages& stages) {
  EventBus::RaiseEvent(&ITutorialHandler::ShowTutorial, stages);
}

}  // namespace

ENGINE_REGISTER(TutorialManager);

void TutorialManager::Describe(engine::Fields<TutorialManager>& fields) {
  fields.Optional("noInventorySpaceUIStages", &TutorialManager::noInventorySpaceUIStages);
  fields.Required("containerObject", &TutorialManager::containerObject);
  fields.Required("itemAddForNotEnoughEnergy", &TutorialManager::itemAddForNotEnoughEnergy);
  fields.Optional("notEnoughEnergyUIStages", &TutorialManager::notEnoughEnergyUIStages);
  fields.Required("needBoostQuest", &TutorialManager::needBoostQuest);
  fields.Optional("boostCraftUIStages", &TutorialManager::boostCraftUIStages);
  fields.Required("destoryQuest", &TutorialManager::destoryQuest);
  fields.Required("globalIDDestoryObject", &TutorialManager::globalIDDestoryObject);
  fields.Optional("destoryIntercatUIStages", &TutorialManager::destoryIntercatUIStages);
  fields.Required("minimumIntecratQuest", &TutorialManager::minimumIntecratQuest);
  fields.Optional("objectClickIntercatUIStages", &TutorialManager::objectClickIntercatUIStages);
  fields.Optional("objectPressIntercatUIStages", &TutorialManager::objectPressIntercatUIStages);
}

void TutorialManager::AwakeSingletone() { EventBus::Subscribe(this); }

// Ends the subscription made in AwakeSingletone, so that the bus does not go on calling a
// destroyed manager.
void TutorialManager::OnDestroy() { EventBus::Unsubscribe(this); }

void TutorialManager::ResetTutorial() {
  for (const std::string_view key :
       {kKeySaveNotEnoughEnergyAddItem, kKeySaveBoostCraft, kKeySaveNoInventorySpaceBuildContainer,
        kKeySaveBoostGrow, kKeyDestoryIntercat}) {
    // The keys are removed and not set to 0, because most lessons test with Has, for which a
    // stored 0 would still mean "given".
    if (Store().Has(key)) Store().Remove(key);
  }
}

// A full bag, and no energy

void TutorialManager::Message(std::string_view key) {
  // Showing and closing a message both lead here, so one key can arrive twice in a row. While its
  // routine runs, the active flag drops the repeat; the two lessons do not block each other.
  if (key == "NoInventorySpace" && !noInventorySpaceActive) {
    StartRoutine(NoInventorySpace());
  } else if (key == "NotEnoughEnergy" && !notEnoughEnergyActive) {
    StartRoutine(NotEnoughEnergy());
  }
}

// The flag stays set through both pauses, so at least one second (0.5 + 0.5) passes before the
// next full bag can start this again.
engine::Routine TutorialManager::NoInventorySpace() {
  noInventorySpaceActive = true;
  co_await engine::Seconds(kLessonPause);
  // Fetched after the pause, so the choice below rests on the bag as it is then, not as it was
  // when the message came.
  const engine::Ref<player::PlayerInventory> inventory = player::PlayerManager::Inventory();
  if (inventory->IsMinSlotsInMainventory()) {
    // Until the bag has grown, every full bag pays for its first enlargement and shows how.
    inventory->AddCrystal(player::PlayerManager::GetPlayerData()->Price());
    Show(noInventorySpaceUIStages);
  } else if (!Store().Has(kKeySaveNoInventorySpaceBuildContainer)) {
    EventBus::RaiseEvent(&events::IDronHandler::StartBuildContainer);
    QuestsManager::AddNewBuildQuest("Build", "BuildTo", {containerObject}, "");
    Store().SetInt(kKeySaveNoInventorySpaceBuildContainer, 1);
  }
  co_await engine::Seconds(kLessonPause);
  noInventorySpaceActive = false;
}

engine::Routine TutorialManager::NotEnoughEnergy() {
  notEnoughEnergyActive = true;
  co_await engine::Seconds(kLessonPause);
  const engine::Ref<player::PlayerInventory> inventory = player::PlayerManager::Inventory();
  // The first-time lesson is the second branch: it gives one item, shows the stages and stores the
  // key. From then on each message raises the energy window's event instead.
  if (Store().Has(kKeySaveNotEnoughEnergyAddItem)) {
    EventBus::RaiseEvent(&events::INotEnergyUIHandler::Show, player::PlayerManager::GetPlayerData(),
                         player::PlayerManager::GetPlayerStatus(), inventory);
  } else {
    inventory->AddItem(itemAddForNotEnoughEnergy->GetFastItem(1));
    Show(notEnoughEnergyUIStages);
    Store().SetInt(kKeySaveNotEnoughEnergyAddItem, 1);
  }
  co_await engine::Seconds(kLessonPause);
  notEnoughEnergyActive = false;
}

// Boosting a job

void TutorialManager::CheckBoostCraft(engine::Ref<objects::CraftObject> craftObject) {
  const engine::Ref<TutorialManager> manager = Instance();
  // The key is tested before anything is given, so the crystals cannot be handed out twice.
  if (!manager || !craftObject || Store().Has(kKeySaveBoostCraft)) return;
  // With no quest configured the lesson never comes.
  if (!manager->needBoostQuest || !manager->needBoostQuest->IsActive()) return;
  // The gift matches this object's price: if its boost costs 4, 4 crystals are added.
  player::PlayerManager::Inventory()->AddCrystal(craftObject->BoostPrice());
  Show(manager->boostCraftUIStages);
  // Stored as soon as the stages are shown, whether or not the player goes on to boost.
  Store().SetInt(kKeySaveBoostCraft, 1);
}

// The objects in the world

void TutorialManager::ShowDestroyIntercat(std::string_view globalID) {
  const engine::Ref<TutorialManager> manager = Instance();
  // Nothing is stored here, so the lesson returns with each call for this object until
  // HideDestroyIntercat writes the key.
  if (!manager || globalID != manager->globalIDDestoryObject || IsStored(kKeyDestoryIntercat)) {
    return;
  }
  const engine::Ref<QuestData> quest = manager->destoryQuest;
  // A quest that has already succeeded still qualifies; one that is neither active nor successful
  // does not.
  if (!quest || (!quest->IsActive() && !quest->IsSuccess())) return;
  Show(manager->destoryIntercatUIStages);
}

void TutorialManager::HideDestroyIntercat(std::string_view globalID) {
  const engine::Ref<TutorialManager> manager = Instance();
  if (!manager || globalID != manager->globalIDDestoryObject || IsStored(kKeyDestoryIntercat)) {
    return;
  }
  // The quest is not consulted, so a call that comes before `destoryQuest` has started also ends
  // the lesson, until ResetTutorial removes the key.
  Store().SetInt(kKeyDestoryIntercat, 1);
  EventBus::RaiseEvent(&ITutorialHandler::CloseTutorial);
}

bool TutorialManager::IsHandHintTime() const {
  // Without a configured quest the hints never end.
  return !minimumIntecratQuest || !minimumIntecratQuest->IsSuccess();
}

bool TutorialManager::IsHintTarget(const Subject& transform) const {
  // The first test matters when the marker has no target: a null subject would otherwise equal it
  // and count as marked.
  return transform && transform == StageQuest::CurrentTarget();
}

void TutorialManager::ShowObjetClickIntercat(Subject transform, std::string_view /*globalID*/) {
  const engine::Ref<TutorialManager> manager = Instance();
  if (!manager || !manager->IsHandHintTime() || !manager->IsHintTarget(transform)) return;
  // Remembers that the hint came from here, which HideObjetClickIntercat needs before it may close
  // one.
  manager->isObjectTutorial = true;
  EventBus::RaiseEvent(&ITutorialHandler::ShowHandTutorial, manager->objectClickIntercatUIStages);
}

void TutorialManager::ShowObjetPressIntercat(Subject transform, std::string_view globalID) {
  const engine::Ref<TutorialManager> manager = Instance();
  // The object of the destroy lesson is left out, since ShowDestroyIntercat teaches that one with
  // its own stages.
  if (!manager || !manager->IsHandHintTime() || globalID == manager->globalIDDestoryObject ||
      !manager->IsHintTarget(transform)) {
    return;
  }
  manager->isObjectTutorial = true;
  EventBus::RaiseEvent(&ITutorialHandler::ShowHandTutorial, manager->objectPressIntercatUIStages);
}

void TutorialManager::HideObjetClickIntercat(Subject /*transform*/) {
  const engine::Ref<TutorialManager> manager = Instance();
  // Without the flag, every deselection would raise CloseHandTutorial, even with no hint shown
  // from here. The node is not compared, so deselecting a different object closes the hint as
  // well.
  if (!manager || !manager->IsHandHintTime() || !manager->isObjectTutorial) return;
  EventBus::RaiseEvent(&ITutorialHandler::CloseHandTutorial);
  manager->isObjectTutorial = false;
}

void TutorialManager::HideObjetPressIntercat(Subject transform) {
  // Click and press hints share one flag and one closing event, so both are closed the same way.
  HideObjetClickIntercat(transform);
}

}  // namespace quests
