/*
 * Animates a world map and two progress bars while the game loads. A routine begun in OnCreate
 * places the map once the save is ready, and Update zooms it each frame. Scene progress is only
 * stored when its event arrives; Update eases the bar towards it.
 */
#include "game/ui/screens/start/loading_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/core/event_bus.h"
#include "game/core/save/data.h"
#include "game/session/save_manager.h"
#include "game/ui/screens/start/download_progress.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"

namespace ui {

namespace {

constexpr float kZoomRange = 0.25f;
constexpr double kZoomPerSecond = 0.025;
constexpr float kGlideRate = 2;  // The part of the distance left that a second would cover.

// A triangle wave from 1 to 1.25 and back in 20 seconds: at 10 s travelled is 0.25 and the scale
// 1.25, and at 20 s it wraps to 0 and the scale is 1 again.
float ZoomAt(double seconds) {
  const auto travelled = static_cast<float>(std::fmod(seconds * kZoomPerSecond, 2 * kZoomRange));
  return 1 + kZoomRange - std::abs(travelled - kZoomRange);
}

}  // namespace

ENGINE_REGISTER(LoadingMenu);

void LoadingMenu::Describe(engine::Fields<LoadingMenu>& fields) {
  fields.Required("loadBundleView", &LoadingMenu::loadBundleView);
  fields.Required("progressText", &LoadingMenu::progressText);
  fields.Required("progressFill", &LoadingMenu::progressFill);
  fields.Required("progressLoadSceneFill", &LoadingMenu::progressLoadSceneFill);
  fields.Required("mapRect", &LoadingMenu::mapRect);
  fields.Optional("infoText", &LoadingMenu::infoText);
  fields.Optional("tipsText", &LoadingMenu::tipsText);
}

void LoadingMenu::OnCreate() {
  loadBundleView->SetActive(false);
  core::EventBus::Subscribe(this);
  StartRoutine(PanToSavedLocation());
  Zoom();
}

engine::Routine LoadingMenu::PanToSavedLocation() {
  co_await engine::Until(&session::SaveManager::IsInitialized);
  const int locationID = session::SaveManager::GetData().Player().LocationID();
  const auto location = world::LocationManager::GetLocationByID(locationID);
  if (!location) co_return;
  // A pivot is a fraction of the size, hence the division: an offset of -200 on a map 1000 high
  // gives 0.7. Zoom then scales about that point.
  mapRect->SetPivot({0.5f, 0.5f - location->MapOffsetYLoading() / mapRect->Size().y});
  mapRect->SetAnchoredPosition({0, 0});
}

void LoadingMenu::Zoom() {
  mapRect->GetNode().SetLocalScale(engine::Vector3(ZoomAt(engine::RealTime())));
}

void LoadingMenu::Update() {
  Zoom();
  // The clamp keeps a frame longer than half a second from overshooting value; a 0.1 s frame
  // covers 0.2 of the gap.
  const float step = engine::Clamp01(kGlideRate * engine::DeltaTime());
  progressLoadSceneFill->SetFillAmount(
      engine::Lerp(progressLoadSceneFill->FillAmount(), value, step));
}

void LoadingMenu::ProgressLoad(float progress, std::int64_t allSize) {
  ShowDownloadProgress(*loadBundleView, *progressText, *progressFill, progress, allSize);
}

}  // namespace ui
