#include "game/ui/screens/panels/internet_error.h"

#include "engine/base/fields/fields.h"
#include "game/core/event_bus.h"
#include "game/core/events/player_handlers.h"

namespace ui {

ENGINE_REGISTER(InternetError);

void InternetError::Open() {
  core::EventBus::RaiseEvent(&core::IPlayerControlsHandler::SetActiveControls, false);
}

void InternetError::Close() {
  core::EventBus::RaiseEvent(&core::IPlayerControlsHandler::SetActiveControls, true);
}

}  // namespace ui
