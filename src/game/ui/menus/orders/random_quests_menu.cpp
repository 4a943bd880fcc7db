/*
 * Lists a board's offers and the player's accepted orders as reusable cards, and carries out what
 * the cards and the upgrade button ask for. UpdateView fills the cards in order and hands each one
 * callbacks that lead back to SelectQuest, DeleteQuest and RemoveQuest. Those act on the board or
 * the list at once and start UpdateLater, which redraws after a delay. A card can report that its
 * time is up in the middle of a draw, so isDrawing and runOut postpone its removal until the draw
 * ends.
 */
#include "game/ui/menus/orders/random_quests_menu.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/orders/random_quest_object.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/menus/orders/random_quests_view.h"
#include "game/ui/world_menus/upgrade/upgrade_button.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Ref;

constexpr double kRefreshDelay = 1;  ///< Seconds from a change of the list to its new look.

}  // namespace

ENGINE_REGISTER(RandomQuestsMenu);
const bool kIsAdded = MenuCalls<&events::IRandomQuestsUIHandler::ShowRandomQuests,
                                &events::IRandomQuestsUIHandler::CloseRandomQuests,
                                RandomQuestsMenu, Controls::Off>::Add();

void RandomQuestsMenu::Describe(engine::Fields<RandomQuestsMenu>& fields) {
  fields.Required("questsViewPrefab", &RandomQuestsMenu::questsViewPrefab);
  fields.Required("exit", &RandomQuestsMenu::exit);
  fields.Required("upgrade", &RandomQuestsMenu::upgrade);
  fields.Required("noOrdersText", &RandomQuestsMenu::noOrdersText);
}

void RandomQuestsMenu::OnCreate() {
  exit->onClick.Add(
      this, [] { EventBus::RaiseEvent(&events::IRandomQuestsUIHandler::CloseRandomQuests); });
  SetShown(questsViewPrefab, false);
  // Paired with the Unsubscribe in OnDestroy, so the bus does not go on calling a menu that is
  // gone.
  EventBus::Subscribe(this);
  SetShown(upgrade, false);
  SetShown(noOrdersText, false);
}

void RandomQuestsMenu::OnDestroy() { EventBus::Unsubscribe(this); }

void RandomQuestsMenu::Init(Ref<objects::RandomQuestObject> board,
                            Ref<player::PlayerController> player) {
  randomQuestObject = board;
  playerController = player;
  upgrade->Init(board, engine::Guarded(this, [this] { ShowUpgrade(); }));
  UpdateView();
}

// The list

Ref<RandomQuestsView> RandomQuestsMenu::CardAt(std::size_t index) {
  // Callers count up from 0, so index is at most one past the end and a new card lands at its own
  // index. The first copy of a pattern named "Card" is called "Card1".
  if (index < questsViews.size()) return questsViews[index];
  engine::Node& pattern = questsViewPrefab->GetNode();
  const Ref<RandomQuestsView> card = engine::Instantiate(questsViewPrefab, pattern.Parent());
  card->GetNode().SetName(pattern.Name() + std::to_string(index + 1));
  // The pattern was hidden in OnCreate, so its copy has to be switched on.
  card->GetNode().SetActive(true);
  questsViews.push_back(card);
  return card;
}

void RandomQuestsMenu::UpdateView() {
  // The bus subscription starts in OnCreate, so a change of quests can ask for a redraw before
  // Init has set the board.
  if (!randomQuestObject) return;
  const auto select = [this](Ref<RandomQuestsView> view) { SelectQuest(view); };
  const auto remove = [this](Ref<RandomQuestsView> view) { DeleteQuest(view); };
  const auto failed = [this](Ref<RandomQuestsView> view) { RemoveQuest(view); };

  // Init on a card checks its timer and may call RemoveQuest at once. Erasing the card there would
  // shift questsViews under count, so it is only noted while this flag is set.
  isDrawing = true;
  std::size_t count = 0;
  // A copy: a card may decline an offer while the list is drawn.
  const std::vector<core::QuestDataJSON> offers = randomQuestObject->QuestDatas();
  for (const core::QuestDataJSON& offer : offers) {
    CardAt(count++)->Init(offer, select, remove, failed, false);
  }
  for (const Ref<quests::Quest>& quest : quests::QuestsManager::AllActiveQuests()) {
    if (!quest || quest->QuestData().QuestGroup != core::QuestGroup::OrderNPC) continue;
    CardAt(count++)->Init(quest->QuestData(), select, remove, failed, true);
  }
  // Destroys surplus cards from the back: with 5 cards, 2 offers and 1 order, count is 3 and the
  // cards at 4 and 3 go.
  for (; questsViews.size() > count; questsViews.pop_back()) {
    questsViews.back()->GetNode().Destroy();
  }
  isDrawing = false;

  // The flag must be cleared first, or RemoveQuest would append to runOut while this loop walks
  // it.
  for (const Ref<RandomQuestsView>& card : runOut) RemoveQuest(card);
  runOut.clear();

  // Read after the expired cards have left, so a list that lost its last card shows the text for
  // no orders.
  const bool isEmpty = questsViews.empty();
  SetShown(upgrade, !randomQuestObject->IsMaxLevel() && !isEmpty);
  SetShown(noOrdersText, isEmpty);
}

void RandomQuestsMenu::SelectQuest(Ref<RandomQuestsView> view) {
  randomQuestObject->StartQuest(view->QuestData());
  // Hides the card's accept and decline buttons at once, without waiting for the redraw.
  view->OnSelected(true);
  // Until then it holds the offer, which names no quest to follow.
  StartRoutine(UpdateLater());
}

void RandomQuestsMenu::DeleteQuest(Ref<RandomQuestsView> view) {
  randomQuestObject->Delete(view->QuestData());
  // view is a copy of the reference, so it still names the card after the list has dropped it.
  std::erase(questsViews, view);
  view->GetNode().Destroy();
  StartRoutine(UpdateLater());
}

void RandomQuestsMenu::RemoveQuest(Ref<RandomQuestsView> view) {
  if (!view) return;
  if (isDrawing) {
    runOut.push_back(view);
    return;
  }
  std::erase(questsViews, view);
  view->GetNode().Destroy();
  StartRoutine(UpdateLater());
}

void RandomQuestsMenu::UpdateQuests() { StartRoutine(UpdateLater()); }

engine::Routine RandomQuestsMenu::UpdateLater() {
  // Changes close together each start their own wait. Every redraw reads the state of its own
  // moment, so the last one shows them all.
  co_await engine::Seconds(kRefreshDelay);
  UpdateView();
}

// The upgrade

void RandomQuestsMenu::ShowUpgrade() {
  const std::vector<core::FastItem> cost = randomQuestObject->GetUpgrade().GetResurces();
  EventBus::RaiseEvent(&events::IUpgradeHandler::ShowUpgrade, randomQuestObject->Icon(),
                       engine::Translate("Builds", randomQuestObject->BuildName()),
                       engine::Translate("UI", "More orders available"),
                       randomQuestObject->GlobalID(), cost,
                       engine::Guarded(this, [this] { Upgrade(); }));
}

void RandomQuestsMenu::Upgrade() {
  // The price is asked of the board again here, so it has to be paid before Upgrade changes the
  // level. The report below then carries the new level index.
  playerController->Inventory()->Pay(randomQuestObject->GetUpgrade().GetResurces());
  randomQuestObject->Upgrade();
  UpdateView();
  upgrade->SetActiveAnimation(false);
  EventBus::RaiseEvent(&core::IMetricaHandler::ReportEvent,
                       fmt::format("UPGRADE ORDER {}", randomQuestObject->LevelIndex()));
}

}  // namespace ui
