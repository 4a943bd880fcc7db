// The build menu's tabs and cards, and what it offers for the chosen card.

#include "engine/platform/window/screen.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/items/item_manager.h"
#include "game/core/utility.h"
#include "game/events/message_handlers.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/orders/random_quest_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"
#include "game/quests/quests_manager.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/world_menus/build/build_menu.h"
#include "game/ui/world_menus/build/build_type_view.h"
#include "game/ui/world_menus/build/build_view.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Ref;
using quests::QuestsManager;

// A coin with a count of zero disappears together with its number.
void ShowCoins(Ref<engine::Node> icon, Ref<engine::Label> text, int count) {
  SetShown(icon, count > 0);
  SetShown(text, count > 0);
  text->SetText(std::to_string(count));
}

}  // namespace

Ref<core::ObjectData> BuildMenu::CurrentDataInQuest() {
  return objects::BuildZone::CurrentDataInQuest();
}

Ref<BuildTypeView> BuildMenu::CurrentBuildTypeInQuest() const {
  for (const Ref<BuildTypeView>& tab : typeViews) {
    if (tab->GetBuildType().Offers(CurrentDataInQuest())) return tab;
  }
  // Needs at least one tab, so the zone must list a build type and CreateTabs must have run.
  return typeViews.front();
}

// Choosing

void BuildMenu::CreateTabs() {
  const std::vector<objects::BuildType>& types = zone->Data()->BuildTypes();
  ResizeCopies(typeViews, buildTypeViewPrefab, types.size(),
               [this](Ref<BuildTypeView> tab) { tab->OnClick.Add(this, &BuildMenu::UpdateBuild); });
  // Init also deselects the tab, so the selection has to be made after this loop.
  for (std::size_t index = 0; index < types.size(); ++index) typeViews[index]->Init(types[index]);
}

void BuildMenu::UpdateBuild(Ref<BuildTypeView> view) {
  // Must precede the clearing of currentBuild below. The reset uses that field to tell a preview,
  // which it destroys, from a standing building, which it puts back.
  ResetMovementObject();
  // There is no earlier tab on the first call, from Init.
  if (currentType) currentType->Select(false);
  currentType = view;
  currentType->Select(true);

  const auto& kinds = view->GetBuildType().Builds();
  ResizeCopies(buildViews, buildViewPrefab, kinds.size(),
               [this](Ref<BuildView> card) { card->OnClick.Add(this, &BuildMenu::OnSelectBuild); });
  for (std::size_t index = 0; index < kinds.size(); ++index) buildViews[index]->Init(kinds[index]);
  PulseWantedCard();

  // The cards now show the kinds of the new tab, so the old choice no longer fits them. It is
  // cleared before UpdateView, which then hides the build buttons.
  currentView = {};
  currentBuild = {};
  UpdateView();
}

void BuildMenu::PulseWantedCard() {
  currentDataInQuest = CurrentDataInQuest();
  for (const Ref<BuildView>& card : buildViews) {
    const bool isWanted = currentDataInQuest && currentDataInQuest->ID() == card->BuildData()->ID();
    // Set on each card, wanted or not, so a card that was wanted before stops pulsing. With no
    // quest kind, no card pulses.
    card->SetActiveAnimation(isWanted);
    if (isWanted) ScrollTo(*card);
  }
}

void BuildMenu::ScrollTo(const BuildView& card) {
  const engine::Widget& widget = engine::WidgetOf(card);
  const float halfWidth = widget.Size().x / 2;
  // Keeps half a card's width free at both screen edges. With a screen 1000 wide and a card 200
  // wide, the range is 100 to 900: a card at 40 gives 100, and one at 1500 gives 900.
  const float x =
      engine::Clamp(widget.AnchoredPosition().x, halfWidth, engine::ScreenSize().x - halfWidth);
  const Ref<engine::Widget> row = card.GetNode().Parent()->Get<engine::Widget>();
  row->SetAnchoredPosition({x, row->AnchoredPosition().y});
}

void BuildMenu::OnSelectBuild(Ref<BuildView> buildView) {
  // Tapping the chosen card again changes nothing, so a preview in hand is not lost.
  if (currentBuild == buildView->BuildData()) return;
  // Comes before the new kind is stored. Otherwise a standing building in hand would pass for a
  // preview and be destroyed.
  ResetMovementObject();
  currentView = buildView;
  currentBuild = buildView->BuildData();
  // Kept for OnClickBuild and Pay, where a building from the basket costs neither gold nor
  // crystals.
  currentBuildInBacket = buildView->IsBacket();
  UpdateView();
}

// The offer

void BuildMenu::UpdateOffer() {
  // currentView is read only when currentBuild is set. Picking up a standing building clears
  // currentBuild but not the card, so currentBuild alone tells whether there is a choice.
  const bool isForSale = currentBuild && !currentView->IsBacket();
  const bool isLocked = isForSale && (currentView->IsLockLevel() || currentView->IsLockCount());
  // A kind from the basket is never locked here, so it gets the plain build button and a price of
  // 0. A locked one loses that button and may get the crystal button, the help button or both,
  // while its price stays visible.
  SetShown(buildButton, currentBuild && !isLocked);
  SetShown(buildCrystalButton, isLocked && currentView->IsCanBuySlot());
  SetShown(helpButton, isLocked && currentView->IsCanHelp());
  ShowPrice(isForSale ? currentBuild->PriceBuild() : 0);
  if (!currentBuild) return;

  currentView->SetSelected(true);
  crystalCount->SetText(std::to_string(currentView->PriceUnlockCount()));
}

void BuildMenu::ShowPrice(int price) {
  const auto [gold, silver, bronze] = core::Utility::ConvertMoney(price);
  ShowCoins(iconGold, goldCount, gold);
  ShowCoins(iconSilver, silverCount, silver);
  ShowCoins(iconBronse, bronseCount, bronze);
}

void BuildMenu::OnClickBuild(bool isGold) {
  if (!currentBuild) return;
  if (!currentBuildInBacket) {
    const Ref<player::PlayerInventory> purse = player::PlayerManager::Inventory();
    // Checked for both buttons. With an unlock price of 30 and 20 crystals the shop opens and no
    // preview is requested; an unlock price of 0 lets the player through.
    if (purse->GetCountCrystal() < currentView->PriceUnlockCount()) {
      return EventBus::RaiseEvent(&core::IShopUIHandler::ShowShop);
    }
    // The crystal button skips the gold check, since Pay takes no gold when there is an unlock
    // price.
    if (isGold && purse->GetCountMoney() < currentBuild->PriceBuild()) return OfferToFindMoney();
  }
  ShowCatalogue(false);
  RequestPreview();
}

void BuildMenu::OfferToFindMoney() {
  // The quest counts all that the player holds, so it asks for the whole price.
  const core::FastItem price =
      core::ItemManager::Items()->GetSoftMoney()->GetFastItem(currentBuild->PriceBuild());
  // The price is captured by value, so choosing another card before the answer does not change
  // what the quest asks for.
  const std::function<void()> find = engine::Guarded(this, [this, price] {
    QuestsManager::AddNewCraftQuest("FindMoney", "FindMoneyToBuild", {price}, {}, "");
    Exit();
  });
  // The second callback is empty: declining leaves the menu and the chosen card as they were.
  EventBus::RaiseEvent<events::IMessageUIHandler>(
      [&](auto& messages) { messages.ShowMessagePanel("NoMoney", find, [] {}); });
}

void BuildMenu::OnClickHelp() {
  // The quest takes its target and its resources from this object's upgrade, so one must exist. A
  // kind is chosen by then, because the help button is shown only for a locked choice.
  const Ref<objects::RandomQuestObject> board = objects::RandomQuestObject::First();
  QuestsManager::AddNewUpgradeToBuildQuest("Upgrade", "FindResourcesToUpgrade", board->GlobalID(),
                                           currentBuild, board->GetUpgrade().GetResurces(), "");
  Exit();
}

}  // namespace ui
