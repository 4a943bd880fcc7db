/*
 * Holds the sprint toggle and the gauge beside it. A click or a reset goes through Select, which
 * passes the new state to InputManager. An equip event for the hoverboard slot swaps the toggle's
 * icon and hides or shows the gauge, but leaves the sprint state alone. The gauge gets its values
 * from the event bus by itself.
 */
#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "engine/widgets/sprite.h"
#include "game/core/event_bus.h"
#include "game/core/inventory/slot.h"
#include "game/core/items/item.h"
#include "game/events/hud_handlers.h"
#include "game/events/player_handlers.h"
#include "game/player/input/input_manager.h"
#include "game/player/player_data.h"

namespace ui {

using engine::Ref;

/// The gauge of the breath that is left for sprinting.
class EnergySprintView : public engine::Component, public events::IEnergySprintChangeHundler {
 public:
  static void Describe(engine::Fields<EnergySprintView>& fields) {
    fields.Required("image", &EnergySprintView::image);
  }

  void SetShown(bool value) { GetComponent<engine::FadeGroup>()->SetShown(value); }

 private:
  void OnCreate() override { core::EventBus::Subscribe(this); }

  void OnEnergySprintChange(float value, float maxValue) override {
    if (value != maxValue) image->SetFillAmount(value / maxValue);
  }

  Ref<engine::Picture> image;
};

ENGINE_REGISTER(EnergySprintView);

/// The sprint toggle. With a hoverboard equipped it shows the board, which it then calls.
class SprintView : public engine::Component,
                   public engine::ClickHandler,
                   public events::IEquipItemHandler,
                   public events::IJoystickHandler {
 public:
  static void Describe(engine::Fields<SprintView>& fields) {
    fields.Required("icon", &SprintView::icon);
    fields.Required("selected", &SprintView::selected);
    fields.Required("energySprintView", &SprintView::energySprintView);
  }

 private:
  void OnCreate() override {
    // The icon's look in the scene is saved before subscribing, since OnEquipItem overwrites it
    // and needs it again when the board is taken off.
    defoultSprite = icon->GetSprite();
    defoultColor = icon->GetColor();
    core::EventBus::Subscribe(this);
  }

  void OnPointerClick(const engine::PointerEvent& /*event*/) override { Select(!isSelected); }
  void OnReset() override { Select(false); }

  void OnEquipItem(Ref<core::Slot> slot) override {
    // The event tells of other slots too, and those must not touch the icon.
    if (slot->IndexSlot() != player::PlayerData::kHoverboardSlot) return;
    // An emptied slot gives no item, which brings back the saved sprite and colour, and the gauge
    // with them.
    const Ref<core::Item> board = slot->GetItem();
    icon->SetSprite(board ? board->AdditiveIcon() : defoultSprite);
    // White leaves the board's icon in its own colours, where the default colour could tint it.
    icon->SetColor(board ? engine::kWhite : defoultColor);
    energySprintView->SetShown(!board);
  }

  // The one place that changes isSelected, so that the flag, the mark and InputManager stay in
  // step.
  void Select(bool value) {
    isSelected = value;
    selected->SetActive(value);
    player::InputManager::SetSprint(value);
  }

  Ref<engine::Picture> icon;
  Ref<engine::Node> selected;  ///< Shown while sprint is on.
  Ref<EnergySprintView> energySprintView;
  bool isSelected = false;
  Ref<engine::Sprite> defoultSprite;
  engine::Color defoultColor;
};

ENGINE_REGISTER(SprintView);

}  // namespace ui
