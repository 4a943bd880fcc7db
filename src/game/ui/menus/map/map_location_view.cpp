/*
 * Places the player's and the travel points' markers on one location's piece of the map. World
 * positions go through ConvertWorldToMapPosition, and the markers become children of targetsRect.
 * ShowPlayer should run before ShowTeleports, which puts the player's marker last among its
 * siblings; UpdateScale then resizes both kinds. A click on a travel point comes back through
 * OnClickTeleport, which adds the location to the record.
 */
#include "game/ui/menus/map/map_location_view.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/objects/rooms/inside_room.h"
#include "game/objects/rooms/inside_zone.h"
#include "game/player/player_controller.h"
#include "game/ui/menus/map/teleport_target_view.h"
#include "game/world/locations/location_data.h"

namespace ui {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER(MapLocationView);

void MapLocationView::Describe(engine::Fields<MapLocationView>& fields) {
  fields.Required("locationData", &MapLocationView::locationData);
  fields.Required("targetsRect", &MapLocationView::targetsRect);
  fields.Required("nameText", &MapLocationView::nameText);
}

void MapLocationView::OnCreate() {
  nameText->SetText(engine::Translate("Locations", locationData->SceneDisplayName()));
}

engine::Widget& MapLocationView::Rect() const { return engine::WidgetOf(*this); }

// The usual plane rotation: (1, 0) turned by 90 degrees becomes (0, 1), up to rounding.
Vector2 MapLocationView::Rotate(Vector2 vector, float angle) {
  const float cos = std::cos(glm::radians(angle));
  const float sin = std::sin(glm::radians(angle));
  return {vector.x * cos - vector.y * sin, vector.y * cos + vector.x * sin};
}

Vector2 MapLocationView::ConvertWorldToMapPosition(Vector3 position) const {
  // The map is seen from above, so world x and z become its x and y, and the height is dropped.
  // The order matters: shift, turn, then scale. With an offset of (10, 20), a turn of 90 and a
  // size of 2, the position (13, 5, 20) becomes (3, 0), then (0, 3), then (0, 6).
  const Vector2 fromMiddle = Vector2(position.x, position.z) - locationData->MapOffset();
  return Rotate(fromMiddle, locationData->MapRotateY()) * locationData->MapSize();
}

Vector3 MapLocationView::GetPlayerWorldPosition(const engine::Node& player) {
  const Ref<objects::InsideZone> indoors = objects::InsideZone::IsInsideOnZone(player.Position());
  return indoors ? indoors->GetInsideRoom()->Door()->GetNode().Position() : player.Position();
}

void MapLocationView::ShowPlayer(Ref<engine::Widget> marker,
                                 const player::PlayerController& player) {
  ShowPlayer(marker, GetPlayerWorldPosition(player.GetNode()));
}

void MapLocationView::ShowPlayer(Ref<engine::Widget> marker, Vector3 position) {
  // Kept so that ShowTeleports can reorder this marker and UpdateScale can resize it.
  rectTargetPlayer = marker;
  marker->GetNode().SetParent(targetsRect);
  marker->SetAnchoredPosition(ConvertWorldToMapPosition(position));
  marker->GetNode().SetActive(true);
}

void MapLocationView::ShowTeleports(Ref<TeleportTargetView> original, Select select) {
  onSelectTeleport = std::move(select);
  for (const core::LocationObject& record : locationData->GetObjectsLocation()) {
    // The location's records may be of other types too; only travel points get a marker.
    if (record.TypeObject != core::TypeObject::Travel) continue;
    const Ref<TeleportTargetView> marker = engine::Instantiate(original, targetsRect);
    marker->Init(record, engine::Guarded(this, [this](const core::LocationObject& chosen) {
                   OnClickTeleport(chosen);
                 }));
    marker->Rect().SetAnchoredPosition(ConvertWorldToMapPosition(record.Position));
    marker->GetNode().SetActive(true);
    travels.push_back(marker);
  }
  // The copies above joined the same parent after the player's marker, so it is moved to the end
  // again. It is null when the player is shown on another location.
  if (rectTargetPlayer) rectTargetPlayer->GetNode().SetAsLastSibling();
}

void MapLocationView::UpdateScale(float size) {
  for (const Ref<TeleportTargetView>& marker : travels) {
    marker->GetNode().SetLocalScale(Vector3(size));
  }
  if (rectTargetPlayer) rectTargetPlayer->GetNode().SetLocalScale(Vector3(size));
}

}  // namespace ui
