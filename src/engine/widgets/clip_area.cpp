/*
 * Registers the component; Appearance::Within does the clipping.
 */
#include "engine/widgets/clip_area.h"

#include "engine/base/fields/fields.h"

namespace engine {

ENGINE_REGISTER(ClipArea);

}  // namespace engine
