/*
 * Ties a map marker to one location record and a callback: OnCreate hooks up the button, and Init
 * must run before the first click, which hands that record to the callback.
 */
#include "game/ui/menus/map/teleport_target_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/widget.h"

namespace ui {
namespace {

constexpr float kClosedAlpha = 0.5f;

}  // namespace

ENGINE_REGISTER(TeleportTargetView);

engine::Widget& TeleportTargetView::Rect() const { return engine::WidgetOf(*this); }

void TeleportTargetView::OnCreate() {
  GetComponent<engine::Button>()->onClick.Add(this, &TeleportTargetView::OnClickTeleport);
}

void TeleportTargetView::Init(core::LocationObject record, Select select) {
  locationObject = std::move(record);
  onSelectTeleport = std::move(select);
  const engine::Ref<engine::FadeGroup> canvasGroup = GetComponent<engine::FadeGroup>();
  // Only the alpha differs, 1 or 0.5; the button is untouched here.
  canvasGroup->SetAlpha(locationObject.IsFinished ? 1 : kClosedAlpha);
}

}  // namespace ui
