/*
 * Collects the matching renderers once, at Start, and afterwards only switches that fixed list on
 * and off. Things that appear or gain the tag later are not affected.
 */
#include "game/world/effects/show_hide_by_tag.h"

#include "engine/base/fields/fields.h"
#include "engine/render/drawable.h"

namespace world {

ENGINE_REGISTER(ShowHideByTag);

void ShowHideByTag::Describe(engine::Fields<ShowHideByTag>& fields) {
  fields.Required("tag", &ShowHideByTag::tag);
  fields.Action("Hide", &ShowHideByTag::Hide);
  fields.Action("Show", &ShowHideByTag::Show);
}

void ShowHideByTag::Start() {
  visibleActiveObjects = engine::FindComponents<engine::Drawable>();
  std::erase_if(visibleActiveObjects, [this](const auto& renderer) {
    // Renderers that were off from the outset are left out, so that Show does not reveal what was
    // never visible.
    return renderer->GetNode().Tag() != tag || !renderer->IsEnabled();
  });
}

void ShowHideByTag::SetShown(bool value) {
  for (const auto& renderer : visibleActiveObjects) {
    // The list may outlive its renderers, so an empty reference is passed over.
    if (renderer) renderer->SetEnabled(value);
  }
}

}  // namespace world
