#pragma once

#include <string>
#include <vector>

#include "game/events/quest_handlers.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
}

namespace ui {

class LeaderboardView;
class QuestDescription;
class QuestGroup;
class QuestView;
class SubButtonView;

/// The quest log: the running quests in their groups, a tab for all of them and one for each group
/// that has a filter, and the panel of the selected quest. It lists what runs when it opens, and
/// afterwards only drops what has ended. A last tab turns to the competition's page.
class QuestsMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<QuestsMenu>& fields);

  /// Opens on the quests' tab of all, or on the competition's page.
  void Init(events::TypeQuestMenu typeQuestMenu);
  void Open() override;
  void Close() override;
  /// Shows the groups of the selected tab: on the tab of all, those with entries and the one
  /// without a name.
  void UpdateView() override;

  /// Selects a tab; `type` is the name of its group, empty for all of them.
  void ClickTypeButton(engine::Ref<SubButtonView> button, const std::string& type);
  /// Turns to the competition's page.
  void ShowLeaderboard();
  bool IsLeaderboardShown() const { return isLeaderboard; }
  void OnClickQuest(engine::Ref<QuestView> view);
  void OnTracingQuest(engine::Ref<QuestView> view);
  /// Drops the entries of quests that have ended.
  void UpdateGroupView();

  const std::vector<engine::Ref<QuestGroup>>& Groups() const { return questGroups; }

 private:
  void OnCreate() override;

  engine::Ref<engine::Button> close;
  std::vector<engine::Ref<SubButtonView>> typeButtons;  ///< All quests first, then one a group.
  engine::Ref<QuestGroup> questGroupPrefab;
  engine::Ref<QuestDescription> questDescription;
  engine::Ref<SubButtonView> leaderboardTab;
  engine::Ref<engine::Node> questsPage;  ///< Hidden while the competition's page is shown.
  engine::Ref<LeaderboardView> leaderboardView;

  std::vector<engine::Ref<QuestGroup>> questGroups;
  engine::Ref<SubButtonView> currentTypeButton;
  engine::Ref<QuestView> currentQuestView;
  engine::Ref<QuestView> currentTrackingQuestView;
  std::string currentType;
  bool isLeaderboard = false;
};

}  // namespace ui
