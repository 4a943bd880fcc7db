#include "game/player/player_manager.h"

#include "engine/base/fields.h"
#include "game/player/player_controller.h"

namespace player {

ENGINE_REGISTER(PlayerManager);

engine::Ref<PlayerController> PlayerManager::GetPlayerController() {
  return engine::FindComponent<PlayerController>();
}

}  // namespace player
