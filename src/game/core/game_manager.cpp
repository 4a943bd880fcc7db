/*
 * Registers `GameManager` with the engine; its behaviour comes from `Singleton`.
 */
#include "game/core/game_manager.h"

#include "engine/base/fields/fields.h"

namespace core {

ENGINE_REGISTER(GameManager);

}  // namespace core
