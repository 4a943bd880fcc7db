/*
 * Ties the connection-error screen to its show and close events, and switches the player's
 * controls off while it is open.
 */
#include "game/ui/screens/panels/internet_error.h"

#include "engine/base/fields/fields.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/events/player_handlers.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

ENGINE_REGISTER(InternetError);
const bool kIsAdded = MenuCalls<&core::IInternetErrorUIHandler::ShowInternetError,
                                &core::IInternetErrorUIHandler::CloseInternetError, InternetError,
                                Controls::Untouched>::Add();

void InternetError::Open() {
  core::EventBus::RaiseEvent(&events::IPlayerControlsHandler::SetActiveControls, false);
}

// No earlier state is kept: closing switches the controls on even if they were already off before
// Open.
void InternetError::Close() {
  core::EventBus::RaiseEvent(&events::IPlayerControlsHandler::SetActiveControls, true);
}

}  // namespace ui
