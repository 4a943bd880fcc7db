/*
 * Opens and closes the shop through IShopUIHandler events, with the controls off while it is up.
 * ShopButton raises the show event, the menu's exit button raises the close event, and the
 * MenuCalls entry ties both to ShopMenu.
 */
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

using engine::Ref;

using core::EventBus;
using core::IShopUIHandler;

/// Sells tickets for crystals. Its offers are `ShopElementTickets`.
class ShopMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<ShopMenu>& fields) {
    fields.Required("exit", &ShopMenu::exit);
  }

 private:
  void OnCreate() override {
    exit->onClick.Add(this, [] { EventBus::RaiseEvent(&IShopUIHandler::CloseShop); });
  }

  // The menu keeps no counts of its own and has the inventory update its view instead.
  void Start() override { player::PlayerManager::Inventory()->UpdateView(); }

  Ref<engine::Button> exit;
};

ENGINE_REGISTER(ShopMenu);
const bool kIsAdded = MenuCalls<&IShopUIHandler::ShowShop, &IShopUIHandler::CloseShop, ShopMenu,
                                Controls::Off>::Add();

/// Makes the button on its node open the shop.
class ShopButton : public engine::Component {
  void OnCreate() override {
    // The node must carry a Button, as the result is used unchecked.
    GetComponent<engine::Button>()->onClick.Add(
        this, [] { EventBus::RaiseEvent(&IShopUIHandler::ShowShop); });
  }
};

ENGINE_REGISTER(ShopButton);

}  // namespace ui
