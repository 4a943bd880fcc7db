/*
 * Keeps a list of quest objects in step with the quest log and moves them forward in routines
 * spread over frames. A change of the log leads through UpdateTracker and Refresh to Rebuild,
 * which drops, makes, orders and chooses quests, saves, and then starts a stepping pass. Passes,
 * announcements and rebuilds share one slot, updateCoroutine, where a pending rebuild has
 * precedence and other requests wait in afterwards. Separately, Update runs a one-second tick that
 * expires quests by deadline. Expiry, deletion and hand-in only change the log; the objects follow
 * at the next rebuild.
 */
#include "game/quests/quests_manager.h"

#include <algorithm>
#include <set>

#include "engine/base/error.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/time.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/data.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/events/message_handlers.h"
#include "game/events/player_handlers.h"
#include "game/events/quest_handlers.h"
#include "game/online/offer/discord_offer_propuct.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/quests/cutscenes/cutscene_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest.h"
#include "game/quests/quest_utility.h"
#include "game/quests/stages/stage_quest.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"

namespace quests {

namespace {

using engine::QuestState;

// A mask of two states, used both to list names from the log and to test a single quest's state.
constexpr QuestState kRunning = QuestState::Active | QuestState::ReturnToNPC;
constexpr double kPassPause = 1.0;     ///< Seconds between stepping passes, and before the first.
constexpr float kTickSeconds = 1.0f;   ///< Of the deadline tick.
constexpr int kPenaltyPerLevel = 3;    ///< Relation that an expired order costs, per its level,
constexpr int kPenaltyOfAnyOrder = 3;  ///< and on top.

engine::QuestLog& Log() { return engine::GetQuestLog(); }

// Finds the authored asset by the ID in the quest's own record. It is null when there is no quest
// data, so callers test it before use.
engine::Ref<QuestData> Authored(const Quest& quest) {
  const engine::Ref<QuestsData> authored = QuestsManager::GetQuestsData();
  return authored ? authored->GetQuestDataByID(quest.QuestData().ID) : nullptr;
}

bool Lists(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

ENGINE_REGISTER(QuestsManager);

void QuestsManager::Describe(engine::Fields<QuestsManager>& fields) {
  fields.Optional("questsData", &QuestsManager::questsData);
}

QuestsManager::QuestsManager() = default;
QuestsManager::~QuestsManager() = default;

// What the game reads

engine::Ref<QuestsData> QuestsManager::GetQuestsData() {
  const engine::Ref<QuestsManager> manager = Registered();
  return manager ? manager->questsData : engine::Ref<QuestsData>{};
}

void QuestsManager::SetQuestsData(engine::Ref<QuestsData> data) {
  if (const engine::Ref<QuestsManager> manager = Registered()) manager->questsData = data;
}

const std::vector<engine::Ref<Quest>>& QuestsManager::AllActiveQuests() {
  // The function returns a reference, so the empty answer needs storage that outlives the call.
  static const std::vector<engine::Ref<Quest>> none;
  const engine::Ref<QuestsManager> manager = Registered();
  return manager ? manager->allActiveQuests : none;
}

engine::Ref<Quest> QuestsManager::CurrentQuest() {
  const engine::Ref<QuestsManager> manager = Registered();
  return manager ? manager->currentQuest : engine::Ref<Quest>{};
}

// Requests

void QuestsManager::UpdateQuests() {
  const engine::Ref<QuestsManager> manager = Registered();
  if (!manager) return;
  // With an empty list a pass has no quest to step, so the log is read again in case it holds
  // some.
  if (manager->allActiveQuests.empty()) UpdateTracker();
  manager->StartUpdate(Afterwards::Pass);
}

void QuestsManager::UpdateTracker() {
  const engine::Ref<QuestsManager> manager = Registered();
  if (!manager || !world::LevelManager::IsLoad()) return;
  // Restarting the wait folds several calls in one frame into a single refresh.
  manager->refreshCoroutine.Stop();
  manager->refreshCoroutine = manager->StartRoutine(manager->Refresh());
}

void QuestsManager::UpdateCurrentQuest() {
  if (const engine::Ref<QuestsManager> manager = Registered()) {
    manager->StartUpdate(Afterwards::Announcement);
  }
}

// Both parts are needed: the slot may be running a pass, and the flag alone would block every
// later request if the rebuild's routine had ended without clearing it.
bool QuestsManager::IsRebuildPending() const { return isRebuilding && updateCoroutine.IsRunning(); }

void QuestsManager::StartUpdate(Afterwards kind) {
  // A rebuild mirrors a change of the log and saves it, so nothing may take its place.
  if (IsRebuildPending()) {
    // One request is remembered and the latest wins: a Pass followed by an Announcement leaves the
    // Announcement.
    afterwards = kind;
    return;
  }
  isRebuilding = false;
  updateCoroutine.Stop();
  updateCoroutine = StartRoutine(kind == Afterwards::Pass ? StepQuests() : Announce());
}

// Tracking and hand-in

void QuestsManager::SetCurrentQuest(engine::Ref<Quest> quest) {
  const engine::Ref<QuestsManager> manager = Registered();
  // Choosing the quest that is already current starts no new pass.
  if (!manager || !quest || manager->currentQuest == quest) return;
  manager->currentQuest = quest;
  QuestUtility::SetTracking(quest->Name());
  UpdateQuests();
}

void QuestsManager::SetTracingQuestInAllActivedQuest(std::string_view questName) {
  for (const engine::Ref<Quest>& quest : AllActiveQuests()) {
    if (!quest || quest->Name() != questName) continue;
    QuestUtility::SetTracking(quest->Name());
    return;
  }
}

void QuestsManager::Delete(std::string_view questName) {
  // The state changes while the entry still exists, so it must come before the deletion. The quest
  // object stays in allActiveQuests until a rebuild finds its name missing.
  Log().SetState(questName, QuestState::Abandoned);
  Log().Delete(questName);
  core::EventBus::RaiseEvent(&events::IRandomQuestUpdateHandler::UpdateQuests);
}

void QuestsManager::FinishQuest(engine::Ref<Quest> quest) {
  if (!quest) return;
  // Only the log is changed here; Leave ends the object itself once the rebuild sees that the name
  // is no longer running.
  Log().SetState(quest->Name(), QuestState::Success);
  if (!quest->QuestData().LastQuest.empty()) {
    SetTracingQuestInAllActivedQuest(quest->QuestData().LastQuest);
  }
  core::EventBus::RaiseEvent(&events::IRandomQuestUpdateHandler::UpdateQuests);
}

std::shared_ptr<const core::QuestDataJSON> QuestsManager::GetQuestReward(engine::Ref<Quest> quest) {
  if (!quest) return nullptr;
  auto data = std::make_shared<const core::QuestDataJSON>(quest->QuestData());
  const engine::Ref<QuestsData> authored = GetQuestsData();
  std::set<float> seen;  // An authored chain may close on itself.
  while (!data->HasReward()) {
    // An ID met twice ends the search. In a chain A, B, A without rewards, the second A fails to
    // insert and the result is null.
    if (!authored || !seen.insert(data->ID).second) return nullptr;
    const engine::Ref<QuestData> own = authored->GetQuestDataByID(data->ID);
    if (!own || !own->NextQuestInSubgroup()) return nullptr;
    // The successor's record is copied into a new shared object, so the caller's result does not
    // depend on the quest it asked about.
    data = std::make_shared<const core::QuestDataJSON>(own->NextQuestInSubgroup()->GetData());
  }
  return data;
}

// Hooks

void QuestsManager::AwakeSingletone() {
  Log().onTrackerUpdate.Add(this, [] { UpdateTracker(); });
  // The player's inventory asks for a pass itself at every change of a slot, from whichever
  // inventories the loaded save has made, so there is nothing to listen to here.
}

void QuestsManager::Start() { StartRoutine(BeginQuests()); }

void QuestsManager::Update() {
  // Time spent loading does not count toward the tick, and no quest expires while a level is
  // loading.
  if (world::LevelManager::IsLoad()) UpdateDeadlines(engine::DeltaTime());
}

void QuestsManager::OnSceneLoaded() {
  // The tutorial overlay belongs to the scene, so the new one needs it again.
  if (currentQuest && currentQuest->IsTracking()) currentQuest->UpdateTutorial();
}

// Routines

engine::Routine QuestsManager::BeginQuests() {
  // While this is false, Rebuild shows no new-quest messages, so quests restored from a save are
  // not announced as new.
  isInit = false;
  co_await engine::Until(&world::LevelManager::IsLoad);
  co_await engine::Seconds(kPassPause);
  UpdateTracker();
}

engine::Routine QuestsManager::Refresh() {
  // Waiting for the end of the frame lets the names include every change made to the log earlier
  // in it.
  co_await engine::EndOfFrame();
  pendingNames.clear();
  for (std::string& name : Log().Names(kRunning)) {
    if (!name.empty()) pendingNames.push_back(std::move(name));
  }
  // A pending rebuild reads the names when it runs; starting it again could put it off for good.
  if (IsRebuildPending()) co_return;
  // A pass or announcement in progress is dropped here; the rebuild starts a new pass itself when
  // there is a current quest.
  updateCoroutine.Stop();
  isRebuilding = true;
  updateCoroutine = StartRoutine(IEUpdateQuest());
}

engine::Routine QuestsManager::IEUpdateQuest() {
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  // The copy keeps the list fixed while Rebuild raises events, whatever happens to pendingNames
  // meanwhile.
  const std::vector<std::string> names = pendingNames;
  Rebuild(names);
}

engine::Routine QuestsManager::StepQuests() {
  for (bool isLoaded = false; !isLoaded;) {
    // The check comes before the wait, so at least one frame passes even when the level is already
    // loaded.
    isLoaded = world::LevelManager::IsLoad();
    co_await engine::NextFrame();
  }
  if (const engine::Ref<Quest> quest = currentQuest) {
    quest->UpdateStage();
    co_await engine::NextFrame();
  }
  RaiseCurrentQuest();
  // The loop waits between quests, so it walks a copy that changes to the active list cannot
  // disturb. currentQuest is read afresh at each step, so the quest that is current by then is
  // skipped.
  const std::vector<engine::Ref<Quest>> others = allActiveQuests;
  for (const engine::Ref<Quest>& quest : others) {
    if (!quest || quest == currentQuest) continue;
    quest->UpdateStage();
    co_await engine::NextFrame();
  }
  co_await engine::Seconds(kPassPause);
  UpdateSelectedInteractiveObject();
}

engine::Routine QuestsManager::Announce() {
  co_await engine::Until(&world::LevelManager::IsLoad);
  co_await engine::Seconds(kPassPause);
  RaiseCurrentQuest();
}

void QuestsManager::RaiseCurrentQuest() {
  // Listeners get a quest and its stage together, or two nulls; a current quest without a stage
  // counts as none.
  const engine::Ref<StageQuest> stage = currentQuest ? currentQuest->CurrentStage() : nullptr;
  if (stage) {
    OnUpdateQuest(currentQuest, stage);
  } else {
    OnUpdateQuest(nullptr, nullptr);
  }
}

// The rebuild

std::unique_ptr<Quest> QuestsManager::MakeQuest(const std::string& questName) {
  std::unique_ptr<Quest> quest;
  // One unreadable record costs only its own quest; the rebuild goes on with the other names.
  try {
    quest = QuestFactory::GetQuest(questName);
  } catch (const engine::Error& error) {
    engine::LogWarning("The quest \"{}\" has an unreadable record: {}", questName, error.what());
  }
  if (!quest) engine::LogWarning("The quest \"{}\" makes no quest, so it is left out", questName);
  return quest;
}

std::string QuestsManager::Leave(engine::Ref<Quest> quest, bool isReplaced) {
  std::string next;
  const engine::Ref<QuestData> authored = Authored(*quest);
  // Only the current quest hands on a successor. Clearing currentQuest here lets Rebuild choose
  // another before it ends.
  if (quest == currentQuest) {
    if (authored && authored->NextQuestInSubgroup())
      next = authored->NextQuestInSubgroup()->NameQuest();
    currentQuest = nullptr;
  }
  if (authored && authored->ShowCutsceneOnEnd()) {
    CutsceneManager::StartCutscene(authored->CutsceneKey(), true, nullptr);
  }
  // A replaced quest's name belongs to its new entry now, which keeps its own fields.
  if (!isReplaced) {
    Log().SetField(quest->Name(), "Track", false);
    if (authored && !authored->OfferKey().empty() &&
        Log().State(quest->Name()) == QuestState::Success) {
      online::DiscordOfferPropuct::ActivateOffer(authored->OfferKey());
    }
  }
  quest->FinishQuest();
  return next;
}

void QuestsManager::Rebuild(const std::vector<std::string>& questNames) {
  // The steps depend on their order: departures free names and subgroups, candidates are then made
  // and sorted, newcomers join, a current quest is chosen, and only then are passes, saving and
  // list events started.
  engine::QuestLog& log = Log();
  std::string nextQuestName;

  // Those that have left the log, and those whose entry was deleted and added anew.
  for (auto index = static_cast<std::ptrdiff_t>(allActiveQuests.size()) - 1; index >= 0; --index) {
    const engine::Ref<Quest> quest = allActiveQuests[index];
    const std::string name = quest ? quest->Name() : "";
    const auto owned = quests.find(name);
    const bool isListed = quest && Lists(questNames, name);
    // Equal names are not enough: an entry deleted and added again between two rebuilds has a new
    // generation, so the old object leaves here and the loop below makes a fresh one.
    const bool isReplaced =
        isListed && owned != quests.end() && owned->second.generation != log.Generation(name);
    if (isListed && !isReplaced) continue;
    if (quest) {
      const std::string next = Leave(quest, isReplaced);
      if (!next.empty()) nextQuestName = next;
    }
    allActiveQuests.erase(allActiveQuests.begin() + index);
    // This destroys the quest object, so it follows Leave and the removal from the active list.
    if (owned != quests.end()) quests.erase(owned);
  }

  // The candidates: those that run already, and new ones, which start as they are made.
  struct Candidate {
    engine::Ref<Quest> quest;
    std::unique_ptr<Quest> made;
  };
  std::vector<Candidate> candidates;
  for (const std::string& name : questNames) {
    if (const auto owned = quests.find(name); owned != quests.end()) {
      // A null made marks a quest that runs already and is owned by the map.
      candidates.push_back({owned->second.quest.get(), nullptr});
      continue;
    }
    std::unique_ptr<Quest> made = MakeQuest(name);
    if (!made) continue;
    if (isInit) {
      const core::QuestGroup group = made->QuestData().QuestGroup;
      // A new Main quest takes precedence over the successor named by the chain; with several, the
      // last in the log's order wins.
      if (group == core::QuestGroup::Main) nextQuestName = name;
      // No message is shown for a quest about to become current, one already tracked, or one in
      // the Hidden or Global groups.
      if (name != nextQuestName && !made->IsTracking() && group != core::QuestGroup::Hidden &&
          group != core::QuestGroup::Global) {
        const std::string title = made->GetNameDisplay();
        core::EventBus::RaiseEvent<events::IGlobalMessageUIHandler>(
            [&](events::IGlobalMessageUIHandler& feed) { feed.ShowNewQuestMessage(title); });
      }
    }
    const engine::Ref<Quest> quest = made.get();
    candidates.push_back({quest, std::move(made)});
  }

  // By group, then priority, then the log's order.
  std::ranges::stable_sort(candidates, {}, [](const Candidate& each) {
    return std::pair(each.quest->QuestData().QuestGroup, each.quest->QuestData().Priority);
  });

  // One quest of each subgroup joins; one that runs already stays, even behind a newcomer.
  std::vector<std::string> subgroups;
  for (Candidate& candidate : candidates) {
    const std::string& subgroup = candidate.quest->QuestData().Subgroup;
    if (Lists(subgroups, subgroup)) continue;
    subgroups.push_back(subgroup);
    // A newcomer whose subgroup is taken never gets here. It is destroyed with candidates, and
    // made again from the log at the next rebuild, so it can join once the subgroup is free.
    if (!candidate.made) continue;
    const std::string name = candidate.quest->Name();
    allActiveQuests.push_back(candidate.quest);
    // Ownership moves to the map, together with the generation that the next rebuild compares.
    quests[name] = {std::move(candidate.made), log.Generation(name)};
  }

  // A tracked quest replaces the current one. If none is tracked, a current quest that survived
  // the departures stays.
  for (const engine::Ref<Quest>& quest : allActiveQuests) {
    if (quest->IsTracking()) {
      currentQuest = quest;
      break;
    }
  }

  // The display order.
  std::vector<engine::Ref<Quest>> ordered;
  // Filtering the sorted candidates gives the order and leaves out newcomers that did not join.
  for (const Candidate& candidate : candidates) {
    if (std::ranges::find(allActiveQuests, candidate.quest) != allActiveQuests.end()) {
      ordered.push_back(candidate.quest);
    }
  }
  allActiveQuests = std::move(ordered);

  // This must be cleared before StartUpdate: the routine running this function still holds the
  // slot, so the request would be queued instead of started.
  isRebuilding = false;
  if (!currentQuest && !allActiveQuests.empty()) {
    // The successor or new Main quest may have failed to join, in which case the first in display
    // order is followed.
    const auto named = std::ranges::find(allActiveQuests, nextQuestName, &Quest::Name);
    currentQuest = named != allActiveQuests.end() ? *named : allActiveQuests.front();
    QuestUtility::SetTracking(currentQuest->Name());
  }
  if (currentQuest) {
    StartUpdate(Afterwards::Pass);
  } else {
    OnUpdateQuest(nullptr, nullptr);
    core::EventBus::RaiseEvent(&events::ITrakerHandler::OnHide);
    // With a current quest the pass above covers a waiting request, so it is started only here.
    if (afterwards != Afterwards::Nothing) StartUpdate(afterwards);
  }
  afterwards = Afterwards::Nothing;

  for (const engine::Ref<Quest>& quest : allActiveQuests) {
    const engine::Ref<QuestData> authored = Authored(*quest);
    if (authored && authored->UseNotification()) {
      AddNotification("QUEST", authored->TitleNotification(), authored->TextNotification());
    }
    if (quest->QuestData().QuestGroup == core::QuestGroup::OrderNPC) {
      AddNotification("ORDER_NPC", "OrderNPCTitle", "OrderNPCText");
    }
  }

  if (session::SaveManager::IsInitialized()) {
    // Taken after Leave and SetTracking, so the saved text includes their changes to tracking.
    session::SaveManager::GetData().Quests().SetValue(engine::GetDialogue().GetSaveString());
    session::SaveManager::Save(true, true);
  }
  isInit = true;
  OnUpdateQuests(allActiveQuests);
}

void QuestsManager::UpdateSelectedInteractiveObject() {
  if (const engine::Ref<player::PlayerController> player =
          player::PlayerManager::GetPlayerController()) {
    player->UpdateSelectedInteractiveObject();
  }
}

// Deadlines

void QuestsManager::UpdateDeadlines(float deltaTime) {
  time += deltaTime;
  if (time < kTickSeconds) return;
  // The excess is dropped, not carried over: frames of 0.4 seconds tick at 1.2 and then count from
  // 0 again.
  time = 0;
  const engine::DateTime now = core::TimeTick::Now();
  // Delete raises events during the loop, so it walks a copy.
  const std::vector<engine::Ref<Quest>> active = allActiveQuests;
  for (const engine::Ref<Quest>& quest : active) {
    if (!quest || quest->QuestData().EndTime.empty()) continue;
    // Until the rebuild has caught up, a quest that has gone already is not handled twice.
    if (!engine::IsAnyOf(Log().State(quest->Name()), kRunning)) continue;
    const engine::DateTime end = core::Utility::ConvertToDateTime(quest->QuestData().EndTime);
    // An unreadable deadline reads as never, and has been logged.
    if (end == engine::DateTime() || end > now) continue;
    if (quest->QuestData().QuestGroup == core::QuestGroup::OrderNPC) {
      PenaliseOrder(quest->QuestData());
    }
    Delete(quest->Name());
  }
  // Runs once a tick, not every frame, and after the expiries.
  if (currentQuest) currentQuest->UpdateRealtimeStage();
}

void QuestsManager::PenaliseOrder(const core::QuestDataJSON& data) {
  const engine::Ref<core::AllNPCData> characters = core::ItemManager::NPCData();
  const engine::Ref<core::NPCData> npc =
      characters ? characters->GetNPCByKeyName(data.ConversantName) : nullptr;
  // An unknown character costs nothing; the caller still deletes the order.
  if (!npc) return;
  // An order of level 2 costs 2 * 3 + 3 = 9, and one of level 0 costs 3. A relation of 5 less 9 is
  // stored as 0, since the relation is not allowed below zero.
  const int penalty = data.Level * kPenaltyPerLevel + kPenaltyOfAnyOrder;
  engine::Dialogue& dialogue = engine::GetDialogue();
  const int relation = dialogue.Variable(npc->RelationName()).AsInt();
  const std::string name = npc->ConversantName();
  core::EventBus::RaiseEvent<events::IGlobalMessageUIHandler>(
      [&](events::IGlobalMessageUIHandler& feed) {
        feed.RemoveRelationMessage(npc->Icon(), name, penalty);
      });
  dialogue.SetVariable(npc->RelationName(), std::max(0, relation - penalty));
}

}  // namespace quests
