/*
 * Turns records of the quest log into running quests and steps them from stage to stage. The
 * factory reads a record and picks a class by its type; that class appends its objective stages,
 * then calls the base CalculateStages, which appends the closing stage, sets off the effects of
 * the start and takes the first step. From there the index currentStage says where the quest
 * stands: -1 before the start, then a position in the list or past its end. Titles and
 * descriptions are composed separately, on request, from the record and the catalogues.
 */
#include "game/quests/quest.h"

#include "engine/assets/localization.h"
#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/routine.h"
#include "game/characters/npc.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/catalogue/all_object_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/inventory/inventory_kinds.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/core/save/data.h"
#include "game/events/quest_handlers.h"
#include "game/online/mail/mail_manager.h"
#include "game/quests/cutscenes/cutscene_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest_kinds.h"
#include "game/quests/quest_utility.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/closing_stages.h"
#include "game/quests/stages/objective_stages.h"
#include "game/quests/stages/relation_npc_stage_quest.h"
#include "game/quests/stages/stage_build_foundation_quest.h"
#include "game/quests/stages/stage_item_quest.h"
#include "game/session/game_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"

namespace quests {

namespace {

engine::QuestLog& Log() { return engine::GetQuestLog(); }

/// The first character in the scene with that key name.
engine::Ref<characters::NPC> CharacterNamed(std::string_view keyName) {
  // A linear search over the loaded characters, so one who is elsewhere gives an empty reference;
  // callers test for that.
  for (const auto& npc : objects::InteractiveObject::AllOf<characters::NPC>()) {
    if (npc->ConversantName() == keyName) return npc;
  }
  return {};
}

/// Sends a character on to another place. One who is not in the loaded scene is moved in the
/// save, so that the move does not wait for the player to come by where they stand.
void Move(const core::NPCMovementJSON& movement) {
  if (const engine::Ref<characters::NPC> npc = CharacterNamed(movement.NPCName)) {
    return npc->MoveTo(movement.locationID, movement.position, movement.rotation);
  }
  if (!session::SaveManager::IsInitialized()) return;
  core::save::NonPlayerCharacters& saved = session::SaveManager::GetData().NonPlayerCharacters();
  const auto found = std::ranges::find(saved, movement.NPCName, &core::NPCObject::Name);
  if (found == saved.end()) return;  // Not met yet: they are still where they were authored.
  // The change is made on a copy and handed back through UpdateObject, so the saved list takes the
  // new place, position and rotation as one update.
  core::NPCObject record = *found;
  record.LocationID = movement.locationID;
  record.Position = movement.position;
  record.Rotation = movement.rotation;
  saved.UpdateObject(std::move(record));
  session::SaveManager::Save(true, true);
}

engine::Ref<core::ObjectData> KindOf(int id) {
  const engine::Ref<core::AllObjectData> kinds = core::ItemManager::GetAllObjectData();
  return kinds ? kinds->GetDataByID(id) : nullptr;
}

// An unknown item, or a catalogue that is not there, gives an empty name, so a title can still be
// put together around it.
std::string ItemName(int id) {
  const engine::Ref<core::ItemsData> items = core::ItemManager::Items();
  const engine::Ref<core::Item> item = items ? items->GetItemByID(id) : nullptr;
  return item ? item->NameItem() : "";
}

}  // namespace

Quest::Quest(std::string questName, core::QuestDataJSON questData)
    : questName(std::move(questName)),
      questData(std::make_shared<const core::QuestDataJSON>(std::move(questData))) {
  // The member must be spelled with this->, because the parameter of the same name has already
  // been moved from. Both texts are kept as keys and translated only when asked for; without a
  // display name, the quest's own name serves as the key.
  nameDisplay = Log().Field(this->questName, "Display Name").AsString();
  if (nameDisplay.empty()) nameDisplay = this->questName;
  description = Log().Field(this->questName, "Description").AsString();
}

// Defined here and not in the header, which only declares StageQuest: destroying the list of
// unique_ptr needs the complete type.
Quest::~Quest() = default;

// Null stands for both ends of the run. With three stages, indices 0 to 2 give a stage, while -1
// (not started) and 3 (all done) give null.
engine::Ref<StageQuest> Quest::CurrentStage() const {
  if (currentStage < 0 || currentStage >= static_cast<int>(stages.size())) return nullptr;
  return stages[currentStage].get();
}

// These flags are read from the log at each call and not kept in the quest, so a quest object that
// is built anew sees the same values.
bool Quest::IsTracking() const { return Log().Field(questName, "Track").AsBool(); }
bool Quest::IsCheck() const { return Log().Field(questName, "Check").AsBool(); }
engine::QuestState Quest::CurrentQuestState() const { return Log().State(questName); }

// The kinds call this last, after adding their objectives, since whatever is appended here must
// end the list. A conversant takes precedence over the monologue when the record has both.
void Quest::CalculateStages() {
  if (!questData->ConversantName.empty()) {
    AddStage<ReturnNPCQuest>(questData->ConversantName);
  } else if (questData->PlayerMonologue) {
    AddStage<PlayerMonologueQuest>();
  } else {
    // The namespace is needed: inside the class, the plain name would find the member function
    // FinishQuest instead of the stage type.
    AddStage<quests::FinishQuest>();
  }
  // Following and sitting concern only a character present in the scene; for one who is not,
  // nothing is stored, unlike the movements below, which fall back on the save.
  if (!questData->NpcFolowToPlayer.empty()) {
    if (const engine::Ref<characters::NPC> npc = CharacterNamed(questData->NpcFolowToPlayer)) {
      npc->MoveToPlayer(questData->NpcFolow);
    }
  }
  if (!questData->NpcSitPlayer.empty()) {
    if (const engine::Ref<characters::NPC> npc = CharacterNamed(questData->NpcSitPlayer)) {
      npc->OnSitOnPlayer(questData->NpcSit, false);
    }
  }
  for (const core::NPCMovementJSON& movement : questData->NPCMovements) Move(movement);
  UpdateTutorial();
  if (questData->ShowCutsceneOnStart) {
    CutsceneManager::StartCutscene(questData->CutsceneKey, true, nullptr);
  }
  if (questData->SendLetter) online::MailManager::SendLetter(questData->Letter);
  // The list has to be complete by now. With the index still at -1, this call starts stage 0 and
  // runs on through stages that are complete from the outset.
  UpdateStage();
  QuestsManager::UpdateQuests();
}

// The first call only starts the quest; a stage is stepped from the next call on. Past the last
// stage there is no current one and nothing happens.
void Quest::UpdateStage() {
  if (currentStage < 0) {
    NextStage();
    return;
  }
  if (const engine::Ref<StageQuest> stage = CurrentStage()) {
    stage->UpdateStage();
    if (stage->IsComplited()) NextStage();
  }
}

// Unlike UpdateStage, this does not start a quest that has not begun, and it leaves alone a stage
// whose UpdateRealtime returns false.
void Quest::UpdateRealtimeStage() {
  if (currentStage < 0) return;
  const engine::Ref<StageQuest> stage = CurrentStage();
  if (!stage || !stage->UpdateRealtime()) return;
  stage->UpdateStage();
  if (stage->IsComplited()) NextStage();
}

void Quest::NextStage() {
  // A quest may have no stages, for instance an InteractQuest still waiting for its objects.
  // Returning before the increment keeps the index at -1, so that stage 0 is not skipped once the
  // stages arrive.
  if (stages.empty()) return;
  // Each pass ends the old stage before starting the new one. From -1, with stages 0 and 1
  // complete as soon as they start and stage 2 not, the loop starts 0, ends 0, starts 1, ends 1,
  // starts 2 and stops with the index at 2.
  while (true) {
    if (const engine::Ref<StageQuest> stage = CurrentStage()) stage->EndStage();
    ++currentStage;
    const engine::Ref<StageQuest> next = CurrentStage();
    if (!next) return;
    next->StartStage();
    if (!next->IsComplited()) return;
  }
}

void Quest::LastStage() {
  // Covers both -1 and 0, where there is no earlier stage to return to.
  if (currentStage - 1 < 0 || stages.empty()) return;
  if (const engine::Ref<StageQuest> stage = CurrentStage()) stage->EndStage();
  --currentStage;
  const engine::Ref<StageQuest> stage = CurrentStage();
  stage->StartStage();
  // The earlier stage may turn out complete after all. Going back from 2 to 1 then ends 1 and
  // starts 2 again, so the quest is back where it was, with stage 2 started afresh.
  if (stage->IsComplited()) NextStage();
}

// Looks one stage back only, and asks for its state as it stands without stepping it first.
bool Quest::СheckComplitedLastStage() const {
  if (currentStage - 1 < 0 || stages.empty()) return true;
  return stages[currentStage - 1]->IsComplited();
}

void Quest::MoveToFinish() {
  // The cast to int makes an empty list give -1 and not a huge unsigned value; the check below
  // relies on it.
  const int last = static_cast<int>(stages.size()) - 1;
  if (currentStage == last || last < 0) return;
  currentStage = last;
  stages[last]->StartStage();
  if (stages[last]->IsComplited()) NextStage();
}

void Quest::FinishQuest() {
  // This reaches stages that were never started as well as those already ended by NextStage, so
  // EndStage of every stage type has to bear a call without StartStage and a repeated one.
  for (const std::unique_ptr<StageQuest>& stage : stages) stage->EndStage();
}

void Quest::UpdateTutorial() {
  // A negative ID means there is no authored quest to look up, and the tutorial steps come from
  // the authored quest, not from the record.
  if (questData->ID < 0) return;
  const engine::Ref<QuestsData> authored = QuestsManager::GetQuestsData();
  const engine::Ref<quests::QuestData> data =
      authored ? authored->GetQuestDataByID(questData->ID) : nullptr;
  if (!data || !data->IsTutorial()) return;
  const std::vector<TutorialQuestUIStage>& steps = data->TutorialQuestUIStages();
  core::EventBus::RaiseEvent<events::ITutorialHandler>(
      [&](events::ITutorialHandler& handler) { handler.ShowTutorial(steps); });
}

void Quest::SetCheck() {
  Log().SetField(questName, "Check", true);
  // The flag is written first, so that whoever is told of the update reads the new value from the
  // log.
  QuestsManager::OnUpdateQuests(QuestsManager::AllActiveQuests());
}

std::string Quest::GetNameDisplay() const { return Compose(nameDisplay, true); }

std::string Quest::GetDescription() const { return Compose(description, false); }

// Three cases: orders get a text built around the character, quests outside the Global group get
// their plain translation, and Global ones have names from the record worked into it according to
// their type. The result is not cached, so it follows a change of language.
std::string Quest::Compose(const std::string& key, bool isTitle) const {
  const core::QuestDataJSON& data = *questData;
  if (data.QuestGroup == core::QuestGroup::OrderNPC) {
    // An order is named after whoever asked, in the language of the moment, whatever texts its
    // record was given when it was taken.
    const engine::Ref<core::AllNPCData> characters = core::ItemManager::NPCData();
    const engine::Ref<core::NPCData> npc =
        characters ? characters->GetNPCByKeyName(data.ConversantName) : nullptr;
    // A character missing from the catalogue is shown by the key name, so an order always has
    // something to be named after.
    const std::string name = npc ? npc->ConversantName() : data.ConversantName;
    return isTitle ? fmt::format("{} {}", engine::Translate("Quests", "Order"), name)
                   : engine::Translate("Quests", "OrderDesc", name);
  }
  std::string text = engine::Translate("Quests", key);
  if (data.QuestGroup != core::QuestGroup::Global) return text;
  // Looks at the first global id only, within the record's location; null when the list is empty.
  const auto kindOfTarget = [&data] {
    return data.BuildsGlobalID.empty()
               ? nullptr
               : QuestUtility::ObjectDataByGlobalID(data.LocationID, data.BuildsGlobalID[0]);
  };
  switch (data.QuestType) {
    case core::QuestType::FindItem:
      // The name comes from the first entry of AddativeItems; Items is not consulted here.
      return fmt::format("{} {}", text,
                         data.AddativeItems.empty() ? "" : ItemName(data.AddativeItems[0].ID()));
    case core::QuestType::Build: {
      const engine::Ref<core::ObjectData> kind =
          data.BuildsID.empty() ? nullptr : KindOf(data.BuildsID[0]);
      if (!kind) return text;
      // The title names the building after the text; the description has a place for it.
      return isTitle ? fmt::format("{} {}", text, kind->NameBuild())
                     : engine::Translate("Quests", key, kind->NameBuild());
    }
    case core::QuestType::Foundation:
    case core::QuestType::Upgrade: {
      const engine::Ref<core::ObjectData> kind = kindOfTarget();
      return kind ? fmt::format("{} {}", text, kind->NameBuild()) : text;
    }
    case core::QuestType::RemoveItemFromBuild: {
      const engine::Ref<core::ObjectData> kind = kindOfTarget();
      // The order of the arguments matters: the building fills the first place of the text and the
      // item the second. A missing one is passed as an empty string, so the other keeps its place.
      return engine::Translate("Quests", key, kind ? kind->NameBuild() : "",
                               data.Items.empty() ? "" : ItemName(data.Items[0].ID()));
    }
    case core::QuestType::RelationNPC: {
      const engine::Ref<core::AllNPCData> characters = core::ItemManager::NPCData();
      const engine::Ref<core::NPCData> npc =
          characters ? characters->GetNPCByKeyName(data.NpcRelationName) : nullptr;
      return npc ? engine::Translate("Quests", key, npc->ConversantName()) : text;
    }
    default:
      return text;
  }
}

// The kinds

void FindItemQuest::CalculateStages() {
  // Items come before AddativeItems, as a stage of their own, so the second list is asked for only
  // once the first is complete.
  AddStage<StageItemQuest>(questData->Items);
  if (!questData->AddativeItems.empty()) AddStage<StageItemQuest>(questData->AddativeItems);
  Quest::CalculateStages();
}

void BuildQuest::CalculateStages() {
  if (!questData->BuildsID.empty()) {
    // The foundation stage takes the raw ids, the building stage the looked-up kinds, and ids
    // without a kind are dropped from the latter. For ids 4 and 9 with 9 unknown, the first stage
    // gets both and the second only the kind of 4.
    AddStage<StageBuildFoundationQuest>(questData->BuildsID);
    std::vector<engine::Ref<core::ObjectData>> kinds;
    for (const int id : questData->BuildsID) {
      if (const engine::Ref<core::ObjectData> kind = KindOf(id)) kinds.push_back(kind);
    }
    AddStage<StageBuildQuest>(std::move(kinds));
  }
  if (!questData->BuildsGlobalID.empty()) AddStage<StageBuildQuest>(questData->BuildsGlobalID);
  Quest::CalculateStages();
}

void DestructionQuest::CalculateStages() {
  AddStage<StageDestructionQuest>(questData->DestructionsGlobalID);
  Quest::CalculateStages();
}

void TriggerQuest::CalculateStages() {
  AddStage<StageTriggerQuest>(questData->TriggersGlobalID, questData->CountVisit);
  Quest::CalculateStages();
}

void FoundationQuest::CalculateStages() {
  // Each building adds a pair of stages, its materials and then its construction, so two known
  // buildings make four stages before the closing one. An id whose kind is not found adds neither.
  for (const std::string& globalID : questData->BuildsGlobalID) {
    const engine::Ref<core::ObjectData> kind =
        QuestUtility::ObjectDataByGlobalID(questData->LocationID, globalID);
    if (!kind) continue;
    AddStage<StageItemQuest>(kind->BuildResurces().GetResurces()->GetFastItems());
    AddStage<StageBuildQuest>(std::vector<std::string>{globalID});
  }
  Quest::CalculateStages();
}

void UpgradeQuest::CalculateStages() {
  if (!questData->Items.empty()) AddStage<StageItemQuest>(questData->Items);
  // Needs at least one global id: at(0) throws std::out_of_range on an empty list. Further ids are
  // ignored.
  AddStage<StageUpgardeQuest>(questData->BuildsGlobalID.at(0));
  Quest::CalculateStages();
}

void PuzzleQuest::CalculateStages() {
  AddStage<StagePuzzleQuest>(questData->BuildsGlobalID);
  Quest::CalculateStages();
}

// Has no objective of its own; the closing stage is the whole quest, and with a conversant in the
// record that is the talk.
void TalkNPCQuest::CalculateStages() { Quest::CalculateStages(); }

void RelationNPCQuest::CalculateStages() {
  AddStage<RelationNPCStageQuest>();
  Quest::CalculateStages();
}

void UpgradeToBuildQuest::CalculateStages() {
  if (!questData->Items.empty()) AddStage<StageItemQuest>(questData->Items);
  AddStage<StageUpgardeQuest>(questData->BuildsGlobalID.at(0));
  // Comes after the upgrade because building the kinds of BuildsID is what the upgrade leads to;
  // stages run strictly in list order.
  AddStage<StageBuildFoundationQuest>(questData->BuildsID);
  Quest::CalculateStages();
}

void RemoveItemFromBuildQuest::CalculateStages() {
  AddStage<StageRemoveItemQuest>(questData->Items.at(0), questData->BuildsGlobalID.at(0));
  Quest::CalculateStages();
}

InteractQuest::InteractQuest(std::string questName, core::QuestDataJSON questData)
    : Quest(std::move(questName), std::move(questData)) {
  InteractQuest::CalculateStages();
}

void InteractQuest::CalculateStages() {
  // The stages are gathered in a routine because the objects may not be placed yet. Without a
  // GameManager no routine starts and the quest stays without stages.
  if (const engine::Ref<session::GameManager> host = session::GameManager::Instance()) {
    host->StartRoutine(Calculate());
  }
}

engine::Routine InteractQuest::Calculate() {
  // The quest can be gone by the time the routine resumes, so self is tested after each wait
  // before any member is touched. The copied shared pointer keeps the record alive on its own,
  // whatever happens to the quest.
  const engine::Ref<Quest> self = this;
  const Data data = questData;
  if (!data->BuildsID.empty()) {
    std::vector<std::string> globalIDs;
    for (const int id : data->BuildsID) {
      // Waits, a frame at a time, until the location holds an object of this kind. Ids are handled
      // in turn: if the first is found at once and the second appears ten frames later, no stage
      // is added until then.
      while (true) {
        if (!self) co_return;
        const engine::Ref<world::LocationData> location =
            world::LocationManager::GetLocationByID(data->LocationID);
        if (const auto record =
                location ? location->GetObjectLocationByBuildID(id) : std::nullopt) {
          globalIDs.push_back(record->GlobalID);
          break;
        }
        co_await engine::NextFrame();
      }
    }
    if (!self) co_return;
    if (!globalIDs.empty()) AddStage<StageInteractQuest>(globalIDs);
  }
  if (!data->BuildsGlobalID.empty()) AddStage<StageInteractQuest>(data->BuildsGlobalID);
  // The explicit Quest:: is essential: a plain call would reach this class's own override and
  // start the routine over again.
  Quest::CalculateStages();
}

// The factory

std::unique_ptr<Quest> QuestFactory::GetQuest(const std::string& questName) {
  // A record stored in the log wins over the authored quest; Data ID is read only when the JSON
  // text is empty.
  const std::string json = Log().Field(questName, "Data JSON").AsString();
  if (!json.empty()) return Make(questName, quests::QuestData::Parse(json));
  const int id = Log().Field(questName, "Data ID").AsInt();
  const engine::Ref<QuestsData> authored = QuestsManager::GetQuestsData();
  const engine::Ref<quests::QuestData> data =
      authored ? authored->GetQuestDataByID(static_cast<float>(id)) : nullptr;
  if (!data) {
    engine::LogError("{} dont find Data ID {}", questName, id);
    return nullptr;
  }
  return Make(questName, data->GetData());
}

std::unique_ptr<Quest> QuestFactory::Make(const std::string& questName,
                                          core::QuestDataJSON questData) {
  using core::QuestType;
  // The type is read before any case moves the record away. A new type needs a case here and a
  // class that adds its stages.
  switch (questData.QuestType) {
    case QuestType::FindItem:
      return std::make_unique<FindItemQuest>(questName, std::move(questData));
    case QuestType::Build:
      return std::make_unique<BuildQuest>(questName, std::move(questData));
    case QuestType::Destruction:
      return std::make_unique<DestructionQuest>(questName, std::move(questData));
    case QuestType::Trigger:
      return std::make_unique<TriggerQuest>(questName, std::move(questData));
    case QuestType::Foundation:
      return std::make_unique<FoundationQuest>(questName, std::move(questData));
    case QuestType::Upgrade:
      return std::make_unique<UpgradeQuest>(questName, std::move(questData));
    case QuestType::Interact:
      return std::make_unique<InteractQuest>(questName, std::move(questData));
    case QuestType::Puzzle:
      return std::make_unique<PuzzleQuest>(questName, std::move(questData));
    case QuestType::TalkNPC:
      return std::make_unique<TalkNPCQuest>(questName, std::move(questData));
    case QuestType::RelationNPC:
      return std::make_unique<RelationNPCQuest>(questName, std::move(questData));
    case QuestType::UpgradeToBuild:
      return std::make_unique<UpgradeToBuildQuest>(questName, std::move(questData));
    case QuestType::RemoveItemFromBuild:
      return std::make_unique<RemoveItemFromBuildQuest>(questName, std::move(questData));
  }
  // Reached by a type without a case. The base constructor adds no stages, so such a quest exists
  // and has its texts, but its steps do nothing.
  return std::make_unique<Quest>(questName, std::move(questData));
}

}  // namespace quests
