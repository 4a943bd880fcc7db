/*
 * Shows a progress bar over growing objects. An event with an object's elapsed time creates its
 * bar on first sight and from then on refreshes the text, the fill and the place on screen. A hide
 * event destroys the bar and forgets the object, so a later report starts with a new one.
 */
#include <map>

#include "engine/base/fields/fields.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/utility.h"
#include "game/events/hud_handlers.h"
#include "game/objects/interactive_game_object.h"

namespace ui {

using engine::Ref;

using objects::InteractiveGameObject;

/// How long one plant still has to grow.
class TimerBarView : public engine::Component {
 public:
  static void Describe(engine::Fields<TimerBarView>& fields) {
    fields.Required("timerText", &TimerBarView::timerText);
    fields.Required("timerFill", &TimerBarView::timerFill);
  }

  /// `value` of `maxValue` seconds have passed. `position` is in the world.
  void OnTimeChange(engine::Vector3 position, float value, float maxValue) {
    // With 30 of 120 seconds passed, the text gets the remaining 90 while the fill stands at 0.25,
    // so the text counts down as the bar fills.
    timerText->SetText(core::Utility::FloatToTimeFormat(maxValue - value));
    timerFill->SetFillAmount(engine::InverseLerp(0, maxValue, value));
    GetNode().SetPosition({core::Utility::WorldToScreenPosition(position), 0});
  }

 private:
  Ref<engine::Label> timerText;
  Ref<engine::Picture> timerFill;
};

ENGINE_REGISTER(TimerBarView);

/// Keeps a bar over each object that reports its time.
class TimersView : public engine::Component, public events::ITimeChangeHandler {
 public:
  static void Describe(engine::Fields<TimersView>& fields) {
    fields.Required("timerBarViewTemplate", &TimersView::timerBarViewTemplate);
  }

 private:
  void OnCreate() override { core::EventBus::Subscribe(this); }

  void OnTimeChange(Ref<InteractiveGameObject> object, float value, float maxValue) override {
    // An unknown identity gets an empty Ref inserted, and since bar is a reference, the assignment
    // below stores the new view in the map.
    Ref<TimerBarView>& bar = timerBars[object->GetIdentity()];
    if (!bar) {
      bar = engine::Instantiate(timerBarViewTemplate, timerBarViewTemplate->GetNode().Parent());
      bar->GetNode().SetActive(true);
    }
    bar->OnTimeChange(object->PositionWithOffset(), value, maxValue);
  }

  void OnHide(Ref<InteractiveGameObject> object) override {
    // Yields an empty handle for an object that had no bar, and the event is then ignored.
    const auto entry = timerBars.extract(object->GetIdentity());
    if (entry) entry.mapped()->GetNode().Destroy();
  }

  Ref<TimerBarView> timerBarViewTemplate;
  std::map<engine::Identity, Ref<TimerBarView>> timerBars;
};

ENGINE_REGISTER(TimersView);

}  // namespace ui
