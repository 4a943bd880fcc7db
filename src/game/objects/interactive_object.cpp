#include "game/objects/interactive_object.h"

#include "engine/base/fields.h"
#include "game/core/catalogue/object_data.h"

namespace objects {

void InteractiveObject::Describe(engine::Fields<InteractiveObject>& fields) {
  fields.Optional("data", &InteractiveObject::data);
}

}  // namespace objects
