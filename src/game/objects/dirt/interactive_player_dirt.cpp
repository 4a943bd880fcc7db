#include "game/objects/dirt/interactive_player_dirt.h"

#include "engine/base/fields.h"

namespace objects {

ENGINE_REGISTER(InteractivePlayerDirt);

}  // namespace objects
