#include "game/ui/world_menus/building/foundation_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/items/item_manager.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/building/foundation_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/quests/quests_manager.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

using engine::Ref;
using engine::Vector3;

ENGINE_REGISTER(FoundationMenu);
const bool kIsAdded = MenuCalls<&events::IFoundationUIHandler::ShowFoundation,
                                &events::IFoundationUIHandler::CloseFoundation, FoundationMenu,
                                Controls::OffWithQuests>::Add();

void FoundationMenu::Describe(engine::Fields<FoundationMenu>& fields) {
  fields.Base<BuildingMenu>();
  fields.Required("close", &FoundationMenu::closeButton);
  fields.Required("recourceViews", &FoundationMenu::recourceViews);
  fields.Required("build", &FoundationMenu::build);
  fields.Required("findRecurces", &FoundationMenu::findRecurces);
}

void FoundationMenu::OnCreate() {
  BuildingMenu::OnCreate();
  build->onClick.Add(this, &FoundationMenu::Build);
  findRecurces->onClick.Add(this, &FoundationMenu::FindRecurces);
}

void FoundationMenu::Init(Ref<player::PlayerController> player, Ref<objects::FoundationObject> site,
                          Vector3 cameraOffset, Vector3 playerOffset) {
  buildFoundation = site;
  for (const Ref<RecourceView>& row : recourceViews) row->Clear();
  Show(player, *site, cameraOffset, playerOffset);
  UpdateView();
}

void FoundationMenu::UpdateView() {
  cost = buildFoundation->Data()->BuildResurces().GetResurces()->GetFastItems();
  canBuild = true;
  SetShown(recourceViews, false);
  for (std::size_t index = 0; index < cost.size(); ++index) {
    const core::FastItem& needed = cost[index];
    const int held = playerController->Inventory()->GetCount(needed.ID(), true);
    if (held < needed.Count()) canBuild = false;

    const Ref<RecourceView> row = recourceViews.at(index);
    SetShown(row, true);
    row->InitCost(core::ItemManager::Items()->GetItemByID(needed.ID())->Icon(), held,
                  needed.Count());
  }
  SetShown(build, canBuild);
  SetShown(findRecurces, !canBuild);
}

void FoundationMenu::Build() {
  // Used up here, so that two fingers in one frame cannot pay twice.
  if (!std::exchange(canBuild, false)) return;
  buildFoundation->OnCanBuild(playerController);
  playerController->Inventory()->Pay(cost);
  Exit();
}

void FoundationMenu::FindRecurces() {
  if (canBuild) return;
  quests::QuestsManager::AddNewFoundationQuest("Build", "FindResourcesToBuild",
                                               buildFoundation->GlobalID(), "");
  Exit();
}

void FoundationMenu::RaiseClose() {
  core::EventBus::RaiseEvent(&events::IFoundationUIHandler::CloseFoundation);
}

}  // namespace ui
