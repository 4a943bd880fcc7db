#include "game/ui/screens/panels/internet_error.h"

#include "engine/base/fields/fields.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"

namespace ui {

ENGINE_REGISTER(InternetError);

void InternetError::Open() {
  core::EventBus::RaiseEvent(&events::IPlayerControlsHandler::SetActiveControls, false);
}

void InternetError::Close() {
  core::EventBus::RaiseEvent(&events::IPlayerControlsHandler::SetActiveControls, true);
}

}  // namespace ui
