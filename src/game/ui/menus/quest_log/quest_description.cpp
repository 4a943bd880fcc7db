/*
 * Fills the panel for one quest log entry and carries out its two buttons. Init stores the entry
 * and its quest and draws everything through UpdateView; after that Update redraws just the timer.
 * Stage rows and reward views are kept between quests and grown or trimmed to fit. OnTracking
 * moves the tracking mark in the dialogue system's quest log and then informs the quest code and
 * the entry, while Delete drops the quest and leaves the refresh and the hiding to a short
 * routine.
 */
#include "game/ui/menus/quest_log/quest_description.h"

#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/label.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/quests/quest.h"
#include "game/quests/quest_utility.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/stage_quest.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/menus/quest_log/quest_view.h"

namespace ui {

using engine::Ref;
using quests::QuestsManager;

namespace {

constexpr float kTimerSeconds = 1;
constexpr double kDeleteSeconds = 0.5;

/// "RRGGBB", upper case, without alpha.
std::string Hex(engine::Color color) {
  // Clamped first, so that a channel always fits two digits. Halves round up: 0.5 gives 127.5,
  // then 128, written as 80.
  const auto channel = [](float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace

ENGINE_REGISTER(QuestDescription);

void QuestDescription::Describe(engine::Fields<QuestDescription>& fields) {
  fields.Required("nameQuest", &QuestDescription::nameQuest);
  fields.Required("stagePrefab", &QuestDescription::stagePrefab);
  fields.Required("descriptionText", &QuestDescription::descriptionText);
  fields.Required("rewardView", &QuestDescription::rewardView);
  fields.Required("rewardViewPrefab", &QuestDescription::rewardViewPrefab);
  fields.Required("energySprite", &QuestDescription::energySprite);
  fields.Required("timerText", &QuestDescription::timerText);
  fields.Required("tracking", &QuestDescription::tracking);
  // The field's name is a C++ keyword, so the member has to be called something else.
  fields.Required("delete", &QuestDescription::deleteButton);
  fields.Required("doneStageQuest", &QuestDescription::doneStageQuest);
  fields.Required("defoultStageQuest", &QuestDescription::defoultStageQuest);
}

void QuestDescription::OnCreate() {
  stagePrefab->SetActive(false);
  SetShown(rewardViewPrefab, false);
  tracking->onClick.Add(this, &QuestDescription::OnTracking);
  deleteButton->onClick.Add(this, &QuestDescription::Delete);
}

// The entry must have a living quest, as it is used here without a check; QuestView::OnClick makes
// sure of one before it calls back.
void QuestDescription::Init(Ref<QuestView> view, std::function<void()> refresh) {
  updateGroupView = std::move(refresh);
  questView = view;
  quest = view->CurrentQuest();
  // The button is offered only while the quest is not tracked yet.
  SetShown(tracking, !engine::GetQuestLog().Field(quest->Name(), "Track").AsBool());
  UpdateView(quest);
}

// Draws `shown` without storing it: the timer and the buttons go on with the quest that Init was
// given.
void QuestDescription::UpdateView(Ref<quests::Quest> shown) {
  nameQuest->SetText(shown->GetNameDisplay());
  descriptionText->SetText(shown->GetDescription());
  UpdateStages(*shown);
  UpdateReward(shown);
  UpdateTimer(*shown);
  SetShown(deleteButton, shown->QuestData().QuestGroup == core::QuestGroup::Global);
}

void QuestDescription::UpdateStages(const quests::Quest& shown) {
  std::vector<quests::ProgressStage> lines;
  // Without a current stage the list stays empty, and the rows of the previous quest are all
  // removed below.
  if (const Ref<quests::StageQuest> stage = shown.CurrentStage()) lines = stage->ToStringList();
  // A stage that has nothing to count says what the quest is about, which stands above already.
  std::erase_if(lines, [&shown](const quests::ProgressStage& line) {
    return line.Progress().empty() && line.Text() == shown.GetDescription();
  });

  while (stages.size() < lines.size()) {
    const Ref<engine::Node> row = stagePrefab->Instantiate(stagePrefab->Parent());
    row->SetName(stagePrefab->Name() + std::to_string(stages.size() + 1));
    row->SetActive(true);
    // The label is kept, not the row. Later code reaches the row as the label's parent, so the
    // label must be a direct child of it in the prefab.
    stages.push_back(row->GetInChildren<engine::Label>());
  }
  // The row is destroyed before its label is popped, since the label is the way to it.
  for (; stages.size() > lines.size(); stages.pop_back())
    stages.back()->GetNode().Parent()->Destroy();

  for (std::size_t index = 0; index < lines.size(); ++index) {
    const quests::ProgressStage& line = lines[index];
    const engine::Color color = line.IsDone() ? doneStageQuest : defoultStageQuest;
    // The colour goes into the text as markup, so one row can serve done and open lines in turn.
    stages[index]->SetText(
        fmt::format("<color=#{}>{} {}</color>", Hex(color), line.Text(), line.Progress()));
    stages[index]->GetNode().Parent()->SetActive(true);
  }
}

void QuestDescription::UpdateReward(Ref<quests::Quest> shown) {
  const auto reward = QuestsManager::GetQuestReward(shown);
  std::size_t used = 0;
  // Hands out views in order and makes one when they run out. The size never shrinks here, so
  // views from the previous quest are reused: with three left over, one item and energy fill two,
  // and the resize after the loop drops the third.
  const auto next = [&](Ref<engine::Sprite> sprite, int count) {
    ResizeCopies(recourceViews, rewardViewPrefab, std::max(recourceViews.size(), used + 1));
    recourceViews[used++]->Init(sprite, fmt::format("x{}", count));
  };
  if (reward) {
    for (const core::FastItem& stack : reward->Reward) {
      const Ref<core::Item> item = core::ItemManager::Items()->GetItemByID(stack.ID());
      // An ID that finds no item still gets its view, with the count but no icon.
      next(item ? item->Icon() : nullptr, stack.Count());
    }
    if (reward->Energy > 0) next(energySprite, reward->Energy);
  }
  ResizeCopies(recourceViews, rewardViewPrefab, used);
  SetShown(rewardView, used > 0);
}

void QuestDescription::UpdateTimer(const quests::Quest& shown) {
  const std::string& endTime = shown.QuestData().EndTime;
  // The clock beside the text shows only for a quest that has a deadline.
  timerText->GetNode().Parent()->SetActive(!endTime.empty());
  if (endTime.empty()) {
    timerText->SetText("");
    return;
  }
  // A deadline already passed shows as zero: 90 seconds late gives -90, which is clamped. Nothing
  // here ends the quest.
  const double remaining =
      (core::Utility::ConvertToDateTime(endTime) - core::TimeTick::Now()).TotalSeconds();
  timerText->SetText(
      core::Utility::FloatToTimeFormat(static_cast<float>(std::max(remaining, 0.0))));
}

void QuestDescription::Update() {
  time += engine::DeltaTime();
  if (time < kTimerSeconds) return;
  time = 0;
  // The quest may be gone while the panel is still open, for instance between Delete and the
  // hiding.
  if (quest) UpdateTimer(*quest);
}

void QuestDescription::OnTracking() {
  // The list may have been rebuilt under the open description, taking its entry, or some of the
  // entry's quests, away.
  if (!questView) return;
  // Gone quests are left out, so front() below is the first one still living.
  std::vector<Ref<quests::Quest>> entry;
  for (const Ref<quests::Quest>& each : questView->Quests()) {
    if (each) entry.push_back(each);
  }
  if (entry.empty()) return;
  engine::QuestLog& log = engine::GetQuestLog();
  // Clears the mark from other running quests before setting it, so that the entry's quests alone
  // carry it among them.
  for (const std::string& name :
       log.Names(engine::QuestState::Active | engine::QuestState::ReturnToNPC)) {
    if (log.IsTrackingEnabled(name)) log.SetField(name, "Track", false);
  }
  for (const Ref<quests::Quest>& each : entry) log.SetField(each->Name(), "Track", true);
  quests::QuestUtility::SetTracking(entry);

  // The quest box follows at once; the rebuild at the end of the frame sets the markers.
  QuestsManager::SetCurrentQuest(entry.front());
  QuestsManager::UpdateTracker();
  // Gives the entry its tracked look, and through its callback tells the menu.
  questView->SetCurrentQuest(true);
  // Matches what Init would decide now that the field is set.
  SetShown(tracking, false);
}

void QuestDescription::Delete() {
  // A second tap may come after the quest has gone.
  if (!quest) return;
  // Hidden at once, because the panel itself stays up until IEDelete has finished waiting.
  SetShown(deleteButton, false);
  QuestsManager::Delete(quest->Name());
  StartRoutine(IEDelete());
}

engine::Routine QuestDescription::IEDelete() {
  co_await engine::Seconds(kDeleteSeconds);
  // Calling an empty std::function would throw, so a panel without a refresh skips it. The groups
  // are refreshed first and the panel is hidden last.
  if (updateGroupView) updateGroupView();
  GetNode().SetActive(false);
}

}  // namespace ui
