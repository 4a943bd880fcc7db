/*
 * Fills a travel entry from its location and hands a tap on to the callback. The lock is read once
 * in Init and rules both the marker and the tap, so a place that opens later needs another Init.
 */
#include "game/ui/kit/widgets/location_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/world/locations/location_data.h"

namespace ui {

ENGINE_REGISTER(LocationView);

void LocationView::Describe(engine::Fields<LocationView>& fields) {
  fields.Required("nameLocation", &LocationView::nameLocation);
  fields.Required("lockGo", &LocationView::lockGo);
  fields.Required("button", &LocationView::button);
}

void LocationView::OnCreate() { button->onClick.Add(this, &LocationView::OnClick); }

void LocationView::Init(engine::Ref<world::LocationData> location, Move move) {
  locationData = location;
  onMove = std::move(move);
  isLock = !location->IsPlayerEnterLocation();
  nameLocation->SetText(location->SceneDisplayName());
  lockGo->SetActive(isLock);
}

void LocationView::OnClick() {
  // Calling an empty std::function would throw, so it is checked along with the lock.
  if (!isLock && onMove) onMove(locationData);
}

}  // namespace ui
