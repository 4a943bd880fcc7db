/*
 * Draws the HUD's quest box and button hints from the quest manager's two events. OnUpdateQuest
 * carries one quest and its stage: the box turns them into a title and rows, and the button into
 * its nudge. OnUpdateQuests carries a list, from which the button decides on its dot. Both
 * components subscribe in OnCreate and unsubscribe in OnDestroy, so that the static events hold no
 * listener that is gone.
 */
#include "game/ui/screens/hud/quests/quests_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/relation_npc_stage_quest.h"
#include "game/quests/stages/stage_quest.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

using engine::Ref;
using quests::QuestsManager;

ENGINE_REGISTER(StageView);
ENGINE_REGISTER(QuestsView);
ENGINE_REGISTER(QuestButton);

void StageView::Describe(engine::Fields<StageView>& fields) {
  fields.Required("icon", &StageView::icon);
  fields.Required("view", &StageView::view);
  fields.Required("text", &StageView::text);
  fields.Required("textAll", &StageView::textAll);
  fields.Required("progress", &StageView::progress);
  fields.Required("barFill", &StageView::barFill);
  fields.Required("fill", &StageView::fill);
}

// An empty `progressText` is what selects the layout without a count. `progressValue` plays no
// part in that choice, so a count at 0 still shows its bar.
void StageView::Init(Ref<engine::Sprite> sprite, const std::string& lineText,
                     const std::string& progressText, float progressValue, bool isDone,
                     engine::Color done, engine::Color inProgress) {
  icon->SetSprite(sprite);
  // Hides the icon's parent, so that whatever frames the icon goes with it.
  SetShown(icon->GetNode().Parent(), static_cast<bool>(sprite));
  text->SetText(lineText);
  textAll->SetText(lineText);
  progress->SetText(progressText);
  const engine::Color color = isDone ? done : inProgress;
  text->SetColor(color);
  progress->SetColor(color);

  const bool hasProgress = !progressText.empty();
  SetShown(barFill, hasProgress);
  fill->SetFillAmount(progressValue);
  SetShown(text, hasProgress);
  SetShown(view, hasProgress);
  SetShown(textAll, !hasProgress);
}

void QuestsView::Describe(engine::Fields<QuestsView>& fields) {
  fields.Required("questCanvasGroup", &QuestsView::questCanvasGroup);
  fields.Required("nameQuest", &QuestsView::nameQuest);
  fields.Required("stageTemplate", &QuestsView::stageTemplate);
  fields.Required("doneStageQuest", &QuestsView::doneStageQuest);
  fields.Required("defoultStageQuest", &QuestsView::defoultStageQuest);
}

void QuestsView::OnCreate() {
  questCanvasGroup->SetAlpha(0);
  SetShown(stageTemplate, false);
  // Subscribed before the report is asked for, or this box could miss it and stay transparent
  // until the next update.
  QuestsManager::OnUpdateQuest.Add(this, &QuestsView::UpdateQuest);
  QuestsManager::UpdateQuests();
}

void QuestsView::OnDestroy() { QuestsManager::OnUpdateQuest.Remove(this); }

// A null quest hides the box through its alpha alone; title and rows stay as they were until a
// quest arrives.
void QuestsView::UpdateQuest(Ref<quests::Quest> quest, Ref<quests::StageQuest> stage) {
  if (!quest) {
    questCanvasGroup->SetAlpha(0);
    return;
  }
  questCanvasGroup->SetAlpha(1);
  nameQuest->SetText(quest->GetNameDisplay());
  if (!stage) return;  // The rows keep what they showed.

  const std::vector<quests::ProgressStage> lines = stage->ToStringList();
  ResizeCopies(stages, stageTemplate, lines.size());
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const quests::ProgressStage& line = lines[index];
    stages[index]->Init(line.Sprite(), line.Text(), line.Progress(), line.ProgressValue(),
                        line.IsDone(), doneStageQuest, defoultStageQuest);
    // The template was hidden in OnCreate, so a row is shown explicitly, once its line is filled
    // in.
    SetShown(stages[index], true);
  }
}

void QuestButton::Describe(engine::Fields<QuestButton>& fields) {
  fields.Required("dot", &QuestButton::dot);
  fields.Required("animGo", &QuestButton::animGo);
}

void QuestButton::OnCreate() {
  SetShown(dot, false);
  SetShown(animGo, false);
  QuestsManager::OnUpdateQuest.Add(this, &QuestButton::UpdateQuest);
  QuestsManager::OnUpdateQuests.Add(this, &QuestButton::UpdateQuests);
}

void QuestButton::OnDestroy() {
  QuestsManager::OnUpdateQuest.Remove(this);
  QuestsManager::OnUpdateQuests.Remove(this);
}

// The nudge needs a quest, a stage of the relation kind and no usable action for it; a stage of
// another kind turns it off.
void QuestButton::UpdateQuest(Ref<quests::Quest> quest, Ref<quests::StageQuest> stage) {
  const auto relation = stage.As<quests::RelationNPCStageQuest>();
  const bool isStuck = quest && relation && !relation->CanUseAnyAction();
  // Reports may repeat the same state, so the node is touched only on a change.
  if (animGo->IsActiveSelf() != isStuck) animGo->SetActive(isStuck);
}

// One quest that isn't hidden and not yet checked is enough for the dot; null entries are skipped.
void QuestButton::UpdateQuests(const std::vector<Ref<quests::Quest>>& quests) {
  const bool isUnseen = std::ranges::any_of(quests, [](const Ref<quests::Quest>& quest) {
    return quest && quest->QuestData().QuestGroup != core::QuestGroup::Hidden && !quest->IsCheck();
  });
  SetShown(dot, isUnseen);
}

}  // namespace ui
