/*
 * Keeps a global list of the areas that lessons can point at and signals when one is created,
 * used, disabled or destroyed. OnCreate caches the widget, connects the click or press that counts
 * as use, and only then lists and announces the area. Position, size and availability are worked
 * out afresh at each call, from the widget if there is one and otherwise from the node in the
 * world.
 */
#include "game/quests/tutorial/tutorial_area.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/pointer/pointer_router.h"
#include "engine/widgets/widget.h"
#include "game/core/utility.h"

namespace quests {
namespace {

// Areas are appended as they are created, which is why a lookup by key finds the oldest.
TutorialArea::List allAreas;

/// Whether every group from the node up lets pointers reach it, and none of them hides it.
bool IsTouchable(const engine::Node& node) {
  for (const engine::Node* at = &node; at != nullptr; at = at->Parent().Get()) {
    const engine::Ref<engine::FadeGroup> group = at->Get<engine::FadeGroup>();
    // A node without a group does not stand in the way; an alpha of exactly 0 already counts as
    // hidden.
    if (group && (!group->BlocksPointer() || group->Alpha() <= 0)) return false;
  }
  return true;
}

}  // namespace

ENGINE_REGISTER(TutorialArea);

void TutorialArea::Describe(engine::Fields<TutorialArea>& fields) {
  fields.Required("key", &TutorialArea::key);
  fields.Optional("isButton", &TutorialArea::isButton);
  fields.Optional("awaitShow", &TutorialArea::awaitShow);
  fields.Optional("button", &TutorialArea::button);
  fields.Optional("isPointerHandler", &TutorialArea::isPointerHandler);
  fields.Optional("size", &TutorialArea::size);
}

const TutorialArea::List& TutorialArea::All() { return allAreas; }

engine::Ref<TutorialArea> TutorialArea::GetTutorialAreaByKey(std::string_view key) {
  // Disabled areas match too, so a result still needs IsActive before it is pointed at.
  const auto found = std::ranges::find_if(
      allAreas, [key](const engine::Ref<TutorialArea>& area) { return area && area->key == key; });
  return found == allAreas.end() ? nullptr : *found;
}

engine::Vector2 TutorialArea::Center() const {
  // The widget is cached in OnCreate; until then each area is treated as a thing in the world.
  if (rectTransform) return rectTransform->ScreenRect().Center();
  return core::Utility::WorldToScreenPosition(GetNode().Position());
}

engine::Vector2 TutorialArea::Size() const {
  return rectTransform ? rectTransform->ScreenRect().Size() : size;
}

bool TutorialArea::IsActive() const {
  if (!GetNode().IsActive() || !IsTouchable(GetNode())) return false;
  if (isButton && button) {
    const engine::Node& buttonNode = button->GetNode();
    // The button may sit on a node that the walk above does not pass. Only its own group is asked
    // here, and its alpha is not.
    const engine::Ref<engine::FadeGroup> group = buttonNode.Get<engine::FadeGroup>();
    if (!buttonNode.IsActive() || (group && !group->BlocksPointer())) return false;
  }
  return true;
}

void TutorialArea::OnCreate() {
  rectTransform = GetNode().Get<engine::Widget>();
  if (isButton) {
    if (button) {
      button->onClick.Add(this, &TutorialArea::Use);
    } else {
      engine::LogError("Set button on {}", GetNode().Name());
    }
  }
  if (isPointerHandler && rectTransform) {
    engine::GetSystem<engine::PointerRouter>().onPress.Add(
        this, [this](engine::Ref<engine::Node> hit, engine::Vector2 position) {
          // The finger may land on the area itself, on a part of it, or on what lies under an
          // area that lets touches through.
          const bool isOnIt = hit && (hit->IsWithin(GetNode()) || GetNode().IsWithin(*hit));
          // A hit on an ancestor counts as being on the area, so the rectangle test is what rules
          // out presses elsewhere on that ancestor. The enabled test is needed because OnDisable
          // leaves this handler connected.
          if (IsActiveAndEnabled() && isOnIt && rectTransform->ScreenRect().Contains(position)) {
            Use();
          }
        });
  }
  // Listed before the signal, so that a listener of OnAdd can already find the area by its key.
  allAreas.push_back(this);
  OnAdd(this);
}

void TutorialArea::OnDisable() { OnRemove(this); }

void TutorialArea::OnDestroy() {
  // Erased before the signal, so listeners no longer find it. An area that was disabled earlier
  // signals OnRemove a second time here, and listeners must cope with that.
  std::erase(allAreas, engine::Ref<TutorialArea>(this));
  OnRemove(this);
}

}  // namespace quests
