/*
 * Shows the occupied slots of the player's bag as a grid and hands one piece of the chosen stack
 * to a character. Init stores both parties and binds the description panel, then UpdateView builds
 * the cells. A click goes to OnClickCell, which fills the panel, and the panel's give event leads
 * to OnGiveCell. There the gift is scored, the relation and the slot are updated, the conversation
 * starts, and an event asks for the menu to be closed.
 */
#include "game/ui/menus/inventory/gift_menu.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/dialogue/dialogue.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/widget.h"
#include "game/characters/npc.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item.h"
#include "game/events/menu_handlers.h"
#include "game/events/message_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/ui/kit/cells/cell_view.h"
#include "game/ui/kit/cells/give_item_view.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

using core::EventBus;
using engine::Ref;
using events::IGiftUIHandler;
using events::IGlobalMessageUIHandler;

namespace {

constexpr int kColumns = 4;
constexpr int kWideColumns = 8;  ///< Past this many things, the grid doubles its width.
constexpr int kMostExtraRows = 4;

}  // namespace

ENGINE_REGISTER(GiftMenu);

void GiftMenu::Describe(engine::Fields<GiftMenu>& fields) {
  fields.Required("recourceViewPrefab", &GiftMenu::recourceViewPrefab);
  fields.Required("giveItemView", &GiftMenu::giveItemView);
  fields.Required("close", &GiftMenu::close);
  fields.Required("inventoryView", &GiftMenu::inventoryView);
  fields.Optional("cellPitch", &GiftMenu::cellPitch);
  fields.Optional("padding", &GiftMenu::padding);
}

// The width changes only past 8: 8 things still use 4 columns, while 9 use 8.
int GiftMenu::Columns(int count) { return count > kWideColumns ? kWideColumns : kColumns; }

int GiftMenu::Rows(int count) {
  if (count <= kColumns) return 1;
  const int columns = Columns(count);
  // Adding columns - 1 makes the integer division round up. For 9 things, (9 + 7) / 8 - 1 = 1
  // extra row, so 2 in all; for 41 it gives 5, which the clamp cuts to 4, so 5 in all.
  const int extra = (count + columns - 1) / columns - 1;  // ceil(count / columns - 1)
  return 1 + std::clamp(extra, 1, kMostExtraRows);
}

void GiftMenu::OnCreate() {
  close->onClick.Add(this, [] { EventBus::RaiseEvent(&IGiftUIHandler::CloseGift); });
  // The original serves only as a template for the copies, so it must not show up as an empty
  // cell.
  recourceViewPrefab->GetNode().SetActive(false);
}

void GiftMenu::Init(Ref<characters::NPC> newNpc, Ref<player::PlayerController> player) {
  npc = newNpc;
  playerController = player;
  SetShown(giveItemView, true);
  giveItemView->Hide();
  giveItemView->OnClose.Add(this, &GiftMenu::CloseGiveItemView);
  giveItemView->OnGive.Add(this, &GiftMenu::OnGiveCell);
  UpdateView();
}

void GiftMenu::UpdateView() {
  // Before Init there is no player whose bag could be listed.
  if (!playerController) return;
  std::vector<Ref<core::Slot>> occupied;
  for (const auto& slot : playerController->Inventory()->MainInvenory()->Slots()) {
    // Free slots are skipped, so a cell's index in the grid is not the index of its slot in the
    // bag.
    if (!slot->IsFree()) occupied.emplace_back(slot.get());
  }
  ResizeCopies(recourceViews, recourceViewPrefab, occupied.size(),
               [this](Ref<CellView> cell) { cell->OnClickCell.Add(this, &GiftMenu::OnClickCell); });
  for (std::size_t index = 0; index < occupied.size(); ++index) {
    recourceViews[index]->Init(occupied[index], &GetNode(), true);
  }

  const int count = static_cast<int>(occupied.size());
  // With the default pitch and padding, 9 things give 8 by 2 cells: 8 * 128 + 40 = 1064 wide and 2
  // * 128 + 40 = 296 high. An empty bag still gets the size of one row of 4.
  inventoryView->SetSizeDelta(
      engine::Vector2(static_cast<float>(Columns(count)), static_cast<float>(Rows(count))) *
          cellPitch +
      padding * 2.0f);
}

void GiftMenu::OnClickCell(Ref<CellView> cell) {
  if (currentCell) currentCell->Select(false);
  currentCell = cell;
  if (!cell) return giveItemView->Hide();

  cell->Select(true);
  giveItemView->Init(cell);
  giveItemView->Show();
}

void GiftMenu::OnGiveCell(Ref<CellView> cell) {
  // The panel may hand over no cell, or one whose stack is gone; then neither the relation nor the
  // bag changes.
  if (!cell || !cell->HasStack() || !npc) return;
  const core::NPCData& data = *npc->Data();
  core::Slot& slot = *cell->GetSlot();
  // The item is fetched while the slot still holds it. Giving the last piece empties the slot, and
  // the message below still needs the item.
  const Ref<core::Item> item = slot.GetItem();
  const int score = data.GetRelationScore(item);

  engine::Dialogue& dialogue = engine::GetDialogue();
  // The dialogue variables are set before ConversationStart, so that the conversation can already
  // depend on this score and on the new relation.
  dialogue.SetVariable("ScoreGift", score);
  if (score >= 1) {
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::AddRelationMessage, data.Icon(),
                         data.ConversantName(), score);
  } else {
    // The event takes the size of the loss, so a score of -3 is reported as 3.
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::RemoveRelationMessage, data.Icon(),
                         data.ConversantName(), -score);
  }
  // A gift that the character dislikes may take the relation below nothing.
  const int relation = data.RelationValue() + score;
  dialogue.SetVariable(data.RelationName(), relation);
  data.UpdateRelation(relation);

  const int removed = slot.RemoveCount(1).countRemoved;
  EventBus::RaiseEvent(&IGlobalMessageUIHandler::RemoveItemMessage, item, removed);

  // The title selects the conversation about the gift, so it has to be in place before the
  // conversation starts.
  npc->Trigger()->SetTitle(npc->ConversantName() + "Gift");
  npc->ConversationStart(playerController);
  npc->UpdateGift();
  EventBus::RaiseEvent(&IGiftUIHandler::CloseAndGiveGift);
}

}  // namespace ui
