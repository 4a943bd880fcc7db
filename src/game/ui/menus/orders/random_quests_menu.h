#pragma once

#include <vector>

#include "game/events/quest_handlers.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
}

namespace ui {

class RandomQuestsView;
class UpgradeButton;

/// The order board's screen: its offers first, then every order that the player has accepted and
/// not yet handed in, from whichever board. Offers are accepted or declined here; orders are handed
/// in to the characters who placed them.
class RandomQuestsMenu : public AbstractMenuUI, public events::IRandomQuestUpdateHandler {
 public:
  static void Describe(engine::Fields<RandomQuestsMenu>& fields);

  void Init(engine::Ref<objects::RandomQuestObject> board,
            engine::Ref<player::PlayerController> player);
  /// Lists the cards again, reusing those there are.
  void UpdateView() override;

  void SelectQuest(engine::Ref<RandomQuestsView> view);
  void DeleteQuest(engine::Ref<RandomQuestsView> view);
  /// Drops a card whose time has run out.
  void RemoveQuest(engine::Ref<RandomQuestsView> view);
  /// Pays for the board's next level and raises it.
  void Upgrade();
  /// The orders have changed: the list follows a second later.
  void UpdateQuests() override;

  const std::vector<engine::Ref<RandomQuestsView>>& Views() const { return questsViews; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void ShowUpgrade();
  engine::Ref<RandomQuestsView> CardAt(std::size_t index);
  engine::Routine UpdateLater();

  engine::Ref<RandomQuestsView> questsViewPrefab;
  engine::Ref<engine::Button> exit;
  engine::Ref<UpgradeButton> upgrade;
  engine::Ref<engine::Node> noOrdersText;

  engine::Ref<objects::RandomQuestObject> randomQuestObject;
  engine::Ref<player::PlayerController> playerController;
  std::vector<engine::Ref<RandomQuestsView>> questsViews;
  /// Cards that ran out while the list was drawn, to leave once it is.
  std::vector<engine::Ref<RandomQuestsView>> runOut;
  bool isDrawing = false;
};

}  // namespace ui
