/*
 * Draws a mine's inventory, zone gauges and purchase buttons, and moves goods and payments between
 * the mine and the player. Init stores the mine and draws it; after that each action changes the
 * mine or the player's inventory first and then calls UpdateView, which reads everything afresh
 * from miningObject. The cells are reused between draws and point at the mine's own slots.
 * Opening, closing, messages, the shop and the upgrade panel all go through the event bus.
 */
#include "game/ui/menus/mining/mining_menu.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/events/shell_handlers.h"
#include "game/events/message_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/mining/mining_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/cells/fuel_view.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/world_menus/upgrade/upgrade_button.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Ref;
using engine::Vector3;

void SayNoSpace() {
  EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanel, "NoInventorySpace");
}

}  // namespace

ENGINE_REGISTER(MiningMenu);
// The constant is there for its initialiser, which ties the two bus calls to this menu. Being
// const, it is local to this source file, so other menus can use the same name.
const bool kIsAdded =
    MenuCalls<&events::IMiningUIHandler::ShowMining, &events::IMiningUIHandler::CloseMining,
              MiningMenu, Controls::OffWithQuests>::Add();

void MiningMenu::Describe(engine::Fields<MiningMenu>& fields) {
  fields.Base<BuildingMenu>();
  // closeButton is inherited; this class only binds it and supplies RaiseClose.
  fields.Required("close", &MiningMenu::closeButton);
  fields.Required("cellViewPrefab", &MiningMenu::cellViewPrefab);
  fields.Required("addCellView", &MiningMenu::addCellView);
  fields.Required("priceAddText", &MiningMenu::priceAddText);
  fields.Required("takeAll", &MiningMenu::takeAll);
  fields.Required("upgradeButton", &MiningMenu::upgradeButton);
  fields.Required("groundAnimator", &MiningMenu::groundAnimator);
  fields.Required("waterAnimator", &MiningMenu::waterAnimator);
  fields.Required("airAnimator", &MiningMenu::airAnimator);
  fields.Required("groundFill", &MiningMenu::groundFill);
  fields.Required("waterFill", &MiningMenu::waterFill);
  fields.Required("airFill", &MiningMenu::airFill);
  fields.Required("groundText", &MiningMenu::groundText);
  fields.Required("waterText", &MiningMenu::waterText);
  fields.Required("airText", &MiningMenu::airText);
  fields.Required("pollutionTrue", &MiningMenu::pollutionTrue);
  fields.Required("pollutionFalse", &MiningMenu::pollutionFalse);
}

void MiningMenu::OnCreate() {
  BuildingMenu::OnCreate();
  SetShown(cellViewPrefab, false);
  addCellView->onClick.Add(this, &MiningMenu::OnAddCellView);
  takeAll->onClick.Add(this, &MiningMenu::OnTakeAll);
}

void MiningMenu::Init(Ref<player::PlayerController> player, Ref<objects::MiningObject> mine,
                      Vector3 cameraOffset, Vector3 playerOffset) {
  // Stored before anything is drawn, because UpdateView dereferences miningObject without a null
  // test.
  miningObject = mine;
  Show(player, *mine, cameraOffset, playerOffset);
  upgradeButton->Init(mine, engine::Guarded(this, [this] { Upgrade(); }));
  UpdateView();
}

// Drawing

void MiningMenu::UpdateView() {
  const core::ObjectData& data = *miningObject->Data();
  const core::Inventory& produce = miningObject->GetInventory();
  ShowCells();
  // Must follow ShowCells, since the placeholders are written over cells that it has just created
  // and filled.
  if (produce.IsEmpty()) ShowPlaceholders();
  ShowGauge(miningObject->Ground(), *groundFill, *groundText, *groundAnimator);
  ShowGauge(miningObject->Water(), *waterFill, *waterText, *waterAnimator);
  ShowGauge(miningObject->Air(), *airFill, *airText, *airAnimator);

  priceAddText->SetText(std::to_string(data.PriseAddSlotMining()));
  // ShowCells may have added copies, so the buy button is moved behind them again on each draw.
  addCellView->GetNode().SetAsLastSibling();
  // With a maximum of 6 slots the button shows at 5 and is gone at 6. OnAddCellView does not test
  // the limit itself and relies on this.
  SetShown(addCellView, produce.CountSlots() < data.MaxSlotsMining());
  SetShown(takeAll, !produce.IsEmpty());
  SetShown(upgradeButton, !data.IsMaxUpgrade(miningObject->LevelIndex()));
}

void MiningMenu::ShowCells() {
  const auto& slots = miningObject->GetInventory().Slots();
  // The click handler is added in the callback for copies, not in the loop below: that loop runs
  // on every draw and would add the handler to the same cell again, so one click would move goods
  // several times.
  ResizeCopies(cellViews, cellViewPrefab, slots.size(), [this](Ref<FuelView> cell) {
    cell->OnClickCell.Add(this, &MiningMenu::OnClickCell);
  });
  for (std::size_t index = 0; index < slots.size(); ++index) {
    cellViews[index]->Init(slots[index].get(), &GetNode());
  }
}

// Shows what the mine can yield while it holds nothing. Occupied sample slots fill the cells from
// the front and free ones are skipped without using up a cell: with 3 cells and 2 sample items,
// the third cell stays as ShowCells left it. Surplus samples are dropped.
void MiningMenu::ShowPlaceholders() {
  const auto sample = miningObject->Data()->MinigResurces().GetResurces();
  auto cell = cellViews.begin();
  for (const auto& slot : sample->Slots()) {
    if (cell == cellViews.end()) return;
    if (!slot->IsFree()) (*cell++)->InitEmpty(slot->GetItem());
  }
}

void MiningMenu::ShowGauge(const objects::MiningCondition& condition, engine::Picture& fill,
                           engine::Label& text, engine::Node& warning) const {
  fill.SetFillAmount(condition.Fraction());
  text.SetText(fmt::format("{}%", engine::ToInt(condition.percent)));
  text.SetColor(condition.IsMet() ? pollutionTrue : pollutionFalse);
  warning.SetActive(!condition.IsMet());
}

// Actions

void MiningMenu::OnClickCell(Ref<CellView> cell) {
  if (!cell->HasStack()) return;
  core::Slot& slot = *cell->GetSlot();
  const int added = playerController->Inventory()->AddItem(slot.CloneFastItem()).countAdded;
  // Only what the player's inventory accepted leaves the mine: if 5 of 8 fit, 3 stay in the slot
  // and no message appears. The message is for a click that moved nothing.
  slot.RemoveCount(added);
  if (added == 0) SayNoSpace();
  UpdateView();
}

void MiningMenu::OnTakeAll() {
  const auto results = playerController->Inventory()->AddItems(miningObject->GetInventory());
  // One stack of which nothing was added is enough for the message, even if others were taken.
  if (std::ranges::count(results, 0, &core::ChangeResult::countAdded) > 0) SayNoSpace();
  UpdateView();
}

void MiningMenu::OnAddCellView() {
  const core::ObjectData& data = *miningObject->Data();
  player::PlayerInventory& carried = *playerController->Inventory();
  // Having exactly the price is enough. With less, the shop opens and nothing is spent or added.
  if (carried.GetCountCrystal() < data.PriseAddSlotMining()) {
    EventBus::RaiseEvent(&core::IShopUIHandler::ShowShop);
    return;
  }
  carried.RemoveCrystal(data.PriseAddSlotMining(), "BUY_CELL_" + data.NameKeyBuild());
  miningObject->AddSlot();
  UpdateView();
}

void MiningMenu::Upgrade() {
  const core::ObjectData& data = *miningObject->Data();
  const std::vector<core::FastItem> cost = data.GetUpgrade(miningObject->LevelIndex());
  // The callback holds its own copy of the cost, so it outlives this method and OnUpgrade charges
  // the same amounts that the panel was given.
  EventBus::RaiseEvent(&events::IUpgradeHandler::ShowUpgrade, data.Icon(), data.NameBuild(),
                       engine::Translate("UI", "IncreaseCountInSlot"), miningObject->GlobalID(),
                       cost, engine::Guarded(this, [this, cost] { OnUpgrade(cost); }));
}

void MiningMenu::OnUpgrade(const std::vector<core::FastItem>& cost) {
  playerController->Inventory()->Pay(cost);
  miningObject->Upgrade();
  UpdateView();
  upgradeButton->SetActiveAnimation(false);
}

void MiningMenu::RaiseClose() { EventBus::RaiseEvent(&events::IMiningUIHandler::CloseMining); }

}  // namespace ui
