#pragma once

#include <vector>

#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace world {
class Zone;
}

namespace ui {

class ButtonView;

/// One tab of the cheat menu: the page it shows, and its button, which looks chosen while the
/// page is shown.
struct ActivePanel {
  static void Describe(engine::Fields<ActivePanel>& fields);

  engine::Ref<engine::Node> panel;
  engine::Ref<ButtonView> button;
};

/// The developers' menu on the HUD. It hands out items, finishes the current quest, resets the
/// puzzles, the order boards and the bag, sets the pollution of the zone the player stands in,
/// sends the player to any location, sets the relations, and deletes the save. It builds itself
/// when it is created, so each opening reads the game afresh.
class CheatMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<CheatMenu>& fields);

  /// Hides every tab's page, then shows that of `activePanel`.
  void SetActivePanel(const ActivePanel& activePanel);

  /// The zone of the scene that the player stands in, if any: the first that says so.
  static engine::Ref<world::Zone> PlayerZone();

 private:
  void OnCreate() override;

  void ConnectPollution();
  void AddLocationButtons();
  engine::Routine FillLists();
  void AddItemButtons();
  void AddCharacterRows();

  // What the buttons and sliders do.
  void AddItem(int itemID) const;
  static void AddQuestItems();
  static void CompleteQuest();
  static void ResetPuzzles();
  static void ResetOrders();
  static void ResetInventory();
  static void SetPollution(void (world::Zone::*update)(float), float value);

  std::vector<ActivePanel> activePanels;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> itemButtonPrefab;  ///< Carries a `RecourceView`.
  engine::Ref<engine::Button> complitedQuestButton;
  engine::Ref<engine::Button> addItemQuestButton;
  engine::Ref<engine::Button> resetRandomQuestButton;
  engine::Ref<engine::Button> resetPuzzles;
  engine::Ref<engine::Button> resetInventory;
  engine::Ref<engine::Button> deleteSave;
  engine::Ref<engine::Slider> sliderItemCount;  ///< How many of an item its button adds.
  engine::Ref<engine::Label> textSliderItemCount;
  // The pollution of the player's zone, as a fraction of its maximum.
  engine::Ref<engine::Slider> sliderGround;
  engine::Ref<engine::Slider> sliderWater;
  engine::Ref<engine::Slider> sliderAir;
  engine::Ref<engine::Label> zoneText;         ///< The zone's name, or that there is none.
  engine::Ref<engine::Button> locationButton;  ///< Has a label for the location's name.
  engine::Ref<engine::Node> npcRowPrefab;      ///< Has a label and a slider.
};

}  // namespace ui
