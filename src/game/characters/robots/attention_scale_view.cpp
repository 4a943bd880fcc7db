/*
 * Shows one of two signs, or neither, by setting their opacity from the attention value.
 */
#include "game/characters/robots/attention_scale_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"

namespace characters::robots {

ENGINE_REGISTER(AttentionScaleView);

void AttentionScaleView::Describe(engine::Fields<AttentionScaleView>& fields) {
  fields.Required("attentionView", &AttentionScaleView::attentionView);
  fields.Required("attentionFill", &AttentionScaleView::attentionFill);
  fields.Required("moveView", &AttentionScaleView::moveView);
}

void AttentionScaleView::UpdateView(float attention, float attentionMax) {
  // With a maximum of 4, an attention of 1 fills the gauge to 0.25, and 4 or -1 shows the alarm.
  // The comparison with the maximum is exact.
  const bool isRising = attention > 0 && attention != attentionMax;
  const bool isAlarm = !isRising && attention != 0;
  attentionView->SetAlpha(isRising ? 1 : 0);
  moveView->SetAlpha(isAlarm ? 1 : 0);
  if (isRising) attentionFill->SetFillAmount(attention / attentionMax);
}

}  // namespace characters::robots
