/*
 * Runs the garden mode of a build zone, in which the camera follows a target node instead of the
 * player, and taps or strokes on the ground go to a chosen tool. Init opens the mode and creates
 * the target, Update steers it with the stick, and LateUpdate sends the camera its scrolled
 * offset. Act turns a screen position into a point on the ground, calls the tool and refreshes the
 * grid's cells. A set zone marks the mode as open; OnClose clears it, and Back closes the mode and
 * returns to the build menu.
 */
#include "game/ui/world_menus/garden/garden_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/events/object_menu_handlers.h"
#include "game/events/player_handlers.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/building/build_zone_data.h"
#include "game/objects/garden/mini_gardended_object.h"
#include "game/objects/grid/level_grid.h"
#include "game/objects/orders/random_quest_object.h"
#include "game/player/input/input_manager.h"
#include "game/player/player_controller.h"
#include "game/ui/world_menus/garden/garden_button.h"
#include "game/ui/world_menus/garden/garden_tools.h"
#include "game/ui/world_menus/garden/garden_view.h"
#include "game/ui/world_menus/garden/movepad_double_click.h"
#include "game/world/locations/level_manager.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Ref;
using engine::Vector3;
using events::IDronHandler;
using world::LevelManager;

constexpr float kTargetSpeed = 5;  ///< Units a second at full tilt of the stick.
// The ground under the target is looked for from this far above it to this far below.
constexpr float kGroundAbove = 10;
// The ray starts 10 above the target, so a length of 11 reaches 1 below it.
constexpr float kGroundProbe = 11;
constexpr float kTapReach = 50;   ///< How far a tap looks for the ground.
constexpr float kMostScroll = 5;  ///< Units nearer or farther along the camera's offset.
constexpr float kDronAboveTarget = 2;
constexpr float kDronAboveWork = 1;
const engine::Vector2 kRowCentred{0.5f, 0.5f};
const engine::Vector2 kRowLeft{0, 0.5f};

}  // namespace

ENGINE_REGISTER(GardenMenu);

void GardenMenu::Describe(engine::Fields<GardenMenu>& fields) {
  fields.Required("layerMaskTerrain", &GardenMenu::layerMaskTerrain);
  fields.Required("close", &GardenMenu::close);
  fields.Required("gardenButtons", &GardenMenu::gardenButtons);
  fields.Required("movepadDoubleClick", &GardenMenu::movepadDoubleClick);
  fields.Required("gardenView", &GardenMenu::gardenView);
  fields.Required("buttons", &GardenMenu::buttons);
  fields.Required("countGardensText", &GardenMenu::countGardensText);
  fields.Required("infoGardenButton", &GardenMenu::infoGardenButton);
}

void GardenMenu::OnCreate() {
  close->onClick.Add(this, &GardenMenu::Back);
  movepadDoubleClick->OnDragClick.Add(this, &GardenMenu::OnDragClick);
  movepadDoubleClick->OnPointerClick.Add(this, &GardenMenu::OnPointerClick);
  gardenView->Hide();
}

void GardenMenu::Init(Ref<objects::BuildZone> buildZone, Vector3 startPosition,
                      Ref<player::PlayerController> player, Ref<player::Dron> drone,
                      Vector3 offsetPlayer, Vector3 offsetBuild, Vector3 rotationBuild) {
  if (zone) return;  // Two fingers have pressed the garden button in one frame.
  cameraOffsetPlayer = offsetPlayer;
  cameraOffsetBuild = offsetBuild;
  cameraRotationBuild = rotationBuild;
  zone = buildZone;
  playerController = player;
  dron = drone;

  LevelManager::Grid()->SetActiveGridView(true, *zone);
  for (const Ref<AbstractGardenButton>& tool : gardenButtons) {
    tool->Init(*this, player);
    tool->OnClick.Add(this, &GardenMenu::OnClickButton);
  }
  // A tool that is in the row has had its Init in the loop above, and this keeps it from getting a
  // second one.
  if (std::ranges::find(gardenButtons, infoGardenButton) == gardenButtons.end()) {
    infoGardenButton->Init(*this, player);  // It serves without a place in the row.
  }
  // The camera needs a node to follow. Update and LateUpdate do nothing until it exists, and
  // OnClose destroys it.
  rootBuild = engine::Node::Create("Target");
  rootBuild->SetPosition(startPosition);
  EventBus::RaiseEvent<events::ICameraHandler>([this](auto& camera) {
    camera.SetTarget(rootBuild, cameraOffsetBuild, cameraRotationBuild);
  });
  // Starts with no tool chosen, which leaves taps to infoGardenButton.
  OnClickButton({});
  UpdateView();
  EventBus::RaiseEvent(&IDronHandler::StartGardenState,
                       rootBuild->Position() + engine::kUp * kDronAboveTarget);
  EventBus::RaiseEvent(&events::IDetailsHandler::HideGrass);
}

void GardenMenu::OnClickButton(Ref<AbstractGardenButton> button) {
  if (currentGardenButton) currentGardenButton->SetSelected(false);
  // A tap on the chosen tool puts it away: with A chosen, A leads to none and B leads to B. An
  // empty button also ends with none.
  const bool isSame = button && button == currentGardenButton;
  currentGardenButton = isSame ? nullptr : button;
  if (currentGardenButton) currentGardenButton->SetSelected(true);
}

void GardenMenu::UpdateView() {
  if (!zone) return;
  countGardens = 0;
  for (const auto& plot : objects::InteractiveObject::AllOf<objects::MiniGardendedObject>()) {
    // Dead plots and those outside this zone do not count.
    if (!plot->IsDead() && zone->ZoneContains(plot->GetNode().Position())) ++countGardens;
  }
  const Ref<objects::RandomQuestObject> farm = objects::RandomQuestObject::First();
  // The limit follows the farm's level, and with no farm it is 0.
  maxGardens = farm ? zone->Data()->GetMaxCountGarden(farm->LevelIndex()) : 0;
  countGardensText->SetText(fmt::format("{}/{}", countGardens, maxGardens));
  LevelManager::Grid()->UpdateCellsGarden(*zone);
}

// The camera's target

void GardenMenu::Update() {
  if (rootBuild) SteerTarget();
}

void GardenMenu::SteerTarget() {
  const engine::Vector2 stick = player::InputManager::Movement();
  const Vector3 direction = playerController->Space() * Vector3(stick.x, 0, stick.y);
  // Scaled by the frame's time: full tilt for 0.02 seconds moves the target 0.1 units.
  Vector3 place = rootBuild->Position() + direction * kTargetSpeed * engine::DeltaTime();

  const engine::Ray down{place + engine::kUp * kGroundAbove, -engine::kUp};
  // Where the ray meets no terrain, the target keeps its height.
  if (const auto ground = engine::CastRay(down, kGroundProbe, {.layers = layerMaskTerrain})) {
    place.y = ground->point.y;
  }
  // Keeps the target over the zone; the height is left out because the ground decides it.
  const auto box = engine::Bounds::Around(zone->Center(), zone->Size());
  place.x = engine::Clamp(place.x, box.min.x, box.max.x);
  place.z = engine::Clamp(place.z, box.min.z, box.max.z);
  rootBuild->SetPosition(place);
}

void GardenMenu::LateUpdate() {
  if (!rootBuild) return;
  // The sum itself is clamped, so scrolling past the limit builds up nothing that must be scrolled
  // back first.
  currentScroll =
      engine::Clamp(currentScroll + movepadDoubleClick->ScrollDelta(), -kMostScroll, kMostScroll);
  const float length = glm::length(cameraOffsetBuild);
  // The check avoids a division by zero. An offset of (0, 8, -6) has length 10 and direction (0,
  // 0.8, -0.6); a scroll of 5 then makes it (0, 12, -9).
  const Vector3 along = length > 0.00001f ? cameraOffsetBuild / length : Vector3();
  const Vector3 offset = cameraOffsetBuild + along * currentScroll;
  EventBus::RaiseEvent<events::ICameraHandler>(
      [&](auto& camera) { camera.SetTarget(rootBuild, offset, cameraRotationBuild); });
}

// Taps and strokes

void GardenMenu::OnPointerClick(engine::Vector2 position) {
  for (const Ref<AbstractGardenButton>& tool : gardenButtons) tool->BeginGesture();
  Act(position, true);
}

void GardenMenu::Act(engine::Vector2 position, bool isTap) {
  if (!zone) return;
  const Ref<AbstractGardenButton> tool =
      currentGardenButton ? currentGardenButton : infoGardenButton.As<AbstractGardenButton>();
  const Ref<engine::Camera> camera = engine::Camera::Main();
  // With no main camera or no terrain in reach, the tool is not called and an open panel stays.
  const auto hit = camera ? engine::CastRay(camera->ScreenPointToRay(position), kTapReach,
                                            {.layers = layerMaskTerrain})
                          : std::nullopt;
  if (hit) {
    // Comes before the tool, which may open the panel through OnClickGarden; hiding it afterwards
    // would close it again.
    GardenViewHide();
    objects::LevelGrid& grid = *LevelManager::Grid();
    if (isTap) {
      tool->OnPointerClickUpdate(*this, hit->point, grid);
    } else {
      tool->OnDragClickUpdate(*this, hit->point, grid);
    }
    EventBus::RaiseEvent(&IDronHandler::StartGardenState,
                         hit->point + engine::kUp * kDronAboveWork);
  }
  // A tool may have closed the mode.
  if (zone) LevelManager::Grid()->UpdateCellsGarden(*zone);
}

// The plot's panel

void GardenMenu::OnClickGarden(Ref<objects::MiniGardendedObject> miniGardendedObject) {
  gardenView->Show(
      miniGardendedObject, playerController, dron, [this] { GardenViewHide(); },
      [this] { UpdateView(); });
  buttons->SetAlignment(kRowLeft);
}

void GardenMenu::GardenViewHide() {
  gardenView->Hide();
  buttons->SetAlignment(kRowCentred);
}

// Leaving

void GardenMenu::Back() {
  // Copied before OnClose, which destroys the target and clears the zone that the build menu
  // needs.
  const Vector3 position = rootBuild->Position();
  const Ref<objects::BuildZone> buildZone = zone;
  OnClose();
  EventBus::RaiseEvent(&events::IBuildUIHandler::ShowBuildMenu, buildZone, position,
                       playerController, cameraOffsetPlayer, cameraOffsetBuild,
                       cameraRotationBuild);
}

void GardenMenu::OnClose() {
  // A second call ends here, so the closing events are not raised twice.
  if (!zone) return;
  // Tools leave while the zone, the target and the grid view still exist.
  for (const Ref<AbstractGardenButton>& tool : gardenButtons) tool->OnLeave();
  rootBuild->Destroy();
  rootBuild = {};
  LevelManager::Grid()->SetActiveGridView(false, *zone);
  // Cleared after its last use above; from here on Act and UpdateView do nothing, and Init can
  // open the mode again.
  zone = {};
  // The camera, drone and grass events from here on undo those that Init raised.
  EventBus::RaiseEvent(&events::ICameraHandler::SetPlayer, &playerController->GetNode(),
                       cameraOffsetPlayer);
  EventBus::RaiseEvent(&events::IBuildUIHandler::CloseGardenMenu);
  EventBus::RaiseEvent(&IDronHandler::StopGardenState);
  EventBus::RaiseEvent(&events::IDetailsHandler::ShowGrass);
}

}  // namespace ui
