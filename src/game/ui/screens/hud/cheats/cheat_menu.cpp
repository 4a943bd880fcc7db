#include "game/ui/screens/hud/cheats/cheat_menu.h"

#include <string>
#include <type_traits>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/objects/interactive_object.h"
#include "game/objects/orders/random_quest_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"
#include "game/puzzles/puzzle_object.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/stage_item_quest.h"
#include "game/session/save_manager.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/button_view.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"
#include "game/world/zones/zone.h"

namespace ui {

using core::EventBus;
using core::ICheatUIHandler;
using engine::Ref;

namespace {

engine::Node& NodeOf(engine::Node& node) { return node; }
engine::Node& NodeOf(engine::Component& component) { return component.GetNode(); }

/// A copy of `original` beside it, named after it and `suffix`, and shown.
template <class T>
Ref<T> CopyBeside(Ref<T> original, std::string_view suffix) {
  engine::Node& pattern = NodeOf(*original);
  Ref<T> copy;
  if constexpr (std::is_same_v<T, engine::Node>) {
    copy = pattern.Instantiate(pattern.Parent());
  } else {
    copy = engine::Instantiate(original, pattern.Parent());
  }
  NodeOf(*copy).SetName(pattern.Name() + std::string(suffix));
  NodeOf(*copy).SetActive(true);
  return copy;
}

/// A slider's value as a count: what the slider shows, without its fraction.
int Truncated(float value) { return static_cast<int>(value); }

}  // namespace

ENGINE_REGISTER(CheatMenu);
const bool kIsAdded = MenuCalls<&ICheatUIHandler::ShowCheatMenu, &ICheatUIHandler::CloseCheatMenu,
                                CheatMenu, Controls::Off>::Add();

void ActivePanel::Describe(engine::Fields<ActivePanel>& fields) {
  fields.Required("panel", &ActivePanel::panel);
  fields.Required("button", &ActivePanel::button);
}

void CheatMenu::Describe(engine::Fields<CheatMenu>& fields) {
  fields.Required("activePanels", &CheatMenu::activePanels);
  fields.Required("close", &CheatMenu::close);
  fields.Required("itemButtonPrefab", &CheatMenu::itemButtonPrefab);
  fields.Required("complitedQuestButton", &CheatMenu::complitedQuestButton);
  fields.Required("addItemQuestButton", &CheatMenu::addItemQuestButton);
  fields.Required("resetRandomQuestButton", &CheatMenu::resetRandomQuestButton);
  fields.Required("resetPuzzles", &CheatMenu::resetPuzzles);
  fields.Required("resetInventory", &CheatMenu::resetInventory);
  fields.Required("deleteSave", &CheatMenu::deleteSave);
  fields.Required("sliderItemCount", &CheatMenu::sliderItemCount);
  fields.Required("textSliderItemCount", &CheatMenu::textSliderItemCount);
  fields.Required("sliderGround", &CheatMenu::sliderGround);
  fields.Required("sliderWater", &CheatMenu::sliderWater);
  fields.Required("sliderAir", &CheatMenu::sliderAir);
  fields.Optional("zoneText", &CheatMenu::zoneText);
  fields.Required("locationButton", &CheatMenu::locationButton);
  fields.Required("npcRowPrefab", &CheatMenu::npcRowPrefab);
}

void CheatMenu::SetActivePanel(const ActivePanel& activePanel) {
  for (const ActivePanel& each : activePanels) {
    SetShown(each.panel, false);
    if (each.button) each.button->Hide();
  }
  SetShown(activePanel.panel, true);
  if (activePanel.button) activePanel.button->Show();
}

Ref<world::Zone> CheatMenu::PlayerZone() {
  for (const Ref<world::Zone>& zone : engine::FindComponents<world::Zone>()) {
    if (zone->PlayerInZone()) return zone;
  }
  return nullptr;
}

void CheatMenu::OnCreate() {
  close->onClick.Add(this, [] { EventBus::RaiseEvent(&ICheatUIHandler::CloseCheatMenu); });

  for (std::size_t index = 0; index < activePanels.size(); ++index) {
    activePanels[index].button->GetButton()->onClick.Add(
        this, [this, index] { SetActivePanel(activePanels[index]); });
  }
  if (!activePanels.empty()) SetActivePanel(activePanels.front());

  const auto showCount = [this](float value) {
    textSliderItemCount->SetText(std::to_string(Truncated(value)));
  };
  showCount(sliderItemCount->GetValue());
  sliderItemCount->onValueChanged.Add(this, showCount);

  addItemQuestButton->onClick.Add(this, &CheatMenu::AddQuestItems);
  resetPuzzles->onClick.Add(this, &CheatMenu::ResetPuzzles);
  resetRandomQuestButton->onClick.Add(this, &CheatMenu::ResetOrders);
  resetInventory->onClick.Add(this, &CheatMenu::ResetInventory);
  ConnectPollution();
  deleteSave->onClick.Add(this, [] { session::SaveManager::Delete(); });
  AddLocationButtons();

  StartRoutine(FillLists());
}

void CheatMenu::ConnectPollution() {
  const Ref<world::Zone> zone = PlayerZone();
  if (zoneText) {
    zoneText->SetText(zone ? zone->Name() : engine::Translate("UI", "CheatNoZone"));
  }
  if (!zone) return;

  // The sliders take the zone's values before they listen, so that opening the menu writes nothing.
  sliderGround->SetValue(zone->GroundPollutionProgress());
  sliderWater->SetValue(zone->WaterPollutionProgress());
  sliderAir->SetValue(zone->AirPollutionProgress());
  sliderGround->onValueChanged.Add(
      this, [](float value) { SetPollution(&world::Zone::UpdateGroundPollution, value); });
  sliderWater->onValueChanged.Add(
      this, [](float value) { SetPollution(&world::Zone::UpdateWaterPollution, value); });
  sliderAir->onValueChanged.Add(
      this, [](float value) { SetPollution(&world::Zone::UpdateAirPollution, value); });
}

void CheatMenu::AddLocationButtons() {
  SetShown(locationButton, false);
  for (const Ref<world::LocationData>& location : world::LocationManager::AllLocation()) {
    const Ref<engine::Button> button = CopyBeside(locationButton, location->SceneDisplayName());
    if (const auto label = button->GetNode().GetInChildren<engine::Label>()) {
      label->SetText(engine::Translate("Locations", location->SceneDisplayName()));
    }
    button->onClick.Add(this, [location] { world::LocationManager::LoadSceneDebug(location); });
  }
}

engine::Routine CheatMenu::FillLists() {
  AddItemButtons();
  co_await engine::NextFrame();
  complitedQuestButton->onClick.Add(this, &CheatMenu::CompleteQuest);
  AddCharacterRows();
}

void CheatMenu::AddItemButtons() {
  for (const Ref<core::Item>& item : core::ItemManager::Items()->GetItems()) {
    const Ref<engine::Button> button = CopyBeside(itemButtonPrefab, item->NamKey());
    button->GetComponent<RecourceView>()->Init(item->Icon(), "");
    button->onClick.Add(this, [this, id = item->ID()] { AddItem(id); });
  }
  SetShown(itemButtonPrefab, false);
}

void CheatMenu::AddCharacterRows() {
  const core::AllNPCData& people = *core::ItemManager::NPCData();
  for (const Ref<core::NPCData>& npc : people.NPC()) {
    const Ref<engine::Node> row = CopyBeside(npcRowPrefab, npc->ConversantKeyName());
    const Ref<engine::Slider> slider = row->GetInChildren<engine::Slider>();
    // The range first, so that the slider shows the relation within the whole scale.
    slider->SetRange(0, static_cast<float>(people.GetMaxProgressRelation()));
    slider->SetValue(static_cast<float>(npc->RelationValue()));
    if (const auto label = row->GetInChildren<engine::Label>()) {
      label->SetText(npc->ConversantName());
    }
    // Only the variable and the quests' look: the relation quests keep their state.
    slider->onValueChanged.Add(this, [npc](float value) {
      npc->SetRelation(Truncated(value));
      quests::QuestsManager::UpdateQuests();
    });
  }
  SetShown(npcRowPrefab, false);
}

void CheatMenu::AddItem(int itemID) const {
  const Ref<core::Item> item = core::ItemManager::Items()->GetItemByID(itemID);
  if (!item) return;
  player::PlayerManager::Inventory()->AddItem(
      item->GetFastItem(Truncated(sliderItemCount->GetValue())));
}

void CheatMenu::AddQuestItems() {
  const Ref<quests::Quest> quest = quests::QuestsManager::CurrentQuest();
  if (!quest) return;
  const auto stage = quest->CurrentStage().As<quests::StageItemQuest>();
  if (!stage) return;
  for (const core::FastItem& stack : stage->Items()) {
    player::PlayerManager::Inventory()->AddItem(stack);
  }
}

void CheatMenu::CompleteQuest() {
  if (const Ref<quests::Quest> quest = quests::QuestsManager::CurrentQuest()) quest->MoveToFinish();
}

// A reset may register or drop objects, so each walks a copy of the registry.

void CheatMenu::ResetPuzzles() {
  for (const Ref<objects::InteractiveObject>& object :
       objects::InteractiveObject::List(objects::InteractiveObject::All())) {
    if (const auto puzzle = object.As<puzzles::PuzzleObject>(); puzzle) puzzle->ResetPuzzle();
  }
}

void CheatMenu::ResetOrders() {
  for (const Ref<objects::InteractiveObject>& object :
       objects::InteractiveObject::List(objects::InteractiveObject::All())) {
    if (const auto board = object.As<objects::RandomQuestObject>()) board->ResetQuests();
  }
}

void CheatMenu::ResetInventory() { player::PlayerManager::Inventory()->ClearMainInvemntory(); }

void CheatMenu::SetPollution(void (world::Zone::*update)(float), float value) {
  if (const Ref<world::Zone> zone = PlayerZone()) (*zone.*update)(value);
}

}  // namespace ui
