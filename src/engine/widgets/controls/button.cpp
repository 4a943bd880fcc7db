/*
 * Sets up the button's fields and finds the button that stands for cancelling. The search asks the
 * pointer router what a tap would hit, so it agrees with what the player can reach.
 */
#include "engine/widgets/controls/button.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/pointer/pointer_router.h"
#include "engine/widgets/widget.h"

namespace engine {

ENGINE_REGISTER(Button);

void Button::Describe(Fields<Button>& fields) {
  fields.Base<Clickable>();
  fields.Optional("onClick", &Button::onClick);
  fields.Optional("isFlat", &Button::isFlat);
  fields.Optional("isCancel", &Button::isCancel);
}

Ref<Button> FindCancelButton(const Node& root) {
  const std::vector<Ref<Button>> buttons = root.GetAllInChildren<Button>();
  for (auto each = buttons.rbegin(); each != buttons.rend(); ++each) {
    const Ref<Button> button = *each;
    if (!button->IsCancel() || !button->IsEnabled() || !IsWidgetVisible(button->GetNode()))
      continue;
    const Ref<Widget> widget = button->GetNode().Get<Widget>();
    if (!widget) continue;
    const Ref<Node> hit = PointerRouter::WidgetAt(widget->ScreenRect().Center());
    // The hit may be a label or icon inside the button. A button whose middle is covered by
    // something else is passed over.
    if (hit && hit->IsWithin(button->GetNode())) return button;
  }
  return {};
}

}  // namespace engine
