/*
 * Shows one offer or accepted order and passes clicks and the end of its time to the callbacks
 * given to Init. Init replaces all the data and redraws, so a card can be reused for another
 * order. OnSelected switches between the two looks, while Update checks the clock about once a
 * second and decides in each frame whether the tracking button shows. The card does not remove
 * itself: onFailed leaves that to its owner.
 */
#include "game/ui/menus/orders/random_quests_view.h"

#include "engine/base/fields/fields.h"
#include "engine/scene/time.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/quests/quest_kinds.h"
#include "game/quests/quests_manager.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {
namespace {

using engine::Ref;
using quests::QuestsManager;

constexpr float kTimerSeconds = 1;  ///< Between looks at the clock.

// Walks the views rather than the stacks, so each view is either filled or cleared. With 3 views
// and 2 stacks the third is hidden; with 5 stacks the last two are not shown.
void ShowStacks(const std::vector<core::FastItem>& stacks,
                const std::vector<Ref<RecourceView>>& views) {
  const Ref<core::ItemsData> catalogue = core::ItemManager::Items();
  for (std::size_t index = 0; index < views.size(); ++index) {
    const Ref<RecourceView>& view = views[index];
    if (index >= stacks.size()) {
      view->Clear();
      SetShown(view, false);
      continue;
    }
    const Ref<core::Item> item = catalogue ? catalogue->GetItemByID(stacks[index].ID()) : nullptr;
    SetShown(view, true);
    view->Init(item ? item->Icon() : nullptr, std::to_string(stacks[index].Count()));
  }
}

}  // namespace

ENGINE_REGISTER(RandomQuestsView);

void RandomQuestsView::Describe(engine::Fields<RandomQuestsView>& fields) {
  fields.Required("itemsView", &RandomQuestsView::itemsView);
  fields.Required("rewardsView", &RandomQuestsView::rewardsView);
  fields.Required("iconNPC", &RandomQuestsView::iconNPC);
  fields.Required("timerText", &RandomQuestsView::timerText);
  fields.Required("selectButton", &RandomQuestsView::selectButton);
  fields.Required("trackingButton", &RandomQuestsView::trackingButton);
  fields.Required("deleteButton", &RandomQuestsView::deleteButton);
  fields.Optional("animation", &RandomQuestsView::animation);
  fields.Optional("defoult", &RandomQuestsView::defoult);
  fields.Optional("selected", &RandomQuestsView::selected);
}

void RandomQuestsView::OnCreate() {
  // The picture's initial sprite and colour are kept before UpdateView first overwrites them, so a
  // reused card can return to them when a character has no portrait.
  unknownPortrait = iconNPC->GetSprite();
  unknownTint = iconNPC->GetColor();
  selectButton->onClick.Add(this, &RandomQuestsView::Select);
  deleteButton->onClick.Add(this, &RandomQuestsView::Delete);
  trackingButton->onClick.Add(this, &RandomQuestsView::Tracking);
  SetShown(trackingButton, false);
}

void RandomQuestsView::Init(core::QuestDataJSON data, Action select, Action remove, Action failed,
                            bool isOrder) {
  questData = std::move(data);
  onSelect = std::move(select);
  onDelete = std::move(remove);
  onFailed = std::move(failed);
  // The flag and the callbacks must be set before UpdateView, which reads the flag and may call
  // onFailed before Init returns.
  isSelected = isOrder;
  time = 0;
  UpdateView();
}

void RandomQuestsView::UpdateView() {
  const Ref<core::AllNPCData> characters = core::ItemManager::NPCData();
  const Ref<core::NPCData> npc =
      characters ? characters->GetNPCByKeyName(questData.ConversantName) : nullptr;
  const Ref<engine::Sprite> portrait = npc ? npc->Icon() : nullptr;
  iconNPC->SetSprite(portrait ? portrait : unknownPortrait);
  iconNPC->SetColor(portrait ? engine::kWhite : unknownTint);

  ShowStacks(questData.Items, itemsView);
  ShowStacks(questData.Reward, rewardsView);

  const Ref<quests::Quest> current = QuestsManager::CurrentQuest();
  // Only an offer gives the hint, and only if the current quest is a relation quest with the same
  // character who places this order.
  const bool helpsRelation = !isSelected && current && current.As<quests::RelationNPCQuest>() &&
                             current->QuestData().NpcRelationName == questData.ConversantName;
  SetShown(animation, helpsRelation);
  OnSelected(isSelected);
  // Last, since a card whose time is up leaves the list.
  UpdateTimer();
}

// Keeps the flag and the visible parts in step. The tracking button is left to Update, since it
// also depends on the current quest.
void RandomQuestsView::OnSelected(bool value) {
  isSelected = value;
  SetShown(selectButton, !value);
  SetShown(deleteButton, !value);
  SetShown(selected, value);
  SetShown(defoult, !value);
}

void RandomQuestsView::UpdateTimer() {
  const engine::DateTime end = core::Utility::ConvertToDateTime(questData.EndTime);
  // Clamped at zero: an end 90 seconds ahead gives 90, and one 30 seconds past gives 0 rather than
  // -30.
  const auto remaining =
      static_cast<float>(std::max(0.0, (end - core::TimeTick::Now()).TotalSeconds()));
  timerText->SetText(core::Utility::FloatToTimeFormat(remaining));
  // Comes last because the owner may destroy the card in this call. It is repeated at each look at
  // the clock for as long as the expired card lives.
  if (remaining <= 0 && onFailed) onFailed(this);
}

void RandomQuestsView::Update() {
  time += engine::DeltaTime();
  if (time >= kTimerSeconds) {
    // The excess is dropped: with frames of 0.3 seconds the look comes at 1.2 and counting
    // restarts at 0. The shown time does not drift, as it is worked out from the end time.
    time = 0;
    UpdateTimer();
  }
  const Ref<quests::Quest> current = QuestsManager::CurrentQuest();
  // Hidden for offers, for orders without a subgroup, when there is no current quest and when this
  // order is already the one followed.
  SetShown(trackingButton, isSelected && !questData.Subgroup.empty() && current &&
                               current->QuestData().Subgroup != questData.Subgroup);
}

void RandomQuestsView::Select() {
  // The test matters because calling an empty std::function throws.
  if (onSelect) onSelect(this);
}

void RandomQuestsView::Delete() {
  if (onDelete) onDelete(this);
}

void RandomQuestsView::Tracking() {
  for (const Ref<quests::Quest>& quest : QuestsManager::AllActiveQuests()) {
    // The first active quest with this subgroup becomes current, and Update then hides the button.
    // Without a match the current quest stays.
    if (quest && quest->QuestData().Subgroup == questData.Subgroup) {
      QuestsManager::SetCurrentQuest(quest);
      return;
    }
  }
}

}  // namespace ui
