/*
 * Carries out the quest steps that are settled by world objects: built, upgraded, removed, used,
 * solved, visited or emptied of an item. The constructors turn ids or kinds into finders, and the
 * steps then judge those finders by the saved record, the object in the loaded scene, or both.
 * UpdateStage refreshes what a step knows and moves the marker, while ToStringList only reads. Two
 * steps depend on UpdateStage for their progress: the use step subscribes to its objects there,
 * and the trigger step reads its visit counter there. Without that call their IsComplited would
 * not notice what the player does.
 */
#include "game/quests/stages/objective_stages.h"

#include "engine/assets/localization.h"
#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"
#include "game/core/catalogue/all_object_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/objects/building/foundation_object.h"
#include "game/objects/interactive_object.h"
#include "game/puzzles/puzzle_object.h"
#include "game/quests/quest.h"

namespace quests {

namespace {

using core::TypeObject;

/// The kind's key of the table "Builds", from the saved record of a target.
std::string KeyOf(const GlobalInteractiveObject& finder) {
  // The finder's own key is the fallback at each point where the lookup can end: no record, no
  // catalogue, or a kind the catalogue does not know.
  const std::optional<core::LocationObject> record = finder.GetLocationObject();
  if (!record) return finder.KeyObject();
  const engine::Ref<core::AllObjectData> kinds = core::ItemManager::GetAllObjectData();
  const engine::Ref<core::ObjectData> kind = kinds ? kinds->GetDataByID(record->ObjectID) : nullptr;
  return kind ? kind->NameKeyBuild() : finder.KeyObject();
}

// Gives one finder for each id, in the same order and with duplicates kept, so an index into the
// ids is also an index into the finders. StageInteractQuest sizes its flags by the ids and relies
// on this.
std::vector<GlobalInteractiveObject> FindersOf(int locationID,
                                               const std::vector<std::string>& globalIDs) {
  std::vector<GlobalInteractiveObject> finders;
  for (const std::string& globalID : globalIDs) {
    finders.push_back(QuestUtility::GetBuildInteractiveGameObjectByGlobalID(locationID, globalID));
  }
  return finders;
}

/// Points at the object, its room's door, the room to leave first or the way to its location.
void Track(StageQuest& stage, FindInteractiveObject& finder) {
  stage.UpdateTraker(finder.GetTarget());
}

}  // namespace

std::vector<ProgressStage> DescriptionLine(const StageQuest& stage, bool isDone) {
  // A quest that does not run gives an empty list rather than an empty line.
  const engine::Ref<Quest> quest = stage.GlobalQuest();
  if (!quest) return {};
  return {ProgressStage::Plain(quest->GetDescription(), isDone)};
}

// Buildings

StageBuildQuest::StageBuildQuest(std::string questName, Data questData,
                                 std::vector<engine::Ref<core::ObjectData>> objectDatas)
    : StageQuest(std::move(questName), std::move(questData)), objectDatas(std::move(objectDatas)) {
  // The member is named through this-> because the parameter of the same name has already been
  // moved from. Each kind must be non-null, as its key is read at once.
  for (const engine::Ref<core::ObjectData>& kind : this->objectDatas) {
    buildInteractiveObjects.push_back(
        QuestUtility::GetBuildInteractiveGameObjectByKeyName(kind->NameKeyBuild()));
  }
}

StageBuildQuest::StageBuildQuest(std::string questName, Data questData,
                                 std::vector<std::string> globalIDs)
    : StageQuest(std::move(questName), std::move(questData)), globalIDs(std::move(globalIDs)) {
  // Both this-> members are needed here: the parameters they hide were moved into the base and the
  // member, and no longer hold the data.
  globalObjects = FindersOf(this->questData->LocationID, this->globalIDs);
}

// Numbers the targets as one sequence, global ids first and kinds after them: with two global ids,
// target 3 is buildInteractiveObjects[1]. A target given by global id is done once no saved record
// carries that id any more.
bool StageBuildQuest::IsDone(std::size_t target) const {
  if (target < globalObjects.size()) return !globalObjects[target].GetLocationObject();
  // A kind is still to be built while the object found of it is a construction site; one not
  // found in the loaded location counts as done.
  const engine::Ref<objects::InteractiveObject> found =
      buildInteractiveObjects[target - globalObjects.size()].InteractiveObject();
  return !found.As<objects::FoundationObject>();
}

// Walks the joint numbering of IsDone. A step with no targets at all is complete.
bool StageBuildQuest::IsComplited() const {
  for (std::size_t i = 0; i < globalObjects.size() + buildInteractiveObjects.size(); ++i) {
    if (!IsDone(i)) return false;
  }
  return true;
}

void StageBuildQuest::UpdateStage() {
  // Each search is refreshed, and the first target still to be built gets the marker.
  std::vector<FindInteractiveObject*> finders;
  // The order of these two loops must match the numbering in IsDone, since the index into finders
  // is passed to it below.
  for (GlobalInteractiveObject& finder : globalObjects) finders.push_back(&finder);
  for (BuildInteractiveObject& finder : buildInteractiveObjects) finders.push_back(&finder);
  std::vector<engine::Ref<engine::Node>> targets;
  targets.reserve(finders.size());
  // GetTarget runs on all finders before the first IsDone, because IsDone reads the object the
  // search has found. Fetching inside the loop below would leave the later searches stale, as that
  // loop returns at the first open target.
  for (FindInteractiveObject* finder : finders) targets.push_back(finder->GetTarget());
  for (std::size_t i = 0; i < finders.size(); ++i) {
    if (IsDone(i)) continue;
    UpdateTraker(targets[i]);
    return;
  }
}

std::vector<ProgressStage> StageBuildQuest::ToStringList() const {
  std::vector<ProgressStage> lines;
  for (std::size_t i = 0; i < globalObjects.size(); ++i) {
    lines.push_back(
        ProgressStage::Plain(engine::Translate("Builds", KeyOf(globalObjects[i])), IsDone(i)));
  }
  // The kinds follow the global ids in IsDone's numbering, hence the offset: with two global ids,
  // the first kind is target 2.
  for (std::size_t i = 0; i < buildInteractiveObjects.size(); ++i) {
    lines.push_back(
        ProgressStage::Plain(engine::Translate("Builds", buildInteractiveObjects[i].KeyObject()),
                             IsDone(globalObjects.size() + i)));
  }
  return lines;
}

// Upgrades

StageUpgardeQuest::StageUpgardeQuest(std::string questName, Data questData, std::string globalID)
    : StageQuest(std::move(questName), std::move(questData)),
      globalID(std::move(globalID)),
      findInteractiveObject(QuestUtility::GetBuildInteractiveGameObjectByGlobalID(
          this->questData->LocationID, this->globalID)) {
  // Runs in the body because it needs the finder, which in turn is built from globalID; the
  // members are declared in that order.
  UpdateLevel();
}

// Leaves currentLevel untouched when there is no record, so -1 keeps meaning that no starting
// level is known yet.
void StageUpgardeQuest::UpdateLevel() {
  if (const std::optional<core::LocationObject> record =
          findInteractiveObject.GetLocationObject()) {
    currentLevel = record->Level;
    return;
  }
  engine::LogError("Dont find object with global ID {} Location: {} {}", globalID,
                   questData->LocationID, questName);
}

bool StageUpgardeQuest::IsComplited() const {
  // Without a starting level there is nothing to compare with; any real level would differ from -1
  // and end the step at once.
  if (currentLevel == -1) return false;
  const std::optional<core::LocationObject> record = findInteractiveObject.GetLocationObject();
  // Compares for difference, not for a target level: a step that began at level 2 is complete when
  // the record says 3. An object without a record does not count as upgraded.
  return record && record->Level != currentLevel;
}

void StageUpgardeQuest::UpdateStage() {
  // Tries again on each update until a record turns up. The level found then becomes the starting
  // point, so upgrades made before that moment do not count.
  if (currentLevel == -1) UpdateLevel();
  Track(*this, findInteractiveObject);
}

std::vector<ProgressStage> StageUpgardeQuest::ToStringList() const {
  return {ProgressStage::Plain(engine::Translate("Builds", KeyOf(findInteractiveObject)), false)};
}

// Removal

StageDestructionQuest::StageDestructionQuest(std::string questName, Data questData,
                                             const std::vector<std::string>& globalIDs)
    : StageQuest(std::move(questName), std::move(questData)),
      destructions(FindersOf(this->questData->LocationID, globalIDs)) {}

// Complete once no finder has an object left, which also holds for an empty list.
bool StageDestructionQuest::IsComplited() const {
  for (const GlobalInteractiveObject& finder : destructions) {
    if (!finder.InteractiveObjectIsNull()) return false;
  }
  return true;
}

// The marker goes to the first object still standing, in the order of the ids. When none is left,
// it is not touched here.
void StageDestructionQuest::UpdateStage() {
  for (GlobalInteractiveObject& finder : destructions) {
    if (finder.InteractiveObjectIsNull()) continue;
    Track(*this, finder);
    return;
  }
}

std::vector<ProgressStage> StageDestructionQuest::ToStringList() const {
  std::vector<std::pair<std::string, bool>> targets;
  for (const GlobalInteractiveObject& finder : destructions) {
    targets.emplace_back(KeyOf(finder), finder.InteractiveObjectIsNull());
  }
  return ProgressStage::Groups(engine::Translate("Quests", "Break"), targets);
}

// Use

StageInteractQuest::StageInteractQuest(std::string questName, Data questData,
                                       const std::vector<std::string>& globalIDs)
    : StageQuest(std::move(questName), std::move(questData)),
      objects(FindersOf(this->questData->LocationID, globalIDs)),
      isGlobalInteract(globalIDs.size(), false) {}

// The objects can outlive this step and their event holds a pointer to it, so each subscription
// has to be taken back here. The list also covers objects already used, because UpdateStage does
// not unsubscribe them.
StageInteractQuest::~StageInteractQuest() {
  for (const engine::Ref<objects::InteractiveObject>& object : listened) {
    if (object) object->OnInteracted.Remove(this, &StageInteractQuest::OnInteracted);
  }
}

// Only these two kinds are judged by their record. For the others the answer is false, which
// leaves the decision to the isGlobalInteract flag.
bool StageInteractQuest::IsDoneByState(std::size_t target) const {
  const std::optional<core::LocationObject> record = objects[target].GetLocationObject();
  if (!record) return false;
  if (record->TypeObject == TypeObject::CleanBuild) return record->Fuel.IsActive();
  if (record->TypeObject == TypeObject::MiniClean) return record->IsStarted;
  return false;
}

void StageInteractQuest::OnInteracted(engine::Ref<objects::InteractiveObject> object) {
  if (!object) return;
  const TypeObject type = object->GetLocationObject().TypeObject;
  // Using one of these two kinds must not set the flag, since a set flag would complete the target
  // without fuel burning or the cleaner started.
  if (type == TypeObject::CleanBuild || type == TypeObject::MiniClean) return;
  // Matched by global id, not by reference, so the event still finds its target when the finder
  // holds no object at that moment.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i].GlobalID() == object->GlobalID()) {
      isGlobalInteract[i] = true;
      return;
    }
  }
}

// A flag, once set, stays set, but the state is read anew on each call: a cleaning building whose
// fuel is no longer active makes the step incomplete again. A target without a record also keeps
// it open.
bool StageInteractQuest::IsComplited() const {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i].GetLocationObject()) return false;
    if (!isGlobalInteract[i] && !IsDoneByState(i)) return false;
  }
  return true;
}

void StageInteractQuest::UpdateStage() {
  // The marker stays on the first target that is neither burning nor started, even once it has
  // been used; every target that is still to be used is listened to.
  bool isTracked = false;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i].GetLocationObject() || IsDoneByState(i)) continue;
    if (!isTracked) {
      Track(*this, objects[i]);
      isTracked = true;
    }
    if (isGlobalInteract[i]) continue;
    // Only the tracked target goes through GetTarget in this loop, so the search is run here for
    // the others too before their object is read.
    objects[i].OnFindInteractiveObject();
    const engine::Ref<objects::InteractiveObject> object = objects[i].InteractiveObject();
    if (!object) continue;
    // UpdateStage runs again and again; removing before adding keeps one subscription per object
    // instead of one more with each update.
    object->OnInteracted.Remove(this, &StageInteractQuest::OnInteracted);
    object->OnInteracted.Add(this, &StageInteractQuest::OnInteracted);
    // The destructor works from this list, so an object is entered once, however often it is
    // subscribed.
    if (std::find(listened.begin(), listened.end(), object) == listened.end()) {
      listened.push_back(object);
    }
  }
}

std::vector<ProgressStage> StageInteractQuest::ToStringList() const {
  return DescriptionLine(*this, IsComplited());
}

// Puzzles

StagePuzzleQuest::StagePuzzleQuest(std::string questName, Data questData,
                                   const std::vector<std::string>& globalIDs)
    : StageQuest(std::move(questName), std::move(questData)),
      objects(FindersOf(this->questData->LocationID, globalIDs)) {}

// The record is asked first: a target without one is unsolved, even if a station could be found
// for it.
bool StagePuzzleQuest::IsSolved(const GlobalInteractiveObject& finder) {
  const std::optional<core::LocationObject> record = finder.GetLocationObject();
  if (!record) return false;
  // The station itself knows best while it stands in the loaded scene, since a kind may count
  // more than a solve; elsewhere its record tells.
  if (const engine::Ref<puzzles::PuzzleObject> station = StationOf(finder)) {
    return station->IsSolvedForQuests();
  }
  // Seen from another location, a recycling station counts while its sort holds something, even
  // though IsFinished is not set.
  const bool isSorting =
      record->TypeObject == TypeObject::WasteRecycling && !record->Sort.IsEmpty();
  return record->IsFinished || isSorting;
}

engine::Ref<puzzles::PuzzleObject> StagePuzzleQuest::StationOf(
    const GlobalInteractiveObject& finder) {
  // An object already found settles the matter: if it is not a puzzle, the result is null and no
  // scan follows.
  if (const engine::Ref<objects::InteractiveObject> found = finder.InteractiveObject()) {
    return found.As<puzzles::PuzzleObject>();
  }
  // The scan covers the loaded scene only, so a target elsewhere must stop here; otherwise a
  // station of this scene with the same global id could answer for it.
  if (!finder.IsCurrentLocation()) return nullptr;
  for (const auto& station : objects::InteractiveObject::AllOf<puzzles::PuzzleObject>()) {
    if (station->GlobalID() == finder.GlobalID()) return station;
  }
  return nullptr;
}

// An empty list of stations counts as solved.
bool StagePuzzleQuest::IsComplited() const { return std::ranges::all_of(objects, &IsSolved); }

void StagePuzzleQuest::UpdateStage() {
  for (GlobalInteractiveObject& finder : objects) {
    if (!finder.GetLocationObject()) continue;
    Track(*this, finder);
    return;
  }
}

std::vector<ProgressStage> StagePuzzleQuest::ToStringList() const {
  return DescriptionLine(*this, IsComplited());
}

// Trigger zones

StageTriggerQuest::StageTriggerQuest(std::string questName, Data questData, std::string globalID,
                                     int countVisitTrigger)
    : StageQuest(std::move(questName), std::move(questData)),
      countVisitTrigger(countVisitTrigger),
      globalID(std::move(globalID)),
      findInteractive(QuestUtility::GetBuildInteractiveGameObjectByGlobalID(
          this->questData->LocationID, this->globalID)) {
  // Resets the counter whenever the step is constructed, so visits from before it do not count.
  engine::GetDialogue().SetVariable(CounterName(this->questData->LocationID, this->globalID), 0);
}

// Location 3 with the id "gate" gives "3 gate Trigger". Whatever counts the visits must use the
// same name, so a change of format has to reach both sides.
std::string StageTriggerQuest::CounterName(int locationID, std::string_view globalID) {
  return fmt::format("{} {} Trigger", locationID, globalID);
}

void StageTriggerQuest::UpdateStage() {
  // Once reached, the counter is not read again, so a later reset cannot reopen the step. With
  // countVisitTrigger 2, one visit leaves it open and the second closes it at the next update, as
  // IsComplited only returns this flag.
  if (!success) {
    const int visits =
        engine::GetDialogue().Variable(CounterName(questData->LocationID, globalID)).AsInt();
    success = visits >= countVisitTrigger;
  }
  Track(*this, findInteractive);
}

std::vector<ProgressStage> StageTriggerQuest::ToStringList() const {
  return DescriptionLine(*this, false);
}

// Taking out

StageRemoveItemQuest::StageRemoveItemQuest(std::string questName, Data questData,
                                           core::FastItem item, std::string globalID)
    : StageQuest(std::move(questName), std::move(questData)),
      item(std::move(item)),
      obj(QuestUtility::GetBuildInteractiveGameObjectByGlobalID(this->questData->LocationID,
                                                                std::move(globalID))) {}

bool StageRemoveItemQuest::IsComplited() const {
  const std::optional<core::LocationObject> record = obj.GetLocationObject();
  // With no record there is no building left that could hold the item, so the step is complete.
  if (!record) return true;
  const engine::Ref<core::Item> fuel = record->Fuel.CurrentItem();
  if (fuel && fuel->ID() == item.ID()) return false;
  // The test for empty has to come first, because front() needs an entry. Of the fertilizer only
  // the first entry is compared.
  return record->Fertilizer.empty() || record->Fertilizer.front().ID() != item.ID();
}

void StageRemoveItemQuest::UpdateStage() {
  if (obj.GetLocationObject()) Track(*this, obj);
}

std::vector<ProgressStage> StageRemoveItemQuest::ToStringList() const {
  const engine::Ref<core::ItemsData> items = core::ItemManager::Items();
  // The catalogue supplies the name and icon by id. If it lacks the item, the line still appears,
  // with a blank name and no icon.
  const engine::Ref<core::Item> catalogued = items ? items->GetItemByID(item.ID()) : nullptr;
  return {ProgressStage::Plain(fmt::format("{} {}", engine::Translate("Quests", "Remove"),
                                           catalogued ? catalogued->NameItem() : ""),
                               IsComplited(), catalogued ? catalogued->Icon() : nullptr)};
}

}  // namespace quests
