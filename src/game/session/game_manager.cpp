/*
 * Registers GameManager with the engine and adds no behaviour of its own.
 */
#include "game/session/game_manager.h"

#include "engine/base/fields/fields.h"

namespace session {

ENGINE_REGISTER(GameManager);

}  // namespace session
