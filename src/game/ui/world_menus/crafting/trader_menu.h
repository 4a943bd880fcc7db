#pragma once

#include "game/ui/world_menus/crafting/station_menu.h"

namespace ui {

/// A trader's offers. It stays open after an exchange.
class TraderMenu : public StationMenu {
 public:
  static void Describe(engine::Fields<TraderMenu>& fields);

  void UpdateView() override;

 private:
  void OnCreate() override;
  void UpdateButtons() override;
  void RaiseClose() override;
  bool Suggests(const core::Item& item) const override;

  void Buy();

  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Button> addButton;
  engine::Ref<engine::Button> removeButton;
};

}  // namespace ui
