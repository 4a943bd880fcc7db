/*
 * Sells a fixed number of tickets for a fixed number of crystals. Both numbers come in as fields,
 * Start writes them on the labels, and a press runs Buy, which checks the balance, moves the goods
 * and reports the purchase.
 */
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/events/message_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"

namespace ui {

using engine::Ref;

using core::EventBus;

/// One offer of the shop: so many tickets for so many crystals, bought with one press.
class ShopElementTickets : public engine::Component {
 public:
  static void Describe(engine::Fields<ShopElementTickets>& fields) {
    fields.Required("countTickets", &ShopElementTickets::countTickets);
    fields.Required("priceCrystals", &ShopElementTickets::priceCrystals);
    fields.Required("count", &ShopElementTickets::count);
    fields.Required("price", &ShopElementTickets::price);
    fields.Required("button", &ShopElementTickets::button);
  }

 private:
  static constexpr const char* kPurchaseEvent = "BUY_TICKETS";

  void OnCreate() override { button->onClick.Add(this, &ShopElementTickets::Buy); }

  // The labels are written once, so a later change to either number would not show.
  void Start() override {
    price->SetText(std::to_string(priceCrystals));
    count->SetText(std::to_string(countTickets));
  }

  void Buy() {
    const auto inventory = player::PlayerManager::Inventory();
    // An exact balance is enough: at a price of 50, 50 crystals buy the offer and 49 bring up the
    // message with nothing changed.
    if (inventory->GetCountCrystal() < priceCrystals) {
      return EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanel, "NoCrystals");
    }
    // The same name goes with the crystal removal and the report, which keeps the two records
    // matched. The report comes last, so a refused purchase sends none.
    inventory->RemoveCrystal(priceCrystals, kPurchaseEvent);
    inventory->AddTicket(countTickets);
    EventBus::RaiseEvent(&core::IMetricaHandler::ReportEvent, kPurchaseEvent);
  }

  int countTickets = 0;
  int priceCrystals = 0;
  Ref<engine::Label> count;
  Ref<engine::Label> price;
  Ref<engine::Button> button;
};

ENGINE_REGISTER(ShopElementTickets);

}  // namespace ui
