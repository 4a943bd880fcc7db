/*
 * Shows a cleaning building's fuel slots and whether it is active, and runs the steps by which the
 * player adds fuel. A click on a cell opens the item panel, the panel's choice is loaded from the
 * player's inventory, and the view is then drawn again. Update redraws only the burning fuel,
 * while the active state is drawn on opening, on loading and one frame after loading. Init must
 * set the building and the player before any of this.
 */
#include "game/ui/world_menus/building/clear_build_menu.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/label.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/cleaning/interactive_clear_build.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/cells/select_item_panel.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

using engine::Ref;
using engine::Vector3;
using objects::InteractiveClearBuild;

ENGINE_REGISTER(ClearBuildMenu);
const bool kIsAdded = MenuCalls<&events::IClearBuildUIHandler::ShowClearBuild,
                                &events::IClearBuildUIHandler::CloseClearBuild, ClearBuildMenu,
                                Controls::OffWithQuests>::Add();

void ClearBuildMenu::Describe(engine::Fields<ClearBuildMenu>& fields) {
  // The base adds the name, description and icon. The close button is also a base member, but each
  // menu gives it its field name itself.
  fields.Base<BuildingMenu>();
  fields.Required("close", &ClearBuildMenu::closeButton);
  fields.Required("fuelViews", &ClearBuildMenu::fuelViews);
  fields.Required("selectItemPanel", &ClearBuildMenu::selectItemPanel);
  fields.Required("iconActive", &ClearBuildMenu::iconActive);
  fields.Required("activeText", &ClearBuildMenu::activeText);
  fields.Required("activeBuildSprite", &ClearBuildMenu::activeBuildSprite);
  fields.Required("disactiveBuildSprite", &ClearBuildMenu::disactiveBuildSprite);
  fields.Required("activeBuildColor", &ClearBuildMenu::activeBuildColor);
  fields.Required("disactiveBuildColor", &ClearBuildMenu::disactiveBuildColor);
}

void ClearBuildMenu::OnCreate() {
  // The base connects the close button, so leaving this call out would leave the button dead.
  BuildingMenu::OnCreate();
  SetShown(selectItemPanel, false);
  for (const Ref<FuelView>& view : fuelViews) {
    view->OnClickCell.Add(this, [this](Ref<CellView> cell) { SelectFuel(cell); });
  }
}

void ClearBuildMenu::Init(Ref<player::PlayerController> player, Ref<InteractiveClearBuild> building,
                          Vector3 cameraOffset, Vector3 playerOffset) {
  // Stored before UpdateView, which reads the slots through it. Show sets the player that
  // SelectFuel needs later.
  clearBuild = building;
  Show(player, *building, cameraOffset, playerOffset);
  UpdateView();
}

void ClearBuildMenu::UpdateView() {
  const auto& slots = clearBuild->GetInventory().Slots();
  for (std::size_t index = 0; index < slots.size(); ++index) {
    // The views are a fixed set: a building with more slots than views makes at() throw, and
    // surplus views are left untouched.
    const Ref<FuelView> cell = fuelViews.at(index);
    cell->Init(slots[index].get(), &GetNode());
    // The mark follows the contents here: a cell is selected if it holds a stack, whichever one
    // was clicked last.
    cell->Select(cell->HasStack());
  }
  ShowState();
}

void ClearBuildMenu::Update() {
  // Until Init has run there is no building to read.
  if (clearBuild) fuelCells.ShowBurning(fuelViews, clearBuild->Fuel());
}

void ClearBuildMenu::ShowState() {
  const bool isActive = clearBuild->Fuel().IsActive();
  iconActive->SetSprite(isActive ? activeBuildSprite : disactiveBuildSprite);
  activeText->SetColor(isActive ? activeBuildColor : disactiveBuildColor);
  activeText->SetText(engine::Translate("UI", isActive ? "ActiveEcoBuild" : "DisactiveEcoBuild"));
}

engine::Routine ClearBuildMenu::IEUpdateIcon() {
  // The building lights new fuel in its next step.
  co_await engine::NextFrame();
  ShowState();
}

void ClearBuildMenu::SelectFuel(Ref<CellView> cell) {
  // A refused cell ends the matter here, and the panel is not filled. Otherwise the panel gets the
  // slot's capacity and two ways on: load the chosen stack, or go and find fuel.
  if (!fuelCells.Select(fuelViews, cell, *playerController->Inventory())) return;
  selectItemPanel->UpdateViewFuel(
      playerController, cell->GetSlot()->MaxCount(),
      [this](const core::FastItem& stack) { SelectFuel(stack); }, [this] { FindFuel(); });
}

void ClearBuildMenu::SelectFuel(const core::FastItem& stack) {
  // Reached from the panel's callback, so Select has already accepted a cell. Load is passed none
  // of its own.
  fuelCells.Load(stack, *playerController->Inventory());
  UpdateView();
  // UpdateView has just drawn the state as it is before the building's next step, so it is drawn
  // once more a frame later.
  StartRoutine(IEUpdateIcon());
}

void ClearBuildMenu::FindFuel() {
  FuelCells::FindFuel();
  Exit();
}

void ClearBuildMenu::RaiseClose() {
  core::EventBus::RaiseEvent(&events::IClearBuildUIHandler::CloseClearBuild);
}

}  // namespace ui
