/*
 * Shows one equipment slot on the HUD: equip events for any slot reach it over the bus, and it
 * redraws only for the slot whose index matches its own.
 */
#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/inventory/slot.h"
#include "game/core/items/item.h"
#include "game/events/hud_handlers.h"

namespace ui {

using engine::Ref;

/// What lies in one quick-food slot.
class EquipFoodSlotView : public engine::Component, public events::IEquipItemHandler {
 public:
  static void Describe(engine::Fields<EquipFoodSlotView>& fields) {
    fields.Required("icon", &EquipFoodSlotView::icon);
    fields.Required("indexSlot", &EquipFoodSlotView::indexSlot);
    fields.Required("countText", &EquipFoodSlotView::countText);
    fields.Optional("isEnergy", &EquipFoodSlotView::isEnergy);
  }

 private:
  static constexpr float kEmptyAlpha = 0.4f;

  void OnCreate() override {
    // Read before subscribing, as the first event may replace it.
    defoultSprite = icon->GetSprite();
    if (isEnergy) isEnergy->GetNode().SetActive(false);
    core::EventBus::Subscribe(this);
  }

  // An empty slot gets the authored sprite, dimmed to 0.4, with no count; a slot holding three
  // shows "x3" at full alpha.
  void OnEquipItem(Ref<core::Slot> slot) override {
    if (slot->IndexSlot() != indexSlot) return;
    const Ref<core::Item> item = slot->GetItem();
    icon->SetSprite(item ? item->Icon() : defoultSprite);
    // The fade group must sit on the icon's own node, where this looks it up.
    icon->GetComponent<engine::FadeGroup>()->SetAlpha(item ? 1 : kEmptyAlpha);
    countText->SetText(item ? fmt::format("x{}", slot->Count()) : "");
    // The mark is optional in the layout, hence the null check.
    if (isEnergy) isEnergy->GetNode().SetActive(item && item->IsFood());
  }

  Ref<engine::Picture> icon;
  int indexSlot = 0;  ///< Of the equipment.
  Ref<engine::Label> countText;
  Ref<engine::Picture> isEnergy;  ///< Marks food.
  Ref<engine::Sprite> defoultSprite;
};

ENGINE_REGISTER(EquipFoodSlotView);

}  // namespace ui
