#include "engine/widgets/clip_area.h"

#include "engine/base/fields.h"

namespace engine {

ENGINE_REGISTER(ClipArea);

}  // namespace engine
