#pragma once

#include <vector>

#include "game/events/hud_handlers.h"
#include "game/ui/menus/loot/item_view.h"

namespace engine {
class Button;
class FadeGroup;
class Sound;
}  // namespace engine

namespace ui {

/// The HUD's loot panel. It lists the stacks of a chest or a dropped pile, for the player to take,
/// and shows how long a pile will keep.
class MiniInventoryPanel : public engine::Component, public events::IMiniInventotyHundler {
 public:
  static void Describe(engine::Fields<MiniInventoryPanel>& fields);

  void OnShowMiniInventory(engine::Vector3 place, engine::Ref<player::PlayerInventory> receiver,
                           engine::Ref<core::Inventory> source) override;
  void OnShowMiniInventory(engine::Vector3 place, engine::Ref<player::PlayerInventory> receiver,
                           engine::Ref<objects::InteractivePlayerDirt> pile) override;
  void OnHide() override;
  void UpdateView();

  // These two tell the player when a stack finds no room at all.
  void OnClickCell(engine::Ref<ItemView> entry);
  void OnTakeAll();
  /// Hands the player what fits of the entry's stack, and gives whether anything did.
  bool AddItem(engine::Ref<ItemView> entry);

 private:
  void OnCreate() override;
  void Update() override;

  void Show(engine::Vector3 place, engine::Ref<player::PlayerInventory> receiver,
            engine::Ref<core::Inventory> source);

  engine::Ref<ItemView> itemPrefab;
  engine::Ref<engine::Button> takeAllButton;  ///< A sibling of the entries.
  engine::Ref<engine::Picture> timerFill;
  engine::Ref<engine::Label> timerText;
  engine::Ref<engine::Sound> sound;  ///< Of a stack being taken.

  std::vector<engine::Ref<ItemView>> activeItems;
  engine::Ref<engine::FadeGroup> canvasGroup;
  engine::Ref<player::PlayerInventory> playerInventory;
  engine::Ref<core::Inventory> otherInventory;
  engine::Ref<objects::InteractivePlayerDirt> interactivePlayerDirt;  ///< Empty for other sources.
  engine::Vector3 position;  ///< Where the items lie in the world.
};

}  // namespace ui
