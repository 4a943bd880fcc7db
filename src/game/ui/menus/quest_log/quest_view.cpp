/*
 * Sorts running quests into the log's groups and entries. QuestGroup::Init splits its group's
 * quests by subgroup and gives each subgroup to one QuestView, which stands for the first quest in
 * its list. An entry reports selection and tracking through the two callbacks it was given, and
 * the entry of the current quest does both during its own Init. UpdateView later removes entries
 * whose first quest has stopped running, but adds none.
 */
#include "game/ui/menus/quest_log/quest_view.h"

#include <algorithm>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/label.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

using engine::Ref;
using quests::Quest;
using quests::QuestsManager;

ENGINE_REGISTER(QuestView);
ENGINE_REGISTER(QuestGroup);

void QuestView::Describe(engine::Fields<QuestView>& fields) {
  fields.Base<SubButtonView>();
  fields.Required("mainRect", &QuestView::mainRect);
  fields.Required("selectedRect", &QuestView::selectedRect);
  fields.Required("trackingGo", &QuestView::trackingGo);
  fields.Required("trackSprite", &QuestView::trackSprite);
  fields.Required("trackSelectedSprite", &QuestView::trackSelectedSprite);
  fields.Required("defoultSprite", &QuestView::defoultSprite);
  fields.Required("defoultSelectedSprite", &QuestView::defoultSelectedSprite);
  fields.Required("selectedQuest", &QuestView::selectedQuest);
  fields.Required("defoultQuest", &QuestView::defoultQuest);
  fields.Required("nameQuest", &QuestView::nameQuest);
  fields.Optional("dot", &QuestView::dot);
}

// The list must not be empty, as its first quest is used unchecked. QuestGroup keeps to this by
// creating a subgroup together with its first quest.
void QuestView::Init(std::vector<Ref<Quest>> list, Callback onClick, Callback onTracking) {
  quests = std::move(list);
  click = std::move(onClick);
  tracking = std::move(onTracking);
  GetButton()->onClick.Add(this, &QuestView::OnClick);
  nameQuest->SetText(quests.front()->GetNameDisplay());
  SetShown(dot, !quests.front()->IsCheck());
  // Comes last because OnClick and SetCurrentQuest use the callbacks stored above, and because
  // OnClick hides the dot that was just set.
  if (QuestsManager::CurrentQuest() == quests.front()) {
    OnClick();
    SetCurrentQuest(true);
  }
}

// Null before Init has given the entry its list; callers have to check.
Ref<Quest> QuestView::CurrentQuest() const { return quests.empty() ? nullptr : quests.front(); }

bool QuestView::IsTracked() const { return trackingGo->IsActiveSelf(); }

void QuestView::OnClick() {
  // Its quest may have gone since the list was drawn, as a dropped errand goes.
  const Ref<Quest> quest = CurrentQuest();
  if (!quest) return;
  if (click) click(this);
  // Recorded on the quest itself, so an entry built for it later starts without the dot.
  quest->SetCheck();
  SetShown(dot, false);
}

void QuestView::Show() {
  SubButtonView::Show();
  nameQuest->SetColor(selectedQuest);
}

void QuestView::Hide() {
  SubButtonView::Hide();
  nameQuest->SetColor(defoultQuest);
}

void QuestView::SetCurrentQuest(bool value) {
  trackingGo->SetActive(value);
  // Selection and tracking are independent, so both pictures are changed, whichever of them is
  // showing: two sprites for each, four in all.
  mainRect->SetSprite(value ? trackSprite : defoultSprite);
  selectedRect->SetSprite(value ? trackSelectedSprite : defoultSelectedSprite);
  // Switching the look off is silent; the callback runs for the newly tracked entry alone.
  if (value && tracking) tracking(this);
}

void QuestGroup::Describe(engine::Fields<QuestGroup>& fields) {
  fields.Required("iconGroup", &QuestGroup::iconGroup);
  fields.Required("nameGroup", &QuestGroup::nameGroup);
  fields.Required("questViewPrefab", &QuestGroup::questViewPrefab);
}

void QuestGroup::Init(const quests::QuestSetting& setting, const std::vector<Ref<Quest>>& quests,
                      const QuestView::Callback& select, const QuestView::Callback& track) {
  // Kept for UpdateView, which compares each entry's quest with this group.
  data = setting;
  iconGroup->SetSprite(setting.Icon());
  nameGroup->SetKey(setting.Name(), {}, "Quests");

  // One list for each subgroup, in the order in which they first come.
  std::vector<std::vector<Ref<Quest>>> subgroups;
  // Runs parallel to `subgroups`: both grow together, so a position found here is valid there.
  // Quests 1, 2 and 3 of subgroups A, B and A give the names A, B and the lists {1, 3}, {2}.
  std::vector<std::string> names;
  for (const Ref<Quest>& quest : quests) {
    if (!quest || quest->QuestData().QuestGroup != setting.Group()) continue;
    const std::string& subgroup = quest->QuestData().Subgroup;
    const auto found = std::ranges::find(names, subgroup);
    if (found == names.end()) {
      names.push_back(subgroup);
      subgroups.push_back({quest});
    } else {
      subgroups[found - names.begin()].push_back(quest);
    }
  }

  // All entries exist before the first is filled, since filling one may select it and lead back
  // into UpdateView.
  ResizeCopies(questViews, questViewPrefab, subgroups.size());
  for (std::size_t index = 0; index < subgroups.size(); ++index) {
    questViews[index]->Init(std::move(subgroups[index]), select, track);
  }
}

void QuestGroup::UpdateView() {
  const std::vector<Ref<Quest>>& active = QuestsManager::AllActiveQuests();
  // Goes backwards so that erasing an entry does not shift those still to be visited: three
  // entries are visited as 2, 1, 0. The test precedes the decrement's use, so an empty list ends
  // at once despite the unsigned index.
  for (std::size_t index = questViews.size(); index-- > 0;) {
    const Ref<Quest> quest = questViews[index]->CurrentQuest();
    // An entry that has no quest yet is still being drawn: the followed quest's entry, drawn
    // before it, opens its description, which brings the group here.
    if (!quest) continue;
    // The entry's first quest decides alone; when it has ended, the entry goes even if others of
    // its subgroup still run.
    const bool runs = quest && quest->QuestData().QuestGroup == data.Group() &&
                      std::ranges::find(active, quest) != active.end();
    if (runs) continue;
    // The node is destroyed while the reference to it is still held, and the reference is erased
    // after that.
    questViews[index]->GetNode().Destroy();
    questViews.erase(questViews.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

}  // namespace ui
