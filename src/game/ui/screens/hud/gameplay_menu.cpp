/*
 * Joins the HUD's buttons and groups to the rest of the game. Clicks are passed on to events of
 * InputManager, so this class opens no menu itself. Open, Close and HideAll work on three fade
 * groups: Close hides two of them, HideAll the third, and Open brings back all three. Loading
 * progress arrives through the event bus, quest changes through QuestsManager.
 */
#include "game/ui/screens/hud/gameplay_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/events/quest_handlers.h"
#include "game/player/input/input_manager.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/stage_item_quest.h"
#include "game/ui/screens/hud/quests/quests_view.h"
#include "game/ui/screens/hud/status/zone_view.h"
#include "game/ui/screens/messages/message_view.h"
#include "game/ui/screens/start/download_progress.h"

namespace ui {

using engine::Ref;
using events::TypeQuestMenu;
using player::InputManager;

ENGINE_REGISTER(GameplayMenu);

void GameplayMenu::Describe(engine::Fields<GameplayMenu>& fields) {
  fields.Required("canvasGroup", &GameplayMenu::canvasGroup);
  fields.Required("control", &GameplayMenu::control);
  fields.Required("targets", &GameplayMenu::targets);
  fields.Required("messageView", &GameplayMenu::messageView);
  fields.Required("socialButton", &GameplayMenu::socialButton);
  fields.Required("inventoryButton", &GameplayMenu::inventoryButton);
  fields.Required("questAnimation", &GameplayMenu::questAnimation);
  fields.Required("questButton", &GameplayMenu::questButton);
  fields.Required("leaderboardButton", &GameplayMenu::leaderboardButton);
  fields.Required("food1Button", &GameplayMenu::food1Button);
  fields.Required("food2Button", &GameplayMenu::food2Button);
  fields.Required("buildButton", &GameplayMenu::buildButton);
  fields.Required("gardenButton", &GameplayMenu::gardenButton);
  fields.Required("phoneButton", &GameplayMenu::phoneButton);
  fields.Required("questsView", &GameplayMenu::questsView);
  fields.Required("questBox", &GameplayMenu::questBox);
  fields.Required("zoneView", &GameplayMenu::zoneView);
  fields.Required("loadBundleView", &GameplayMenu::loadBundleView);
  fields.Required("progressText", &GameplayMenu::progressText);
  fields.Required("progressFill", &GameplayMenu::progressFill);
}

void GameplayMenu::OnCreate() {
  BindButtons();
  // The loading box starts out hidden, by the same call that ends a load.
  CloseBundleLoad();
  core::EventBus::Subscribe(this);
}

void GameplayMenu::Start() {
  // Nothing here calls UpdateQuest at the start, so questAnimation keeps the state it has in the
  // scene until the first quest update.
  quests::QuestsManager::OnUpdateQuest.Add(this, &GameplayMenu::UpdateQuest);
}

void GameplayMenu::BindButtons() {
  // Ties a button to one member of InputManager, with the arguments to call it with. For example,
  // a click on questButton ends up as OnClickQuest(TypeQuestMenu::Quest).
  const auto forward = [this](Ref<engine::Button> button, auto event, auto... arguments) {
    // The member pointer and the arguments are captured by value, as forward's parameters are gone
    // by the time of a click. The instance is looked up at each click and not when binding, so
    // InputManager has to exist only by then.
    button->onClick.Add(this, [=] { (*InputManager::Instance().*event)(arguments...); });
  };
  forward(socialButton, &InputManager::OnClickSocial);
  forward(inventoryButton, &InputManager::OnClickInventory);
  forward(food1Button, &InputManager::OnClickUseFood1);
  forward(food2Button, &InputManager::OnClickUseFood2);
  forward(buildButton, &InputManager::OnClickBuild);
  forward(gardenButton, &InputManager::OnClickGarden);
  forward(phoneButton, &InputManager::OnClickPhone);
  // These two buttons share one event and differ only in the argument.
  forward(questButton, &InputManager::OnClickQuest, TypeQuestMenu::Quest);
  forward(leaderboardButton, &InputManager::OnClickQuest, TypeQuestMenu::Leaderboard);
}

void GameplayMenu::Open() {
  control->SetShown(true);
  targets->SetAlpha(1);
  canvasGroup->SetShown(true);
}

// Leaves canvasGroup alone, so what lies outside the two groups stays in view under the other
// menu.
void GameplayMenu::Close() {
  control->SetShown(false);
  targets->SetAlpha(0);
}

// Does not touch control or targets. Only Open shows canvasGroup again.
void GameplayMenu::HideAll() { canvasGroup->SetShown(false); }

void GameplayMenu::SetActiveQuestView(bool value) { questBox->SetShown(value); }

void GameplayMenu::SetActiveZoneView(bool value) { zoneView->SetActive(value); }

void GameplayMenu::ProgressLoad(float value, std::int64_t allSize) {
  ShowDownloadProgress(*loadBundleView, *progressText, *progressFill, value, allSize);
}

void GameplayMenu::CloseBundleLoad() { loadBundleView->SetActive(false); }

// Decides afresh on each update: the hint is on only if there is a quest, its stage is a
// StageItemQuest and that stage asks for it. Any other update, such as one without a quest,
// switches it off.
void GameplayMenu::UpdateQuest(Ref<quests::Quest> quest, Ref<quests::StageQuest> stageQuest) {
  const auto itemStage = stageQuest.As<quests::StageItemQuest>();
  questAnimation->SetActive(quest && itemStage && itemStage->IsNeedIncressNPCRelation());
}

}  // namespace ui
