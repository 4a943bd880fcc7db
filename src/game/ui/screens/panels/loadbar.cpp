#include "game/ui/screens/panels/loadbar.h"

#include "engine/base/fields/fields.h"

namespace ui {

ENGINE_REGISTER(Loadbar);
ENGINE_REGISTER(MiniLoadbar);

}  // namespace ui
