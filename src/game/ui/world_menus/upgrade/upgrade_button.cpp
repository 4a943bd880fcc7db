/*
 * Runs a given action when pressed, and pulses while the current quest wants its object upgraded.
 * Init takes over the click signal of the button and then sets the pulse from
 * IsActiveUpgradeQuest, which reads the current stage from QuestsManager. The answer is worked out
 * once per Init, so a later change of quest shows only after another Init or a call of
 * SetActiveAnimation.
 */
#include "game/ui/world_menus/upgrade/upgrade_button.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/objects/crafting/craft_object.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/objective_stages.h"
#include "game/quests/stages/stage_item_quest.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

ENGINE_REGISTER(UpgradeButton);

void UpgradeButton::Describe(engine::Fields<UpgradeButton>& fields) {
  fields.Optional("animationGO", &UpgradeButton::animationGO);
  fields.Optional("button", &UpgradeButton::button);
}

bool UpgradeButton::IsActiveUpgradeQuest(
    engine::Ref<objects::InteractiveObject> interactiveObject) {
  const engine::Ref<quests::Quest> quest = quests::QuestsManager::CurrentQuest();
  const engine::Ref<quests::StageQuest> stage = quest ? quest->CurrentStage() : nullptr;
  if (!stage || !interactiveObject) return false;
  // An upgrade stage is settled by identity alone: the ids match or they don't, and the item test
  // below is not tried.
  if (const auto upgrade = stage.As<quests::StageUpgardeQuest>())
    return upgrade->GlobalID() == interactiveObject->GlobalID();

  // An item stage counts only for a CraftObject, whose data judges the wanted item against the
  // station's present level.
  const auto items = stage.As<quests::StageItemQuest>();
  const auto station = interactiveObject.As<objects::CraftObject>();
  if (!items || !station) return false;
  const core::FastItem wanted = items->GetCurrentItem();
  if (wanted.ID() == core::kNoItem) return false;
  return station->Data()->IsContainsItemAndNeedUpdate(
      station->LevelIndex(), core::ItemManager::Items()->GetItemByID(wanted.ID()));
}

void UpgradeButton::Init(engine::Ref<objects::InteractiveObject> interactiveObject,
                         std::function<void()> onClick) {
  if (!button) button = GetComponent<engine::Button>();
  // Init may run again on the same button. Without the clearing, one press would run the earlier
  // action as well.
  button->onClick.Clear();
  button->onClick.Add(this, std::move(onClick));
  SetActiveAnimation(IsActiveUpgradeQuest(interactiveObject));
}

void UpgradeButton::SetActiveAnimation(bool value) { SetShown(animationGO, value); }

}  // namespace ui
