/*
 * Enters each canvas in the Canvases system while it is enabled, and tells which ones are drawn by
 * themselves.
 */
#include "engine/widgets/canvas.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/canvases.h"
#include "engine/widgets/pointer/pointer_router.h"

namespace engine {

ENGINE_REGISTER(Canvas);

void Canvas::Describe(Fields<Canvas>& fields) {
  fields.Optional("sortOrder", &Canvas::sortOrder);
  fields.Optional("inWorld", &Canvas::inWorld);
}

bool Canvas::IsRoot() const {
  const Ref<Node> parent = GetNode().Parent();
  // Tests whether a sort order is set, not its number, so even 0 makes a nested canvas a root.
  return sortOrder || inWorld || !parent || !parent->GetInParents<Canvas>();
}

void Canvas::OnEnable() {
  GetSystem<Canvases>().Add(*this);
  GetSystem<PointerRouter>();  // From now on there is something to press.
}

void Canvas::OnDisable() { GetSystem<Canvases>().Remove(*this); }

}  // namespace engine
