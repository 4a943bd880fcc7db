/*
 * Registers `StandInPlayer` with the engine, so scene data can create it.
 */
#include "tests/game/player/stand_in_player.h"

#include "engine/base/fields/fields.h"

namespace tests {
ENGINE_REGISTER(StandInPlayer);
}
