#pragma once

#include "game/core/singleton.h"

namespace player {

class PlayerController;
class PlayerData;

/// Owns the lasting parts of the player. Not built yet: the inventory, the status and spawning.
class PlayerManager : public core::Singleton<PlayerManager> {
 public:
  /// The player of this scene, if there is one.
  static engine::Ref<PlayerController> GetPlayerController();

  /// Empty without a manager. Not built yet.
  static engine::Ref<PlayerData> GetPlayerData() { return {}; }

  /// Sets the player up from a save that has just been loaded. Not built yet.
  void Init() {}
};

}  // namespace player
