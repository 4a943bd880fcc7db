#pragma once

#include <vector>

#include "game/core/items/fast_item.h"
#include "game/ui/world_menus/building/building_menu.h"

namespace objects {
class FoundationObject;
}

namespace ui {

class RecourceView;

/// Shows what a construction site needs, and hands it over once the player has all of it.
class FoundationMenu : public BuildingMenu {
 public:
  static void Describe(engine::Fields<FoundationMenu>& fields);

  void Init(engine::Ref<player::PlayerController> player,
            engine::Ref<objects::FoundationObject> site, engine::Vector3 cameraOffset,
            engine::Vector3 playerOffset);
  void UpdateView() override;

 private:
  void OnCreate() override;
  void RaiseClose() override;

  void Build();
  void FindRecurces();

  std::vector<engine::Ref<RecourceView>> recourceViews;  ///< As many as the longest cost has items.
  engine::Ref<engine::Button> build;
  engine::Ref<engine::Button> findRecurces;

  engine::Ref<objects::FoundationObject> buildFoundation;
  std::vector<core::FastItem> cost;
  bool canBuild = false;
};

}  // namespace ui
