/*
 * Shows, hides and dyes one piece of a figure as a whole: whatever happens to the main renderer
 * also happens to the extra nodes, and empty entries among them are skipped.
 */
#include "game/player/customization/scin_view.h"

#include "engine/base/fields/fields.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"

namespace player {

void ScinView::Describe(engine::Fields<ScinView>& fields) {
  fields.Required("scinKey", &ScinView::scinKey);
  fields.Required("renderer", &ScinView::renderer);
  fields.Optional("additiveGo", &ScinView::additiveGo);
}

void ScinView::SetActiveSkin(bool value) const {
  renderer->GetNode().SetActive(value);
  for (const engine::Ref<engine::Node>& node : additiveGo) {
    if (node) node->SetActive(value);
  }
}

void ScinView::Dye(std::string_view property, engine::Color color) const {
  renderer->OwnMaterial().SetColor(property, color);
  for (const engine::Ref<engine::Node>& node : additiveGo) {
    if (!node) continue;
    // An extra node without a mesh renderer still appears and disappears with the piece, but takes
    // no dye.
    if (const auto limb = node->Get<engine::MeshRenderer>()) {
      limb->OwnMaterial().SetColor(property, color);
    }
  }
}

}  // namespace player
