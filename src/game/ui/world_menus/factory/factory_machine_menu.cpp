/*
 * Drives the screen of a factory machine, while derived menus supply the rows and the bubble.
 * ShowMachine stores the machine and draws everything once; after that, Update feeds the bubble in
 * each frame and redraws the whole screen when FeedBubble asks for it. Taking goods and upgrading
 * change the machine directly, so both redraw at once.
 */
#include "game/ui/world_menus/factory/factory_machine_menu.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/crafting/timer_craft_view.h"
#include "game/objects/interactive_game_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/world_menus/upgrade/upgrade_button.h"

namespace ui {

void FactoryMachineMenu::Describe(engine::Fields<FactoryMachineMenu>& fields) {
  fields.Base<BuildingMenu>();
  fields.Required("close", &FactoryMachineMenu::closeButton);
  fields.Required("recourceViews", &FactoryMachineMenu::recourceViews);
  fields.Required("upgrade", &FactoryMachineMenu::upgrade);
  fields.Required("take", &FactoryMachineMenu::take);
  fields.Required("timerCraftView", &FactoryMachineMenu::timerCraftView);
}

void FactoryMachineMenu::OnCreate() {
  BuildingMenu::OnCreate();
  take->onClick.Add(this, &FactoryMachineMenu::Take);
}

void FactoryMachineMenu::ShowMachine(engine::Ref<player::PlayerController> player,
                                     objects::InteractiveGameObject& shown,
                                     engine::Vector3 cameraOffset, engine::Vector3 playerOffset) {
  // Must be set before UpdateView, which returns early without a machine. Derived menus likewise
  // store their own typed reference before they call ShowMachine, as their ShowRows and ShowBubble
  // read it.
  machine = &shown;
  Show(player, shown, cameraOffset, playerOffset);
  upgrade->Init(machine, engine::Guarded(this, [this] { Upgrade(); }));
  UpdateView();
}

void FactoryMachineMenu::UpdateView() {
  if (!machine) return;
  ShowRows();
  // Take is offered while the machine holds at least one item, and upgrade until the last level is
  // reached.
  SetShown(take, machine->GetInventory().GetAllCount() > 0);
  SetShown(upgrade, !machine->Data()->IsMaxUpgrade(machine->LevelIndex()));
  ShowBubble();
}

void FactoryMachineMenu::Update() {
  // The machine is tested first, so FeedBubble does not run before ShowMachine has been called.
  if (machine && FeedBubble()) UpdateView();
}

void FactoryMachineMenu::ShowRow(std::size_t row, const core::FastItem& stack) {
  const engine::Ref<core::Item> item = core::ItemManager::Items()->GetItemByID(stack.ID());
  // An ID without an item still shows its count, with no icon.
  recourceViews[row]->Init(item ? item->Icon() : nullptr, std::to_string(stack.Count()));
}

void FactoryMachineMenu::ClearRow(std::size_t row) { recourceViews[row]->Clear(); }

void FactoryMachineMenu::ClearRowsFrom(std::size_t row) {
  // Does nothing when row equals the number of rows, which is the case when the rows are all
  // filled.
  for (; row < recourceViews.size(); ++row) ClearRow(row);
}

// Actions

void FactoryMachineMenu::Take() {
  machine->OnUse(playerController);
  // Redraws after the transfer, so the rows show what is left and the take button goes once that
  // is nothing.
  UpdateView();
}

void FactoryMachineMenu::Upgrade() {
  const core::ObjectData& data = *machine->Data();
  // The dialog shows one roll of the cost, and that is what the upgrade takes.
  const std::vector<core::FastItem> cost = data.GetUpgrade(machine->LevelIndex());
  core::EventBus::RaiseEvent(&events::IUpgradeHandler::ShowUpgrade, data.Icon(), data.NameBuild(),
                             engine::Translate("UI", "More Recipes"), machine->GlobalID(), cost,
                             engine::Guarded(this, [this, cost] { OnUpgrade(cost); }));
}

void FactoryMachineMenu::OnUpgrade(const std::vector<core::FastItem>& cost) {
  playerController->Inventory()->Pay(cost);
  machine->Upgrade();
  // Follows the upgrade because the new level decides whether the upgrade button is still shown.
  UpdateView();
  upgrade->SetActiveAnimation(false);
}

}  // namespace ui
