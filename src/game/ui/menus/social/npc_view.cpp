/*
 * Fills the cards of the friendship screens: NPCView for a character and NPCQuestView for one of
 * that character's quests. Init stores the data and draws it, and may be called again to reuse a
 * card for something else, so each drawing has to overwrite what the last one left. Clicks do not
 * change the cards themselves; they raise events that switch screens, or go to the quests' manager
 * and then leave for the world.
 */
#include "game/ui/menus/social/npc_view.h"

#include <algorithm>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/events/menu_handlers.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest_utility.h"
#include "game/quests/quests_manager.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/menus/social/relation_hints.h"

namespace ui {

using core::EventBus;
using engine::Ref;

namespace {

constexpr float kDimmed = 0.6f;  ///< A quest marker not reached yet, and a quest that is done.

/// Leaves both screens of the friendships, for the world.
void LeaveSocialScreens() {
  EventBus::RaiseEvent(&events::INPCSocialUIHandler::CloseNPCSocial);
  EventBus::RaiseEvent(&events::ISocialUIHandler::CloseSocial);
}

}  // namespace

ENGINE_REGISTER(NPCView);
ENGINE_REGISTER(NPCQuestView);

void NPCView::RelationProgress::Describe(engine::Fields<RelationProgress>& fields) {
  fields.Required("Image", &RelationProgress::Image);
  fields.Required("Quest", &RelationProgress::Quest);
}

void NPCView::Describe(engine::Fields<NPCView>& fields) {
  fields.Required("nameText", &NPCView::nameText);
  fields.Required("descriptionText", &NPCView::descriptionText);
  fields.Required("elementText", &NPCView::elementText);
  fields.Required("relationText", &NPCView::relationText);
  fields.Required("icon", &NPCView::icon);
  fields.Required("gift", &NPCView::gift);
  fields.Required("talk", &NPCView::talk);
  fields.Required("animationSelect", &NPCView::animationSelect);
  // A card may come without a bar. There are then 0 segments, Fills returns an empty list and no
  // quest finds a marker.
  fields.Optional("relationProgress", &NPCView::relationProgress);
}

std::vector<float> NPCView::Fills(int relation, int maxRelation, int segments) {
  std::vector<float> fills;
  if (segments <= 0) return fills;
  // Divides as floats so that the segments share the scale evenly even when it does not divide: a
  // scale of 10 over 4 segments gives steps of 2.5.
  const float step = static_cast<float>(maxRelation) / static_cast<float>(segments);
  auto rest = static_cast<float>(relation);
  for (int index = 0; index < segments; ++index) {
    if (step > 0) {
      // Each segment takes its share from what the earlier ones left. Relation 25 on a scale of 40
      // with 4 segments has a step of 10 and gives 1, 1, 0.5, 0.
      fills.push_back(std::clamp(rest / step, 0.0f, 1.0f));
    } else {
      fills.push_back(rest > 0 ? 1.0f : 0.0f);  // A scale of nothing is full at once.
    }
    // Kept at 0 or above, so the segments after the partly filled one stay empty.
    rest = std::max(rest - step, 0.0f);
  }
  return fills;
}

int NPCView::QuestSegment(int minRelation, int segments) {
  if (segments <= 0) return -1;
  const int index = minRelation / segments - 1;
  return index >= 0 && index < segments ? index : -1;
}

void NPCView::OnCreate() {
  // May find none; a card without a button only displays, and the code below tests for it.
  button = GetNode().Get<engine::Button>();
  if (button) button->onClick.Add(this, &NPCView::OnClick);
}

void NPCView::OnClick() const {
  if (!npc) return;
  // The card may have been given another character since it was made.
  EventBus::RaiseEvent(&events::ISocialUIHandler::CloseSocial);
  EventBus::RaiseEvent(&events::INPCSocialUIHandler::ShowNPCSocial, npc);
}

void NPCView::Init(Ref<core::NPCData> data, bool isCanClick) {
  npc = data;
  // Set before UpdateView, which reads it to decide about the selection hint.
  if (button) button->SetInteractable(isCanClick);
  UpdateView();
}

void NPCView::UpdateView() {
  if (!npc) return;
  icon->SetSprite(npc->Icon());
  nameText->SetText(npc->ConversantName());
  descriptionText->SetText(npc->ConversantDesc());
  elementText->SetText(npc->Element());

  // The catalogue may be missing. The level's name is then left blank, and the bar is worked out
  // on a scale of 0.
  const Ref<core::AllNPCData> catalogue = core::ItemManager::NPCData();
  const int relation = npc->RelationValue();
  relationText->SetText(
      catalogue ? engine::Translate("NPC", catalogue->GetNameProgressRelation(relation)) : "");

  const int segments = static_cast<int>(relationProgress.size());
  const std::vector<float> fills =
      Fills(relation, catalogue ? catalogue->GetMaxProgressRelation() : 0, segments);
  for (int index = 0; index < segments; ++index) {
    // Markers are cleared first, since the card may still show those of the character before; the
    // next loop brings back the ones that apply.
    relationProgress[index].Quest->SetAlpha(0);
    relationProgress[index].Image->SetFillAmount(fills[index]);
  }
  for (const Ref<core::QuestCondition>& each : npc->Quests()) {
    // Only quests of this kind carry a minimum relation, so other conditions get no marker.
    const auto quest = each.As<quests::QuestData>();
    if (!quest) continue;
    const int index = QuestSegment(quest->MinRelation(), segments);
    if (index < 0) continue;
    // Reaching the minimum exactly counts: for a quest at 20 the marker is dimmed at relation 19
    // and full at 20. If two quests fall on one segment, the later one in the list decides.
    relationProgress[index].Quest->SetAlpha(relation < quest->MinRelation() ? kDimmed : 1.0f);
  }

  SetShown(gift, npc->CanGift());
  SetShown(talk, npc->CanTalk());
  // The hint invites a click, so a card that cannot be clicked leaves it untouched.
  if (button && button->IsInteractable()) SetShown(animationSelect, CharacterToBefriend() == npc);
}

void NPCQuestView::Describe(engine::Fields<NPCQuestView>& fields) {
  fields.Required("icon", &NPCQuestView::icon);
  fields.Required("decription", &NPCQuestView::decription);
  fields.Required("helpAnimation", &NPCQuestView::helpAnimation);
  fields.Required("help", &NPCQuestView::help);
  fields.Required("track", &NPCQuestView::track);
}

void NPCQuestView::OnCreate() {
  help->onClick.Add(this, &NPCQuestView::OnClickHelp);
  track->onClick.Add(this, &NPCQuestView::OnClickTrack);
}

void NPCQuestView::Init(Ref<core::NPCData> character, Ref<quests::QuestData> newQuest) {
  data = character;
  quest = newQuest;
  // Fetched or added at the first Init and kept for the later ones.
  if (!canvasGroup) canvasGroup = GetNode().GetOrAdd<engine::FadeGroup>();
  icon->SetSprite(quest->Icon());
  decription->SetText(quest->Description());

  // A quest that is done stays visible but dimmed, takes no input and offers neither button.
  const bool done = quest->IsSuccess();
  canvasGroup->SetInteractable(!done);
  canvasGroup->SetAlpha(done ? kDimmed : 1.0f);
  // Help is offered only below the minimum: with a minimum of 20 it shows at relation 19 and is
  // gone at 20. It does not depend on the quest being active, so it can stand beside the track
  // button.
  SetShown(help, !done && data->RelationValue() < quest->MinRelation());
  SetShown(track, !done && quest->IsActive());
  // The cast brings both sides to the same type, so that the two references can be compared.
  SetShown(helpAnimation, QuestToUnlock() == quest.As<core::QuestCondition>());
}

void NPCQuestView::OnClickHelp() {
  // The new quest asks for this quest's own minimum relation with the same character, so finishing
  // it meets what this one waits for.
  quests::QuestsManager::AddRelationNPCNewQuest("Relation", "RelationDesc", data,
                                                quest->MinRelation(), "");
  LeaveSocialScreens();
}

void NPCQuestView::OnClickTrack() {
  quests::QuestUtility::SetTracking(quest->NameQuest());
  // Follows SetTracking, so that the tracker is refreshed with the new choice.
  quests::QuestsManager::UpdateTracker();
  LeaveSocialScreens();
}

}  // namespace ui
