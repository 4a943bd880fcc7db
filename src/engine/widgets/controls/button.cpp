#include "engine/widgets/controls/button.h"

#include "engine/base/fields/fields.h"

namespace engine {

ENGINE_REGISTER(Button);

void Button::Describe(Fields<Button>& fields) {
  fields.Base<Clickable>();
  fields.Optional("onClick", &Button::onClick);
  fields.Optional("isFlat", &Button::isFlat);
}

}  // namespace engine
