/*
 * Builds the quest log's tabs and groups once, on creation, and afterwards filters and refreshes
 * them. A click on a tab goes through ClickTypeButton, which stores the group's name and lets
 * UpdateView pick the visible groups by it. A click on an entry goes to OnClickQuest, which fills
 * the description panel and hands it a callback that refreshes the groups. The competition's page
 * takes the place of the quests' page, and isLeaderboard tells which is up, so that Open and Close
 * reach the competition's view as well.
 */
#include "game/ui/menus/quest_log/quests_menu.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quests_manager.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/widgets/button_view.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/menus/quest_log/leaderboard_view.h"
#include "game/ui/menus/quest_log/quest_description.h"
#include "game/ui/menus/quest_log/quest_view.h"

namespace ui {

using engine::Ref;
using quests::QuestsManager;

ENGINE_REGISTER(QuestsMenu);
// The value is not read here; its initialiser ties the show and close events to this menu during
// static initialisation.
const bool kIsAdded =
    MenuCalls<&events::IQuestsUIHandler::ShowQuests, &events::IQuestsUIHandler::CloseQuests,
              QuestsMenu, Controls::Off>::Add();

void QuestsMenu::Describe(engine::Fields<QuestsMenu>& fields) {
  fields.Required("close", &QuestsMenu::close);
  fields.Required("typeButtons", &QuestsMenu::typeButtons);
  fields.Required("questGroupPrefab", &QuestsMenu::questGroupPrefab);
  fields.Required("questDescription", &QuestsMenu::questDescription);
  // The competition is optional: without the tab or the view no click is bound, and without the
  // view ShowLeaderboard does nothing.
  fields.Optional("leaderboardTab", &QuestsMenu::leaderboardTab);
  fields.Optional("questsPage", &QuestsMenu::questsPage);
  fields.Optional("leaderboardView", &QuestsMenu::leaderboardView);
}

void QuestsMenu::Init(events::TypeQuestMenu typeQuestMenu) {
  if (typeQuestMenu == events::TypeQuestMenu::Leaderboard) ShowLeaderboard();
}

void QuestsMenu::Open() {
  // isLeaderboard turns true only after ShowLeaderboard has found a leaderboardView, so the view
  // needs no test here.
  if (isLeaderboard) leaderboardView->Show();
}

void QuestsMenu::Close() {
  if (isLeaderboard) leaderboardView->Hide();
}

void QuestsMenu::OnCreate() {
  close->onClick.Add(this,
                     [] { core::EventBus::RaiseEvent(&events::IQuestsUIHandler::CloseQuests); });
  SetShown(questDescription, false);
  // Hidden without a word to the competition's manager, which has nothing to stop yet.
  SetShown(leaderboardView, false);
  if (leaderboardTab && leaderboardView) {
    leaderboardTab->GetButton()->onClick.Add(this, [this] { ShowLeaderboard(); });
  } else {
    SetShown(leaderboardTab, false);
  }

  std::vector<quests::QuestSetting> shown;
  if (const Ref<quests::QuestsData> data = QuestsManager::GetQuestsData()) {
    for (const quests::QuestSetting& setting : data->QuestSettings()) {
      if (setting.Show()) shown.push_back(setting);
    }
  }

  // The handler keeps its own copies of the button and the name, because the settings in `shown`
  // are gone once OnCreate returns.
  const auto bind = [this](Ref<SubButtonView> button, const std::string& type) {
    button->GetButton()->onClick.Add(this, [this, button, type] { ClickTypeButton(button, type); });
  };
  if (!typeButtons.empty()) bind(typeButtons.front(), "");
  // Button 0 is the tab of all, so button n stands for shown[n - 1]. With 4 buttons and 2 groups,
  // buttons 1 and 2 are bound and button 3 is hidden.
  for (std::size_t index = 1; index < typeButtons.size(); ++index) {
    const bool isUsed = index <= shown.size();
    SetShown(typeButtons[index], isUsed);
    if (!isUsed) continue;
    const quests::QuestSetting& setting = shown[index - 1];
    bind(typeButtons[index], setting.Name());
    if (const auto label = typeButtons[index]->GetNode().GetInChildren<engine::Label>()) {
      label->SetKey(setting.Name(), {}, "Quests");
    }
  }
  // One button is taken by the tab of all, so 4 buttons serve 3 groups and a fourth group sets off
  // the warning. That group is still built below, but can be seen only on the tab of all.
  if (shown.size() >= typeButtons.size()) {
    engine::LogWarning("The quest log has tabs for {} groups of {}", typeButtons.size() - 1,
                       shown.size());
  }

  const std::vector<Ref<quests::Quest>>& active = QuestsManager::AllActiveQuests();
  const auto select = [this](Ref<QuestView> view) { OnClickQuest(view); };
  const auto track = [this](Ref<QuestView> view) { OnTracingQuest(view); };
  for (const quests::QuestSetting& setting : shown) {
    // Grows the list by one copy at a time, so that back() is the group to fill for this setting.
    ResizeCopies(questGroups, questGroupPrefab, questGroups.size() + 1);
    questGroups.back()->Init(setting, active, select, track);
  }
  SetShown(questGroupPrefab, false);

  // Comes last, because the selection runs UpdateView over the finished groups.
  if (!typeButtons.empty()) ClickTypeButton(typeButtons.front(), "");
}

void QuestsMenu::ShowLeaderboard() {
  if (isLeaderboard || !leaderboardView) return;
  isLeaderboard = true;
  // The tab is only unlit, not forgotten: ClickTypeButton compares with it on the way back.
  if (currentTypeButton) currentTypeButton->OnShow(false);
  if (leaderboardTab) leaderboardTab->OnShow(true);
  SetShown(questsPage, false);
  leaderboardView->Show();
}

void QuestsMenu::ClickTypeButton(Ref<SubButtonView> button, const std::string& type) {
  if (isLeaderboard) {
    isLeaderboard = false;
    leaderboardView->Hide();
    if (leaderboardTab) leaderboardTab->OnShow(false);
    SetShown(questsPage, true);
    // Going back to the tab that was selected before ends at the check below, so it has to be lit
    // again here. Its groups are still filtered as they were.
    if (button == currentTypeButton) currentTypeButton->OnShow(true);
  }
  if (button == currentTypeButton) return;
  if (currentTypeButton) currentTypeButton->OnShow(false);
  currentTypeButton = button;
  currentTypeButton->OnShow(true);
  currentType = type;
  UpdateView();
}

void QuestsMenu::UpdateView() {
  for (const Ref<QuestGroup>& group : questGroups) {
    const std::string& name = group->Data().Name();
    // A named group without entries is hidden on the tab of all, yet shown on its own tab.
    const bool isShown =
        currentType.empty() ? name.empty() || group->Count() > 0 : name == currentType;
    SetShown(group, isShown);
  }
}

void QuestsMenu::OnClickQuest(Ref<QuestView> view) {
  if (currentQuestView) currentQuestView->OnShow(false);
  currentQuestView = view;
  view->OnShow(true);
  questDescription->Init(view, [this] { UpdateGroupView(); });
  SetShown(questDescription, true);
  UpdateGroupView();
}

void QuestsMenu::OnTracingQuest(Ref<QuestView> view) {
  // At most one entry is marked as tracked. Tracking the same entry again must not switch it off,
  // hence the comparison.
  if (currentTrackingQuestView && currentTrackingQuestView != view) {
    currentTrackingQuestView->SetCurrentQuest(false);
  }
  currentTrackingQuestView = view;
}

void QuestsMenu::UpdateGroupView() {
  // The groups refresh first, since UpdateView decides by their Count() whether they stay on the
  // tab of all.
  for (const Ref<QuestGroup>& group : questGroups) group->UpdateView();
  UpdateView();
}

}  // namespace ui
