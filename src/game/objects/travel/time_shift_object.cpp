#include "engine/base/fields/fields.h"
#include "engine/scene/component.h"
#include "game/core/event_bus.h"
#include "game/events/object_menu_handlers.h"

namespace objects {

/// Lets a scene's events play the short time-shift screen, which leads nowhere.
class TimeShiftObject : public engine::Component {
 public:
  static void Describe(engine::Fields<TimeShiftObject>& fields) {
    fields.Action("Show", &TimeShiftObject::Show);
  }

  void Show() {
    core::EventBus::RaiseEvent(&events::ITimeShiftHandler::OnShowTimeShift, false, nullptr);
  }
};

ENGINE_REGISTER(TimeShiftObject);

}  // namespace objects
