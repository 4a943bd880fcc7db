/*
 * Pans and zooms the world picture, marks the player on it and sells trips to travel points. Start
 * fits the scale to the screen and places the markers; after that, drags change offset and the
 * wheel changes size, and LateUpdate moves the picture towards the place that both give. Offset is
 * kept unscaled and multiplied by size when it is applied. A click on a travel point passes two
 * checks and a question before MoveTo takes the ticket and loads the scene.
 */
#include "game/ui/menus/map/map_view.h"

#include <algorithm>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/platform/window/screen.h"
#include "engine/widgets/widget.h"
#include "game/core/event_bus.h"
#include "game/events/message_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/menus/map/map_location_view.h"
#include "game/ui/menus/map/teleport_target_view.h"
#include "game/ui/screens/messages/message_panel.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"

namespace ui {
namespace {

using engine::Ref;
using engine::Vector2;
using player::PlayerManager;
using world::LocationData;

constexpr float kZoomPerNotch = 0.1f;
constexpr float kSmallestScale = 0.4f;
constexpr float kLargestScale = 2;
constexpr float kGlideRate = 20;  ///< Per second: how eagerly the picture follows the pan.

}  // namespace

ENGINE_REGISTER(MapView);

void MapView::Describe(engine::Fields<MapView>& fields) {
  fields.Required("mapRect", &MapView::mapRect);
  fields.Required("playerTargetView", &MapView::playerTargetView);
  fields.Required("teleportTargetViewPrefab", &MapView::teleportTargetViewPrefab);
  fields.Required("messagePanel", &MapView::messagePanel);
  fields.Required("mapLocationViews", &MapView::mapLocationViews);
  fields.Optional("smooth", &MapView::smooth);
}

void MapView::OnCreate() {
  // The resting place of the picture, to which LateUpdate adds the pan.
  startMapPosition = mapRect->AnchoredPosition();
  SetShown(playerTargetView, false);
  SetShown(teleportTargetViewPrefab, false);
}

// The markers

void MapView::Start() {
  SetShown(messagePanel, false);
  PlayerManager::Inventory()->UpdateView();

  // A screen taller or wider than the sheet, as a phone held upright, starts with the sheet over
  // all of it.
  const Vector2 cover = engine::ScreenSize() / mapRect->SizeDelta();
  // The larger ratio wins, so that both sides are covered. A 1080 by 1920 screen over a 1920 by
  // 1080 sheet gives ratios of about 0.56 and 1.78, so size becomes 1.78. It never drops below its
  // starting value here.
  size = std::max({size, cover.x, cover.y});
  mapRect->GetNode().SetLocalScale(engine::Vector3(size));

  // The player's marker goes in before the teleports, because ShowTeleports moves it to the end of
  // its siblings. The pan then starts level with the player's location: an anchored y of 300 gives
  // an offset of (0, -300).
  if (const Ref<MapLocationView> here = ShowPlayer()) {
    offset = {0, -here->Rect().AnchoredPosition().y};
  }
  for (const Ref<MapLocationView>& view : mapLocationViews) {
    view->ShowTeleports(teleportTargetViewPrefab,
                        engine::Guarded(this, std::bind_front(&MapView::OnClickTeleport, this)));
  }
}

Ref<MapLocationView> MapView::ShowPlayer() {
  const LocationData& current = *world::LevelManager::CurrentLevel();
  if (const Ref<MapLocationView> view = ViewOf(current)) {
    view->ShowPlayer(playerTargetView, *PlayerManager::GetPlayerController());
    return view;
  }
  // A place that is not drawn is shown where its way out leads.
  for (const world::LocationTransitions& way : current.Transitions()) {
    if (const Ref<MapLocationView> view = ViewOf(*way.nextLocation)) {
      // The way's position is converted by the neighbour's view, so it has to be a place in that
      // next location. The first way that leads to a drawn location is used; with none, the marker
      // stays hidden.
      view->ShowPlayer(playerTargetView, way.position);
      return view;
    }
  }
  return {};
}

Ref<MapLocationView> MapView::ViewOf(const LocationData& location) const {
  for (const Ref<MapLocationView>& view : mapLocationViews) {
    // Compares IDs, so two data objects for the same location still match.
    if (view->CurrentLocation()->LocationID() == location.LocationID()) return view;
  }
  return {};
}

// Pan and zoom

void MapView::OnDrag(const engine::PointerEvent& event) {
  const Vector2 direction = engine::Normalized(event.position - startPosition);
  startPosition = event.position;
  // Dividing by size keeps the step the same on screen at each zoom: with smooth at 100 and size
  // at 2, offset changes by 50, and LateUpdate multiplies it back to 100.
  offset = WithinReach(offset + direction * smooth / size);
}

void MapView::OnScroll(Vector2 scrollDelta) {
  // LateUpdate calls this every frame, so a wheel at rest must leave before the scales are set
  // again.
  if (scrollDelta.y == 0) return;
  const float zoom = scrollDelta.y * kZoomPerNotch;
  size = engine::Clamp(size + zoom, kSmallestScale, kLargestScale);
  // The markers scale against the picture and are clamped on their own. From 1 and 1, one notch up
  // gives a picture scale of 1.1 and a marker scale of 0.9.
  sizeTargets = engine::Clamp(sizeTargets - zoom, kSmallestScale, kLargestScale);
  mapRect->GetNode().SetLocalScale(engine::Vector3(size));
  for (const Ref<MapLocationView>& view : mapLocationViews) view->UpdateScale(sizeTargets);
}

Vector2 MapView::WithinReach(Vector2 shift) const {
  // The picture may move by half of the difference in size either way. A side of 2000 at scale 1.5
  // on a screen of 1920 gives (3000 - 1920) / 2 = 540. The absolute value keeps reach from going
  // negative when the picture is the smaller one, so the clamp's bounds stay in order.
  const Vector2 reach = glm::abs(mapRect->SizeDelta() * size - engine::ScreenSize()) / 2.0f;
  return glm::clamp(shift, -reach, reach);
}

void MapView::LateUpdate() {
  // The wheel comes first, so that the target below already uses the new size.
  OnScroll(engine::GetSystem<engine::Input>().WheelDelta());
  const Vector2 target = startMapPosition + WithinReach(offset * size);
  // Covers a share of the remaining distance each frame: at 50 frames a second, 0.02 * 20 = 0.4 of
  // it.
  mapRect->SetAnchoredPosition(
      engine::Lerp(mapRect->AnchoredPosition(), target, engine::DeltaTime() * kGlideRate));
}

// Travelling

void MapView::OnClickTeleport(Ref<LocationData> location, const core::LocationObject& record) {
  // A point opens once the player has walked up to it; the map says where it stands.
  if (!record.IsFinished) {
    const std::vector where{engine::Translate("Locations", location->SceneDisplayName())};
    core::EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanelSuccess,
                               "TravelPointClosed", where);
    return;
  }
  // Checked before the question is asked, but the ticket is not taken until the player agrees, so
  // staying costs nothing.
  if (PlayerManager::Inventory()->GetCountTicket() < 1) {
    core::EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanel, "NoTickets");
    return;
  }
  const auto stay = [this] { SetShown(messagePanel, false); };
  // The location and the record are captured by value, because the answer comes after this call
  // has returned and the referenced record may be gone by then.
  const auto go = [this, location, record] {
    MoveTo(location, record);
    SetShown(messagePanel, false);
  };
  messagePanel->Init(engine::Guarded(this, go), engine::Guarded(this, stay));
  SetShown(messagePanel, true);
}

// Does not count the tickets itself: the caller must have made sure that there is at least one.
// The ticket is taken before the scene load starts.
void MapView::MoveTo(Ref<LocationData> location, const core::LocationObject& record) {
  PlayerManager::Inventory()->RemoveTicket(1);
  world::LocationManager::LoadScene(location, record.AdditivePosition, record.AdditiveRotation);
}

}  // namespace ui
