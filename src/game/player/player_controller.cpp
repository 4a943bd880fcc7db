#include "game/player/player_controller.h"

#include "engine/base/fields.h"

namespace player {

ENGINE_REGISTER(PlayerController);

}  // namespace player
