/*
 * Describes the fields that graphics share and checks that each has a widget and its node to
 * itself.
 */
#include "engine/widgets/graphic.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/widget.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Optional("color", &Graphic::color);
  fields.Optional("blocksPointer", &Graphic::blocksPointer);
}

void Graphic::Validate(Problems& problems) const {
  if (!GetComponent<Widget>()) problems.push_back("a graphic needs a Widget on its node");
  // The lookup yields a single graphic, so any other on the node finds that it is not the one.
  if (GetComponent<Graphic>().Get() != this) problems.push_back("a node can have only one graphic");
}

}  // namespace engine
