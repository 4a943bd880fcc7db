#include "engine/base/fields/fields.h"
#include "game/objects/interactive_game_object.h"

namespace objects {

/// A find. Unlike a `Container` it takes nothing in, and it goes once it has been emptied.
class Chest : public InteractiveGameObject {};

ENGINE_REGISTER(Chest);

}  // namespace objects
