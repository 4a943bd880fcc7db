/*
 * Runs a panel that is shown and hidden through the alpha of its fade group, while its node stays
 * as it is. `Show` resets icon, count and fill, `UpdateView` then moves the fill and the time
 * left, and the frame update turns the panel only while the alpha is exactly 1.
 */
#include "game/objects/crafting/timer_craft_view.h"

#include "engine/base/fields/fields.h"
#include "engine/render/camera.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/utility.h"
#include "game/events/player_handlers.h"

namespace objects {

ENGINE_REGISTER(TimerCraftView);

void TimerCraftView::Describe(engine::Fields<TimerCraftView>& fields) {
  fields.Optional("icon", &TimerCraftView::icon);
  fields.Optional("count", &TimerCraftView::count);
  fields.Optional("completed", &TimerCraftView::completed);
  fields.Required("timerRoot", &TimerCraftView::timerRoot);
  fields.Optional("timer", &TimerCraftView::timer);
  fields.Required("fill", &TimerCraftView::fill);
  fields.Optional("rotateToCamera", &TimerCraftView::rotateToCamera);
}

engine::FadeGroup& TimerCraftView::CanvasGroup() const {
  return *GetNode().GetOrAdd<engine::FadeGroup>();
}

void TimerCraftView::Show(engine::Ref<engine::Sprite> sprite, int itemCount) {
  if (icon) icon->SetSprite(sprite);
  if (count) count->SetText(std::to_string(itemCount));
  SetCompleted(true, false);
  fill->SetFillAmount(0);
  CanvasGroup().SetAlpha(1);
}

void TimerCraftView::SetCompleted(bool showTimer, bool showCompleted) {
  if (completed) completed->SetActive(showCompleted);
  timerRoot->SetActive(showTimer);
}

// The text counts down while the fill grows: 15 of 60 seconds give a fill of 0.25 and 45 seconds
// left. A maximum of 0 counts as finished, which also keeps the division from meeting a zero.
void TimerCraftView::UpdateView(float value, float maxValue) {
  if (timer) timer->SetText(core::Utility::FloatToTimeFormat(maxValue - value));
  fill->SetFillAmount(maxValue > 0 ? value / maxValue : 1);
}

void TimerCraftView::Hide() { CanvasGroup().SetAlpha(0); }

void TimerCraftView::Update() {
  const engine::Ref<engine::Camera> camera = events::ICameraHandler::MainCamera;
  if (!rotateToCamera || !camera || CanvasGroup().Alpha() != 1) return;
  // The direction runs from the camera to the panel, so the panel's forward axis points away from
  // the viewer.
  GetNode().SetRotation(engine::LookRotation(GetNode().Position() - camera->GetNode().Position()));
}

}  // namespace objects
