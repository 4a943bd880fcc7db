/*
 * Registers the component; its handlers just pass events on to signals.
 */
#include "engine/widgets/pointer/drag_relay.h"

#include "engine/base/fields/fields.h"

namespace engine {

ENGINE_REGISTER(DragRelay);

}  // namespace engine
