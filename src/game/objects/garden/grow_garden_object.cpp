#include "game/objects/garden/grow_garden_object.h"

#include "engine/base/fields.h"

namespace objects {

ENGINE_REGISTER(GrowGardenObject);

}  // namespace objects
