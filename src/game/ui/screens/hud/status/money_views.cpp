/*
 * Shows the player's crystals, coins and tickets on the HUD. A shared base subscribes to the event
 * bus when it is created, compares the kind of money in an updated slot with its own and hands a
 * matching count to the derived view. Coins are split into denominations with a label apiece,
 * while tickets also poll the inventory between events, because their countdown moves without the
 * slot changing.
 */
#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/inventory/slot.h"
#include "game/core/items/item.h"
#include "game/core/utility.h"
#include "game/events/hud_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"

namespace ui {

using engine::Ref;

using core::MoneyType;
using core::Utility;

/// A counter for one kind of the player's money.
class MoneyView : public engine::Component, public events::IMoneyUIHandler {
 protected:
  virtual MoneyType Kind() const = 0;
  virtual void ShowAmount(int amount) = 0;

 private:
  void OnCreate() override { core::EventBus::Subscribe(this); }

  void OnUpdateMoney(Ref<core::Slot> slot) override {
    const Ref<core::Item> item = slot->GetItem();
    // Updates for other kinds of money arrive here too, and a slot without an item has no kind to
    // compare; in both cases the label keeps its last amount.
    if (item && item->GetMoneyType() == Kind()) ShowAmount(slot->Count());
  }
};

/// The crystals.
class HardMoneyView : public MoneyView {
 public:
  static void Describe(engine::Fields<HardMoneyView>& fields) {
    fields.Required("count", &HardMoneyView::count);
  }

 private:
  MoneyType Kind() const override { return MoneyType::Hard; }
  void ShowAmount(int amount) override { count->SetText(std::to_string(amount)); }

  Ref<engine::Label> count;
};

ENGINE_REGISTER(HardMoneyView);

/// One denomination of the coins.
struct SoftMoney {
  static void Describe(engine::Fields<SoftMoney>& fields) {
    fields.Required("view", &SoftMoney::view);
    fields.Required("count", &SoftMoney::count);
    fields.Optional("alwaysActive", &SoftMoney::alwaysActive);
  }

  void SetCount(int value) const {
    count->SetText(std::to_string(value));
    view->SetActive(alwaysActive || value > 0);
  }

  Ref<engine::Node> view;
  Ref<engine::Label> count;
  bool alwaysActive = false;  ///< Shown even at 0.
};

/// The coins.
class SoftMoneyView : public MoneyView {
 public:
  static void Describe(engine::Fields<SoftMoneyView>& fields) {
    fields.Required("softMoney", &SoftMoneyView::softMoney);
  }

 private:
  MoneyType Kind() const override { return MoneyType::Soft; }

  void ShowAmount(int amount) override {
    const auto parts = Utility::ConvertMoney(amount);
    for (std::size_t index = 0; index < parts.size(); ++index) {
      // Parts and views are paired by position, so the configured list needs at least as many
      // entries as ConvertMoney returns, in the same order; at() throws std::out_of_range on a
      // shorter list.
      softMoney.at(index).SetCount(parts[index]);
    }
  }

  std::vector<SoftMoney> softMoney;  ///< Largest first.
};

ENGINE_REGISTER(SoftMoneyView);

/// The tickets, and the time until the next free one.
class TicketMoneyView : public MoneyView {
 public:
  static void Describe(engine::Fields<TicketMoneyView>& fields) {
    fields.Required("count", &TicketMoneyView::count);
  }

 private:
  static constexpr int kFreeTickets = player::PlayerInventory::kMostFreeTickets;

  MoneyType Kind() const override { return MoneyType::Ticket; }

  void ShowAmount(int amount) override {
    text = fmt::format("{} / {}", amount, kFreeTickets);
    // Has to be set before SecondsLeft is called, which returns 0 for a full stock; with a limit
    // of 5 the label then reads "5 / 5" with no time behind it.
    isRefilling = amount < kFreeTickets;
    ShowTime(SecondsLeft());
  }

  void Update() override {
    if (!isRefilling) return;
    // The label is rebuilt when the reported time differs from the one on show, not on each frame.
    if (const float seconds = SecondsLeft(); seconds != shownSeconds) ShowTime(seconds);
  }

  float SecondsLeft() const {
    return isRefilling ? player::PlayerManager::Inventory()->GetTimeAddTicket() : 0;
  }

  void ShowTime(float seconds) {
    shownSeconds = seconds;
    if (seconds <= 0) return count->SetText(text);
    count->SetText(fmt::format("{} ({})", text, Utility::FloatToTimeFormat(seconds)));
  }

  Ref<engine::Label> count;
  std::string text;  ///< The label without the time.
  bool isRefilling = false;
  float shownSeconds = 0;
};

ENGINE_REGISTER(TicketMoneyView);

}  // namespace ui
