/*
 * Runs the window that offers a player more energy. Show stores the player's parts, fills in the
 * texts, picks a food, and only then starts listening to the energy value and sets the closing
 * timer. Buying, eating, enough regained energy or the timer each end in SetActive(false), which
 * hides the window, forgets the food and stops listening. The stored parts are unset until the
 * first Show.
 */
#include <fmt/format.h>
#include <algorithm>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/inventory/slot.h"
#include "game/core/items/item.h"
#include "game/core/records/status_value.h"
#include "game/core/utility.h"
#include "game/events/message_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_data.h"
#include "game/player/status/player_status.h"

namespace ui {

using engine::Ref;

namespace {

constexpr float kOpenSeconds = 180;
constexpr float kEnergyThatCloses = 10;  ///< Above what the player had when it opened.
constexpr float kUnavailableAlpha = 0.6f;

std::string Gain(int energy) { return fmt::format("+{}", energy); }

Ref<core::FoodItem> FoodIn(Ref<core::Slot> slot) { return slot->GetItem().As<core::FoodItem>(); }

// The result is a whole number: 50 energy over 20 seconds counts as 2. A time below 1 is raised to
// 1, which avoids dividing by zero. Expects a slot that holds a FoodItem.
int EnergyPerSecond(Ref<core::Slot> slot) {
  const Ref<core::FoodItem> food = FoodIn(slot);
  return food->AddEnergy() / std::max(food->TimeAddEnergy(), 1);
}

}  // namespace

/// One way to get energy back.
struct ButtonAddEnergy {
  static void Describe(engine::Fields<ButtonAddEnergy>& fields) {
    fields.Required("countAdd", &ButtonAddEnergy::countAdd);
    fields.Required("canvasGroup", &ButtonAddEnergy::canvasGroup);
    fields.Required("button", &ButtonAddEnergy::button);
    fields.Required("icon", &ButtonAddEnergy::icon);
    fields.Required("count", &ButtonAddEnergy::count);
  }

  // An unavailable way stays visible, dimmed to 0.6, and no longer blocks the pointer.
  void SetActive(bool value) const {
    canvasGroup->SetAlpha(value ? 1 : kUnavailableAlpha);
    canvasGroup->SetBlocksPointer(value);
  }

  Ref<engine::Label> countAdd;  ///< The energy that it gives.
  Ref<engine::FadeGroup> canvasGroup;
  Ref<engine::Button> button;
  Ref<engine::Picture> icon;
  Ref<engine::Label> count;  ///< The price, or how many the player holds.
};

/// Offers a tired player energy for crystals, or the food that works fastest.
class NotEnergyView : public engine::Component, public events::INotEnergyUIHandler {
 public:
  static void Describe(engine::Fields<NotEnergyView>& fields) {
    fields.Required("countAddText", &NotEnergyView::countAddText);
    fields.Required("countAddAfterText", &NotEnergyView::countAddAfterText);
    fields.Required("buyEnergy", &NotEnergyView::buyEnergy);
    fields.Required("useFoodEnergy", &NotEnergyView::useFoodEnergy);
    fields.Action("SetActive", &NotEnergyView::SetActive);
  }

  void SetActive(bool value) {
    isActive = value;
    GetComponent<engine::FadeGroup>()->SetShown(value);
    if (value) return;
    currentSlot = nullptr;
    StopListening();
  }

 private:
  void OnCreate() override {
    buyEnergy.button->onClick.Add(this, &NotEnergyView::BuyEnergy);
    useFoodEnergy.button->onClick.Add(this, &NotEnergyView::Eat);
    SetActive(false);
    core::EventBus::Subscribe(this);
  }

  void Update() override {
    if (isActive) ShowTimeToRefill();
  }

  void Show(Ref<player::PlayerData> data, Ref<player::PlayerStatus> status,
            Ref<player::PlayerInventory> inventory) override {
    // Must precede the new `playerStatus`: the listener has to come off the old one, which can't
    // be reached afterwards. It also keeps a repeated Show from listening twice.
    StopListening();
    playerData = data;
    playerStatus = status;
    playerInventory = inventory;
    // The base for closing: opened at 5 energy, the window closes once the value reaches 15.
    startCountEnergy = Energy().Value();

    countAddText->SetText(Gain(data->DefoultCountAddEnergy()));
    ShowTimeToRefill();
    buyEnergy.countAdd->SetText(Gain(data->CountBuyEnergy()));
    buyEnergy.count->SetText(std::to_string(data->PriceBuyEnergy()));
    OfferFood();

    Energy().OnValueChange.Add(this, &NotEnergyView::OnEnergyChange);
    SetActive(true);
    // Drops the timer of an earlier opening, which would otherwise close this one too soon.
    StopAllRoutines();
    StartRoutine(CloseLater());
  }

  void ShowTimeToRefill() {
    const std::string time = core::Utility::FloatToTimeFormat(playerStatus->TimeToAddEnergy());
    countAddAfterText->SetText(engine::Translate("UI", "AddEnergyAfter", time));
  }

  void OfferFood() {
    const auto slots = playerInventory->GetSlotsByType(core::ItemType::Food);
    // Of foods with an equal rate, the first in the list wins. With no food the slot is null,
    // which Eat and the rest of this method check.
    currentSlot = slots.empty() ? nullptr : std::ranges::max(slots, {}, EnergyPerSecond);
    useFoodEnergy.SetActive(!slots.empty());
    useFoodEnergy.count->SetText(std::to_string(currentSlot ? currentSlot->Count() : 0));
    if (!currentSlot) return;
    useFoodEnergy.countAdd->SetText(Gain(FoodIn(currentSlot)->AddEnergy()));
    useFoodEnergy.icon->SetSprite(FoodIn(currentSlot)->Icon());
  }

  // Sends a player who can't pay to the shop and leaves the window open for another try. Otherwise
  // the price is taken first, then the energy is added on top of the current value.
  void BuyEnergy() {
    if (playerInventory->GetCountCrystal() < playerData->PriceBuyEnergy()) {
      return core::EventBus::RaiseEvent(&core::IShopUIHandler::ShowShop);
    }
    playerInventory->RemoveCrystal(playerData->PriceBuyEnergy(), "BUY_ENERGY");
    Energy().SetValue(Energy().Value() + playerData->CountBuyEnergy());
    SetActive(false);
  }

  void Eat() {
    if (!currentSlot) return;
    playerInventory->UseItem(*currentSlot);
    SetActive(false);
  }

  void OnEnergyChange(float value, float /*maxValue*/) {
    if (value >= startCountEnergy + kEnergyThatCloses) SetActive(false);
  }

  // Runs on after an earlier close, where hiding again changes nothing; the next Show stops it.
  engine::Routine CloseLater() {
    co_await engine::Seconds(kOpenSeconds);
    SetActive(false);
  }

  // SetActive(false) in OnCreate gets here before any Show, hence the check for a status.
  void StopListening() {
    if (playerStatus) Energy().OnValueChange.Remove(this);
  }

  core::StatusValue& Energy() const { return playerStatus->Energy(); }

  Ref<engine::Label> countAddText;       ///< What the regular refill gives.
  Ref<engine::Label> countAddAfterText;  ///< When it comes.
  ButtonAddEnergy buyEnergy;
  ButtonAddEnergy useFoodEnergy;
  bool isActive = false;
  float startCountEnergy = 0;
  Ref<core::Slot> currentSlot;  ///< The food on offer.
  Ref<player::PlayerData> playerData;
  Ref<player::PlayerStatus> playerStatus;
  Ref<player::PlayerInventory> playerInventory;
};

ENGINE_REGISTER(NotEnergyView);

}  // namespace ui
