/*
 * Shows the price of an upgrade and leads on to one of two ways out: buying it, or a quest to
 * gather what it costs. Init stores the cost, the object's id and the action, and ShowCost then
 * decides which of the two buttons appears. Both ways end in Exit, which raises CloseUpgrade on
 * the event bus instead of closing the menu directly. What the player holds is read only during
 * Init, so the choice of button does not follow later changes of the inventory.
 */
#include "game/ui/world_menus/upgrade/upgrade_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/items/item_manager.h"
#include "game/events/object_menu_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"
#include "game/quests/quests_manager.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

ENGINE_REGISTER(UpgradeMenu);
// The initialiser does the work here: it ties the menu to the ShowUpgrade and CloseUpgrade events,
// the second of which Exit raises.
const bool kIsAdded =
    MenuCalls<&events::IUpgradeHandler::ShowUpgrade, &events::IUpgradeHandler::CloseUpgrade,
              UpgradeMenu, Controls::Off>::Add();

void UpgradeMenu::Describe(engine::Fields<UpgradeMenu>& fields) {
  fields.Required("icon", &UpgradeMenu::icon);
  fields.Required("nameUpgrade", &UpgradeMenu::nameUpgrade);
  fields.Required("descriptionUpgrade", &UpgradeMenu::descriptionUpgrade);
  fields.Required("recourceViewPrefab", &UpgradeMenu::recourceViewPrefab);
  fields.Required("exitButton", &UpgradeMenu::exitButton);
  fields.Required("upgradeButton", &UpgradeMenu::upgradeButton);
  fields.Required("findRecourceButton", &UpgradeMenu::findRecourceButton);
}

void UpgradeMenu::OnCreate() {
  exitButton->onClick.Add(this, &UpgradeMenu::Exit);
  upgradeButton->onClick.Add(this, &UpgradeMenu::Upgrade);
  findRecourceButton->onClick.Add(this, &UpgradeMenu::FindResources);
}

void UpgradeMenu::Init(engine::Ref<engine::Sprite> sprite, std::string_view name,
                       std::string_view description, std::string_view objectID,
                       std::vector<core::FastItem> cost, std::function<void()> upgrade) {
  items = std::move(cost);
  // Copied into a string, since FindResources needs the id long after the caller's view may have
  // ended.
  globalID = objectID;
  onUpgrade = std::move(upgrade);
  icon->SetSprite(sprite);
  nameUpgrade->SetText(std::string(name));
  descriptionUpgrade->SetText(std::string(description));

  // Has to come after `items` is set, because ShowCost reads the price from there. An empty cost
  // counts as payable.
  const bool canPay = ShowCost();
  SetShown(upgradeButton, canPay);
  SetShown(findRecourceButton, !canPay);
}

bool UpgradeMenu::ShowCost() {
  // Brings the rows to one per cost entry, so that the indexing below stays in range when the menu
  // is filled again with a longer or shorter price.
  ResizeCopies(rows, recourceViewPrefab, items.size());
  bool canPay = true;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const core::FastItem& cost = items[index];
    const engine::Ref<core::Item> item = core::ItemManager::Items()->GetItemByID(cost.ID());
    const int held = player::PlayerManager::Inventory()->GetCount(cost.ID(), true);
    rows[index]->InitCost(item ? item->Icon() : nullptr, held, cost.Count());
    // One short entry is enough to refuse, but the loop goes on so that each row is filled.
    // Holding 5 of 5 wood and 2 of 3 stone gives false, with both rows shown.
    if (held < cost.Count()) canPay = false;
  }
  return canPay;
}

void UpgradeMenu::Upgrade() {
  // Used up here, so that two fingers in one frame cannot buy two levels.
  if (const std::function<void()> upgrade = std::exchange(onUpgrade, {})) upgrade();
  Exit();
}

void UpgradeMenu::FindResources() {
  // The quest gets the full price and not the missing part: with 2 of 3 stone held, it is still
  // given 3.
  quests::QuestsManager::AddNewUpgradeQuest("Upgrade", "FindResourcesToUpgrade", globalID, items,
                                            "");
  Exit();
}

void UpgradeMenu::Exit() { core::EventBus::RaiseEvent(&events::IUpgradeHandler::CloseUpgrade); }

}  // namespace ui
