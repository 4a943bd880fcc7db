/*
 * Registers `NPCInput` with the engine; its overrides are inline in the header.
 */
#include "game/characters/movement/npc_input.h"

#include "engine/base/fields/fields.h"

namespace characters {

ENGINE_REGISTER(NPCInput);

}  // namespace characters
