/*
 * Registers `Loadbar` and `MiniLoadbar` with the engine and does nothing else.
 */
#include "game/ui/framework/panels/loadbar.h"

#include "engine/base/fields.h"

namespace ui {

ENGINE_REGISTER(Loadbar);
ENGINE_REGISTER(MiniLoadbar);

}  // namespace ui
