#pragma once

#include <string>
#include <vector>

#include "game/events/quest_handlers.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
}

namespace ui {

class QuestDescription;
class QuestGroup;
class QuestView;
class SubButtonView;

/// The quest log: the running quests in their groups, a tab for all of them and one for each group
/// that has a filter, and the panel of the selected quest. It lists what runs when it opens, and
/// afterwards only drops what has ended.
class QuestsMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<QuestsMenu>& fields);

  /// Both pages open the same first view.
  void Init(events::TypeQuestMenu /*typeQuestMenu*/) {}
  /// Shows the groups of the selected tab: on the tab of all, those with entries and the one
  /// without a name.
  void UpdateView() override;

  /// Selects a tab; `type` is the name of its group, empty for all of them.
  void ClickTypeButton(engine::Ref<SubButtonView> button, const std::string& type);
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

  std::vector<engine::Ref<QuestGroup>> questGroups;
  engine::Ref<SubButtonView> currentTypeButton;
  engine::Ref<QuestView> currentQuestView;
  engine::Ref<QuestView> currentTrackingQuestView;
  std::string currentType;
};

}  // namespace ui
