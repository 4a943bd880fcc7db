/*
 * Shows a storage's slots in fixed rows and its fill level in the bubble. Unlike a timer, the
 * bubble is fed with the amount held against the capacity. ShowRows remembers the total it drew,
 * and FeedBubble requests a redraw once the storage holds a different total.
 */
#include "game/ui/world_menus/factory/factory_storage_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/crafting/timer_craft_view.h"
#include "game/objects/factory/factory_storage_object.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

ENGINE_REGISTER(FactoryStorageMenu);
const bool kIsAdded = MenuCalls<&events::IFactoryStorageUIHandler::ShowFactoryStorage,
                                &events::IFactoryStorageUIHandler::CloseFactoryStorage,
                                FactoryStorageMenu, Controls::OffWithQuests>::Add();

void FactoryStorageMenu::Describe(engine::Fields<FactoryStorageMenu>& fields) {
  fields.Base<FactoryMachineMenu>();
  fields.Optional("fillText", &FactoryStorageMenu::fillText);
}

void FactoryStorageMenu::Init(engine::Ref<player::PlayerController> playerController,
                              engine::Ref<objects::FactoryStorageObject> storage,
                              engine::Vector3 cameraOffset, engine::Vector3 cameraPlayerOffset) {
  // Stored first, because ShowMachine leads straight to ShowRows, which reads the slots from it.
  factoryProduction = storage;
  ShowMachine(playerController, *storage, cameraOffset, cameraPlayerOffset);
}

void FactoryStorageMenu::ShowRows() {
  // Slot i goes to row i, and a free slot leaves its row empty.
  const auto& slots = factoryProduction->GetInventory().Slots();
  for (std::size_t row = 0; row < CountRows(); ++row) {
    // The size test comes first and guards the index. With 3 slots and 5 rows, rows 3 and 4 are
    // cleared; slots beyond the last row are not shown.
    if (row < slots.size() && !slots[row]->IsFree()) {
      ShowRow(row, slots[row]->CloneFastItem());
    } else {
      ClearRow(row);
    }
  }
  shownCount = factoryProduction->GetInventory().GetAllCount();
}

// Shown without a condition, as a storage has a fill level even when empty.
void FactoryStorageMenu::ShowBubble() { timerCraftView->Show(nullptr, 1); }

bool FactoryStorageMenu::FeedBubble() {
  const int held = factoryProduction->GetInventory().GetAllCount();
  const float capacity = factoryProduction->Capacity();
  timerCraftView->UpdateView(static_cast<float>(held), capacity);
  // The text is optional in the layout, hence the check. It is renewed in each frame, without
  // waiting for a redraw: 30 held of 120 reads "30/120".
  if (fillText) fillText->SetText(fmt::format("{}/{}", held, engine::ToInt(capacity)));
  return held != shownCount;
}

void FactoryStorageMenu::RaiseClose() {
  core::EventBus::RaiseEvent(&events::IFactoryStorageUIHandler::CloseFactoryStorage);
}

}  // namespace ui
