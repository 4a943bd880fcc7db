/*
 * Binds the button fields and turns the shown and hidden states into one switch for the marker and
 * the fade group.
 */
#include "game/ui/kit/widgets/button_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"

namespace ui {

// ButtonView has pure virtual methods and cannot be created itself, so its fields are described
// through Base.
ENGINE_REGISTER(SubButtonView);

void ButtonView::Describe(engine::Fields<ButtonView>& fields) {
  fields.Optional("icon", &ButtonView::icon);
  fields.Required("button", &ButtonView::button);
}

void SubButtonView::Describe(engine::Fields<SubButtonView>& fields) {
  fields.Base<ButtonView>();
  fields.Required("sub", &SubButtonView::sub);
  fields.Optional("canvasGroup", &SubButtonView::canvasGroup);
}

void SubButtonView::SetMarked(bool value) {
  sub->SetActive(value);
  if (canvasGroup) canvasGroup->SetInteractable(value);
}

}  // namespace ui
