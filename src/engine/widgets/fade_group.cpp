/*
 * Describes the group's switches as optional fields, and offers showing and hiding as an action.
 */
#include "engine/widgets/fade_group.h"

#include "engine/base/fields/fields.h"

namespace engine {

ENGINE_REGISTER(FadeGroup);

void FadeGroup::Describe(Fields<FadeGroup>& fields) {
  fields.Optional("alpha", &FadeGroup::alpha);
  fields.Optional("blocksPointer", &FadeGroup::blocksPointer);
  fields.Optional("interactable", &FadeGroup::interactable);
  fields.Action("SetShown", &FadeGroup::SetShown);
}

// Leaves `interactable` alone, so a disabled group is still disabled when shown again.
void FadeGroup::SetShown(bool value) {
  alpha = value ? 1 : 0;
  blocksPointer = value;
}

}  // namespace engine
