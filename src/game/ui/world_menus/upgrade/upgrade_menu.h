#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/items/fast_item.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace ui {

class RecourceView;

/// Shows what an upgrade costs, and offers it if the player can pay. It takes nothing itself.
class UpgradeMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<UpgradeMenu>& fields);

  /// `name` and `description` are finished texts. `upgrade` has to charge the `cost`.
  void Init(engine::Ref<engine::Sprite> sprite, std::string_view name, std::string_view description,
            std::string_view objectID, std::vector<core::FastItem> cost,
            std::function<void()> upgrade);

 private:
  void OnCreate() override;

  /// Gives whether the player holds all of it.
  bool ShowCost();
  void Upgrade();
  void FindResources();
  void Exit();

  engine::Ref<engine::Picture> icon;
  engine::Ref<engine::Label> nameUpgrade;
  engine::Ref<engine::Label> descriptionUpgrade;
  engine::Ref<RecourceView> recourceViewPrefab;
  engine::Ref<engine::Button> exitButton;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Button> findRecourceButton;

  std::vector<engine::Ref<RecourceView>> rows;
  std::vector<core::FastItem> items;
  std::string globalID;
  std::function<void()> onUpgrade;
};

}  // namespace ui
