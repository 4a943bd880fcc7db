/*
 * Shows the goods and the running cycle of a production machine. ShowRows packs the occupied slots
 * from the top and notes the total held; FeedBubble compares that total with the machine in each
 * frame and asks for a redraw when it differs or the cycle has reached its end.
 */
#include "game/ui/world_menus/factory/factory_production_menu.h"

#include "engine/base/fields/fields.h"
#include "game/core/event_bus.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/crafting/timer_craft_view.h"
#include "game/objects/factory/factory_production_object.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

ENGINE_REGISTER(FactoryProductionMenu);
const bool kIsAdded = MenuCalls<&events::IFactoryProductionUIHandler::ShowFactoryProduction,
                                &events::IFactoryProductionUIHandler::CloseFactoryProduction,
                                FactoryProductionMenu, Controls::OffWithQuests>::Add();

void FactoryProductionMenu::Describe(engine::Fields<FactoryProductionMenu>& fields) {
  fields.Base<FactoryMachineMenu>();
}

void FactoryProductionMenu::Init(engine::Ref<player::PlayerController> playerController,
                                 engine::Ref<objects::FactoryProductionObject> production,
                                 engine::Vector3 cameraOffset, engine::Vector3 cameraPlayerOffset) {
  // Has to precede ShowMachine, which draws the rows and bubble from this reference.
  factoryProduction = production;
  ShowMachine(playerController, *production, cameraOffset, cameraPlayerOffset);
}

void FactoryProductionMenu::ShowRows() {
  std::size_t row = 0;
  for (const auto& slot : factoryProduction->GetInventory().Slots()) {
    if (row == CountRows()) break;
    // The row advances on occupied slots alone. With wood, a free slot and ore, wood goes to row 0
    // and ore to row 1. Stacks beyond the last row are not shown.
    if (!slot->IsFree()) ShowRow(row++, slot->CloneFastItem());
  }
  ClearRowsFrom(row);
  // Counts the whole inventory, including stacks that found no row. FeedBubble compares the same
  // total, so goods without a row do not cause a redraw in every frame.
  shownCount = factoryProduction->GetInventory().GetAllCount();
}

void FactoryProductionMenu::ShowBubble() {
  if (factoryProduction->ProductCraft().IsNull()) {
    timerCraftView->Hide();
  } else {
    timerCraftView->Show(nullptr, 1);
  }
}

bool FactoryProductionMenu::FeedBubble() {
  const core::Product& cycle = factoryProduction->ProductCraft();
  if (cycle.IsNull()) {
    timerCraftView->SetCompleted(false, false);
  } else {
    const float time = cycle.CurrentTime();
    const float length = cycle.MaxTime();
    timerCraftView->UpdateView(time, length);
    // At 10 of 10 seconds the cycle is over, so the screen is redrawn even if the count has not
    // changed yet.
    if (time >= length) return true;
  }
  // The machine may finish its cycle after this screen has looked in the same frame.
  return factoryProduction->GetInventory().GetAllCount() != shownCount;
}

void FactoryProductionMenu::RaiseClose() {
  core::EventBus::RaiseEvent(&events::IFactoryProductionUIHandler::CloseFactoryProduction);
}

}  // namespace ui
