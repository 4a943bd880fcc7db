/*
 * Fills a marker's icon, fill image, timer, count and error sign from a target event, which
 * UpdateView copies so that the header's accessors can answer from it later.
 */
#include "game/ui/screens/hud/markers/target_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/utility.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

ENGINE_REGISTER(TargetView);

void TargetView::Describe(engine::Fields<TargetView>& fields) {
  fields.Base<MarkerView>();
  fields.Required("icon", &TargetView::icon);
  fields.Required("fillImage", &TargetView::fillImage);
  fields.Required("timerText", &TargetView::timerText);
  fields.Required("countText", &TargetView::countText);
  fields.Required("error", &TargetView::error);
}

void TargetView::Init(const events::Target& newTarget) {
  // Must come before UpdateView, which may replace the sprite; later targets without an icon fall
  // back to this one.
  defoultSprite = icon->GetSprite();
  UpdateView(newTarget);
}

void TargetView::UpdateView(const events::Target& newTarget) {
  target = newTarget;
  icon->SetSprite(target.Icon ? target.Icon : defoultSprite);

  // With Time 3 and MaxTime 12 the fill is 0.25 and the timer counts 9 left; a negative Time or a
  // zero MaxTime gives a full image.
  const bool hasProgress = target.Time >= 0 && target.MaxTime > 0;
  fillImage->SetFillAmount(hasProgress ? target.Time / target.MaxTime : 1);
  timerText->SetText(core::Utility::FloatToTimeShortFormat(target.MaxTime - target.Time));
  SetShown(timerText, !target.IsError && target.Time > 0);
  countText->SetText(fmt::format("x{}", target.Count));
  SetShown(countText, target.Count > 0);
  SetShown(error, target.IsError);
}

}  // namespace ui
