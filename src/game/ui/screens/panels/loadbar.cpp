/*
 * Registers both wait signs, but ties only Loadbar to the ShowLoadbar and CloseLoadbar events,
 * leaving the controls untouched.
 */
#include "game/ui/screens/panels/loadbar.h"

#include "engine/base/fields/fields.h"
#include "game/core/events/shell_handlers.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

ENGINE_REGISTER(Loadbar);
ENGINE_REGISTER(MiniLoadbar);
const bool kIsAdded =
    MenuCalls<&core::ILoadbarUIHandler::ShowLoadbar, &core::ILoadbarUIHandler::CloseLoadbar,
              Loadbar, Controls::Untouched>::Add();

}  // namespace ui
