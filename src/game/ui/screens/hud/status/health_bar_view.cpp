/*
 * Shares one bar between health and time changes. A change places it at a world point and starts a
 * routine that slides the fill for a second, rests for a second and fades for a second, then hides
 * it through OnHide. A newer change stops that routine and begins again from its own start value.
 * LateUpdate keeps the bar over the point while it is active.
 */
#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "game/core/event_bus.h"
#include "game/core/utility.h"
#include "game/events/hud_handlers.h"

namespace ui {

using engine::Ref;

/// The one bar over whatever the player is working on. It slides to each new value, then fades.
class HealthBarView : public engine::Component, public events::IHealthChangeHundler {
 public:
  static void Describe(engine::Fields<HealthBarView>& fields) {
    fields.Required("fill", &HealthBarView::fill);
  }

 private:
  static constexpr float kSlideSeconds = 1;
  static constexpr float kRestSeconds = 1;
  static constexpr float kFadeSeconds = 1;

  void OnCreate() override {
    canvasGroup = GetComponent<engine::FadeGroup>();
    core::EventBus::Subscribe(this);
  }

  void LateUpdate() override {
    // Converted anew each frame, because a moving camera shifts where the point falls on the
    // screen.
    if (isActive) GetNode().SetPosition({core::Utility::WorldToScreenPosition(position), 0});
  }

  void OnHealthChange(engine::Vector3 point, float startValue, float value,
                      float maxValue) override {
    isActive = true;
    position = point;
    // An earlier change may have left the bar hidden or half faded.
    canvasGroup->SetAlpha(1);
    hideRoutine.Stop();
    // From 80 to 60 of 100 the fill slides from 0.8 to 0.6.
    hideRoutine = StartRoutine(SlideAndFade(engine::InverseLerp(0, maxValue, startValue),
                                            engine::InverseLerp(0, maxValue, value)));
  }

  void OnTimeChange(engine::Vector3 point, float startValue, float value, float maxValue) override {
    OnHealthChange(point, startValue, value, maxValue);
  }

  void OnHide() override {
    hideRoutine.Stop();
    canvasGroup->SetAlpha(0);
    fill->SetFillAmount(1);
    isActive = false;
  }

  engine::Routine SlideAndFade(float from, float to) {
    fill->SetFillAmount(from);
    co_await engine::NextFrame();
    for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += engine::DeltaTime()) {
      fill->SetFillAmount(engine::Lerp(from, to, elapsed / kSlideSeconds));
      co_await engine::NextFrame();
    }
    fill->SetFillAmount(to);
    co_await engine::Seconds(kRestSeconds);
    for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += engine::DeltaTime()) {
      canvasGroup->SetAlpha(1 - elapsed / kFadeSeconds);
      co_await engine::NextFrame();
    }
    // Comes last, as OnHide stops the very routine that is running here.
    OnHide();
  }

  Ref<engine::Picture> fill;
  Ref<engine::FadeGroup> canvasGroup;
  engine::RoutineHandle hideRoutine;
  engine::Vector3 position;  ///< In the world.
  bool isActive = false;
};

ENGINE_REGISTER(HealthBarView);

}  // namespace ui
