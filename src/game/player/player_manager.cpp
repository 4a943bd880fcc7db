/*
 * Carries the player's lasting parts from start-up into each scene and turns HUD buttons into
 * actions. AwakeSingletone collects the inventory and status from its own node and hooks up the
 * buttons, and Init later fills both from the save. SpawnPlayer then asks for the screen and the
 * body, and AdoptPlayer hands those same parts to the body when it arrives. Most buttons raise an
 * event on the bus for a menu to answer, while the food buttons act on the inventory directly.
 */
#include "game/player/player_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "game/characters/phone.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/data.h"
#include "game/events/menu_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/orders/mail_box.h"
#include "game/online/content/bundles_manager.h"
#include "game/online/server/server_manager.h"
#include "game/player/customization/customization_data.h"
#include "game/player/input/input_manager.h"
#include "game/player/input/player_input.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/status/player_status.h"
#include "game/puzzles/puzzle_object.h"
#include "game/quests/cutscenes/cutscene_manager.h"
#include "game/quests/dialogue/dialogue_events.h"
#include "game/quests/dialogue/player_dialogue_inventory_handler.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/closing_stages.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"

namespace player {

using core::EventBus;
using session::SaveManager;

ENGINE_REGISTER(PlayerManager);

// Only the profile is required. The phone may be left out, and the code that calls through it
// tests for it first.
void PlayerManager::Describe(engine::Fields<PlayerManager>& fields) {
  fields.Optional("gameplayCanvas", &PlayerManager::gameplayCanvas);
  fields.Optional("customizationData", &PlayerManager::customizationData);
  fields.Required("playerData", &PlayerManager::playerData);
  fields.Optional("phone", &PlayerManager::phone);
}

void PlayerManager::OnQuit() {
  const auto controller = GetPlayerController();
  if (!controller) return;
  const engine::Vector3 at = controller->GetNode().Position();
  engine::LogInfo("The player last stood at {:.1f} {:.1f} {:.1f}", at.x, at.y, at.z);
}

engine::Ref<CustomizationData> PlayerManager::GetCustomizationData() {
  return Instance()->customizationData;
}

// Unlike the getters that dereference the instance, this one can be asked before a manager exists.
engine::Ref<PlayerData> PlayerManager::GetPlayerData() {
  const engine::Ref<PlayerManager> manager = Instance();
  return manager ? manager->playerData : nullptr;
}

// Searches on each call and keeps nothing, so no reference to a former scene's player lingers
// here. Between SpawnPlayer and the arrival of the body it gives nothing.
engine::Ref<PlayerController> PlayerManager::GetPlayerController() {
  return engine::FindComponent<PlayerController>();
}

// Finds the components that Init and the static getters depend on, so it has to run before them.
// Subscribing to the bus is what brings the build zone and reward events to this object.
void PlayerManager::AwakeSingletone() {
  if (playerData) online::ServerManager::SetUseDevURL(playerData->UseDevURL());
  playerStatus = GetComponent<PlayerStatus>();
  playerInventory = GetComponent<PlayerInventory>();
  EventBus::Subscribe(this);

  InputManager& buttons = *InputManager::Instance();
  buttons.OnClickSocial.Add(this, &PlayerManager::OnClickSocial);
  buttons.OnClickInventory.Add(this, &PlayerManager::OnClickInventory);
  buttons.OnClickQuest.Add(this, &PlayerManager::OnClickQuest);
  buttons.OnClickUseFood1.Add(this, &PlayerManager::OnClickUseFood1);
  buttons.OnClickUseFood2.Add(this, &PlayerManager::OnClickUseFood2);
  buttons.OnClickBuild.Add(this, &PlayerManager::OnClickBuild);
  buttons.OnClickGarden.Add(this, &PlayerManager::OnClickGarden);
  buttons.OnClickPhone.Add(this, &PlayerManager::OnClickPhone);
}

// The status comes first because the inventory is set up with it. Both take the profile, and the
// energy comes from the save, which must be loaded by now.
void PlayerManager::Init() {
  playerStatus->Init(playerData, SaveManager::GetData().Player().Energy());
  playerInventory->Init(playerData, playerStatus);
  // The bridge to the dialogues is optional on the node.
  if (const auto dialogueBridge = GetComponent<quests::PlayerDialogueInventoryHandler>()) {
    dialogueBridge->Init(this, playerInventory);
  }
}

void PlayerManager::SpawnPlayer(engine::Vector3 position, engine::Vector3 rotation) {
  const engine::Ref<PlayerManager> manager = Instance();
  // The body arrives later, so looking for a player is not enough to stop a second request. The
  // exchange sets the flag and gives its old value: the first call reads false and goes on, a
  // second one before the arrival reads true and returns. OnSceneLoaded clears it for the next
  // scene.
  if (GetPlayerController() || std::exchange(manager->isSpawnRequested, true)) return;

  // The screen and the body are separate requests, and each refreshes the view when it arrives.
  // The HUD therefore gets its values whichever comes last.
  online::BundlesManager::InstantiateAsync(manager->gameplayCanvas, {}, {}, nullptr,
                                           [](engine::Ref<engine::Node>) { UpdateView(); });

  const int gender = SaveManager::GetData().Player().GetSkin().GenderType();
  // The callback runs after this function may have returned, so it holds the manager and the
  // position by value.
  online::BundlesManager::InstantiateAsync(manager->customizationData->GetPlayerPrefab(gender),
                                           position, engine::Euler(rotation), nullptr,
                                           [manager, position](engine::Ref<engine::Node> body) {
                                             manager->AdoptPlayer(*body, position);
                                           });
}

// Init has to come before MovePlayer, because it sets up the camera that MovePlayer takes along.
// The body was already created at this position, but the move brings the camera there too. The
// prefab must have a PlayerController on its root.
void PlayerManager::AdoptPlayer(engine::Node& body, engine::Vector3 position) {
  const engine::Ref<PlayerController> playerController = body.Get<PlayerController>();
  playerController->Init(playerInventory, playerStatus, playerData,
                         SaveManager::GetData().Player().GetSkin());
  playerController->MovePlayer(position);
  UpdateView();
}

void PlayerManager::UpdateView() {
  Inventory()->UpdateView();
  GetPlayerStatus()->UpdateView();
}

void PlayerManager::OnClickSocial() { EventBus::RaiseEvent(&events::ISocialUIHandler::ShowSocial); }

void PlayerManager::OnClickInventory() {
  EventBus::RaiseEvent(&events::IInventoryUIHandler::ShowInventory, playerInventory);
}

void PlayerManager::OnClickQuest(events::TypeQuestMenu typeQuestMenu) {
  EventBus::RaiseEvent(&events::IQuestsUIHandler::ShowQuests, typeQuestMenu);
}

void PlayerManager::OnClickUseFood1() { UseEquipped(PlayerData::kFirstFoodSlot); }

void PlayerManager::OnClickUseFood2() { UseEquipped(PlayerData::kSecondFoodSlot); }

// The slot numbers count on the profile's validation, which demands food in both. The access is by
// `at`, which checks the index against the slots that exist.
void PlayerManager::UseEquipped(int slotIndex) {
  playerInventory->UseItem(*playerInventory->EquipmentInvenory()->Slots().at(slotIndex));
}

// Needs a spawned player. The zone is the last one reported, and is empty if none has been.
void PlayerManager::OnClickBuild() {
  const engine::Ref<PlayerController> playerController = GetPlayerController();
  EventBus::RaiseEvent(&events::IBuildUIHandler::ShowBuildMenu, currentZone,
                       playerController->GetNode().Position(), playerController,
                       playerData->PositionCameraPlayer(), playerData->PositionCameraBuild(),
                       playerData->RotationCameraBuild());
}

void PlayerManager::OnClickGarden() {
  const engine::Ref<PlayerController> playerController = GetPlayerController();
  EventBus::RaiseEvent(&events::IBuildUIHandler::ShowGardenMenu, currentZone,
                       playerController->GetNode().Position(), playerController,
                       playerController->GetDron(), playerData->PositionCameraPlayer(),
                       playerData->PositionCameraBuild(), playerData->RotationCameraBuild());
}

// The button is hidden before any test, so it goes away even when no call follows.
void PlayerManager::OnClickPhone() {
  EventBus::RaiseEvent(&events::IPhoneUIHandler::SetActivePhone, false);
  const engine::Ref<quests::Quest> quest = quests::QuestsManager::CurrentQuest();
  // A call is made only while the current quest is at its ReturnNPCQuest stage and a phone is
  // assigned.
  if (!quest || !quest->CurrentStage().As<quests::ReturnNPCQuest>() || !phone) return;
  const engine::Ref<core::AllNPCData> characters = core::ItemManager::NPCData();
  const std::string& name = quest->QuestData().ConversantName;
  phone->ConversationStart(characters ? characters->GetNPCByKeyName(name) : nullptr,
                           GetPlayerController(), true);
}

void PlayerManager::SetActiveBuildZone(engine::Ref<objects::BuildZone> zone, bool) {
  currentZone = zone;
}

// A reward of zero or negative energy leaves the gauge alone, though AddEnergy itself would
// subtract a negative amount.
void PlayerManager::ShowReward(const std::vector<core::FastItem>& items, int energy) {
  for (const core::FastItem& item : items) playerInventory->AddItem(item);
  if (energy > 0) AddEnergy(energy);
}

// Nothing here holds the sum to the maximum: 95 and a reward of 20 ask for 115, even when the
// maximum is 100.
void PlayerManager::AddEnergy(int energy) {
  core::StatusValue& gauge = playerStatus->Energy();
  gauge.SetValue(gauge.Value() + static_cast<float>(energy));
}

void PlayerManager::ShowPlayerMonologue() { StartRoutine(StartMonologueWhenFree()); }

// Takes the waits one after another, each going on once its own condition holds. A scene with no
// puzzles or mailboxes passes those two at once, since `none_of` is true for an empty range.
engine::Routine PlayerManager::StartMonologueWhenFree() {
  co_await engine::Until([] { return world::LevelManager::IsLoad(); });
  // Not while the player is at a puzzle, whose camera and board the words would cover, nor while
  // the mail is open.
  co_await engine::Until([] {
    return std::ranges::none_of(objects::InteractiveObject::AllOf<puzzles::PuzzleObject>(),
                                &puzzles::PuzzleObject::IsUse);
  });
  co_await engine::Until([] {
    return std::ranges::none_of(objects::InteractiveObject::AllOf<objects::MailBox>(),
                                &objects::MailBox::IsUse);
  });
  co_await engine::Until([] { return !quests::CutsceneManager::IsCutsceneActive(); });
  co_await engine::Until([] { return !quests::DialogueEvents::IsDialogue(); });
  // Nor over a building's menu: the player's words wait until it is closed.
  co_await engine::Until([] {
    // Looked up afresh at each test, as the player may be spawned during the wait. Without a
    // player or an input there is no menu to wait for, so the wait ends.
    const engine::Ref<PlayerController> player = GetPlayerController();
    const engine::Ref<PlayerInput> input = player ? player->GetPlayerInput() : nullptr;
    return !input || input->IsActiveControls();
  });
  if (phone) phone->ConversationStart("Player", GetPlayerController(), false);
}

}  // namespace player
