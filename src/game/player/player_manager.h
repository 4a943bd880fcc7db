#pragma once

#include "engine/assets/asset_reference.h"
#include "game/core/singleton.h"
#include "game/events/hud_handlers.h"
#include "game/events/message_handlers.h"
#include "game/events/quest_handlers.h"

namespace characters {
class Phone;
}

namespace player {

class CustomizationData;
class PlayerController;
class PlayerData;
class PlayerInventory;
class PlayerStatus;

/// Owns what outlasts a scene of the player: the profile, and the inventory and the status on its
/// own node. It spawns the player in each location, answers the HUD's buttons and grants rewards.
class PlayerManager : public core::Singleton<PlayerManager>,
                      public events::IBuildZoneHundler,
                      public events::IRewardUIHandler {
 public:
  static void Describe(engine::Fields<PlayerManager>& fields);

  static engine::Ref<PlayerInventory> Inventory() { return Instance()->playerInventory; }
  static engine::Ref<PlayerStatus> GetPlayerStatus() { return Instance()->playerStatus; }
  static engine::Ref<CustomizationData> GetCustomizationData();
  /// Empty without a manager.
  static engine::Ref<PlayerData> GetPlayerData();
  /// The player of this scene, once there is one.
  static engine::Ref<PlayerController> GetPlayerController();

  /// Sets the inventory and the status up from a save that has just been loaded.
  void Init();

  /// Asks for the player and the gameplay screen, which arrive in a later frame. It works once in a
  /// scene. `rotation` is in Euler angles.
  static void SpawnPlayer(engine::Vector3 position, engine::Vector3 rotation);
  /// Tells the HUD the equipment, money, buffs and energy.
  static void UpdateView();

  void OnClickSocial();
  void OnClickInventory();
  void OnClickQuest(events::TypeQuestMenu typeQuestMenu);
  void OnClickUseFood1();
  void OnClickUseFood2();
  void OnClickBuild();
  void OnClickGarden();
  /// Hides the phone button, and calls the character whom the current quest returns to.
  void OnClickPhone();

  /// Remembers the zone, also once the player has left it.
  void SetActiveBuildZone(engine::Ref<objects::BuildZone> zone, bool value) override;
  void SetActiveBuildZoneAnimation(bool) override {}

  /// Items that do not fit are lost. Energy may pass its maximum.
  void ShowReward(const std::vector<core::FastItem>& items, int energy) override;
  void CloseReward() override {}
  /// A negative amount takes energy away.
  void AddEnergy(int energy);

  /// Lets the player talk to themselves, as soon as nothing else has their attention: no puzzle
  /// station or mailbox in use, no cutscene, conversation or menu.
  void ShowPlayerMonologue();

 private:
  void OnQuit() override;
  void AwakeSingletone() override;
  void OnSceneLoaded() override { isSpawnRequested = false; }

  void AdoptPlayer(engine::Node& body, engine::Vector3 position);
  void UseEquipped(int slotIndex);
  engine::Routine StartMonologueWhenFree();

  engine::AssetReference gameplayCanvas;
  engine::Ref<CustomizationData> customizationData;
  engine::Ref<PlayerData> playerData;
  engine::Ref<characters::Phone> phone;

  engine::Ref<objects::BuildZone> currentZone;
  engine::Ref<PlayerInventory> playerInventory;
  engine::Ref<PlayerStatus> playerStatus;
  bool isSpawnRequested = false;
};

}  // namespace player
