/*
 * Runs the scene actions authored for a quest's state in the quest log. Setup happens either on
 * creation or once the level has loaded; it applies the present state, then subscribes to quest
 * updates until the object is destroyed. An update only prompts a fresh reading of the log.
 */
#include "game/quests/quest_logic_object.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quests_manager.h"
#include "game/world/locations/level_manager.h"

namespace quests {

ENGINE_REGISTER(QuestLogicObject);

void QuestLogic::Describe(engine::Fields<QuestLogic>& fields) {
  fields.Required("State", &QuestLogic::State);
  fields.Optional("OnChangeState", &QuestLogic::OnChangeState);
}

void QuestLogicObject::Describe(engine::Fields<QuestLogicObject>& fields) {
  fields.Optional("questData", &QuestLogicObject::questData);
  fields.Optional("logics", &QuestLogicObject::logics);
  fields.Optional("startOnAwake", &QuestLogicObject::startOnAwake);
}

void QuestLogicObject::OnCreate() {
  if (!questData) {
    engine::LogError("Need set quest data on object: {}", GetNode().Name());
    return;
  }
  if (startOnAwake) SetUp();
}

void QuestLogicObject::Start() { StartRoutine(SetUpOnLoad()); }

engine::Routine QuestLogicObject::SetUpOnLoad() {
  do {
    co_await engine::NextFrame();
  } while (!world::LevelManager::IsLoad());
  // An object with `startOnAwake` was already set up in `OnCreate`, so this test keeps it from
  // subscribing twice.
  if (questData && !startOnAwake) SetUp();
}

void QuestLogicObject::OnDestroy() { QuestsManager::OnUpdateQuest.Remove(this); }

void QuestLogicObject::SetUp() {
  // Makes any other present state count as a change: a quest that loads as Active runs its Active
  // actions at once, while one found Abandoned runs none.
  currentState = engine::QuestState::Abandoned;
  ChangeState(PresentState());
  QuestsManager::OnUpdateQuest.Add(this, &QuestLogicObject::OnUpdateQuest);
}

engine::QuestState QuestLogicObject::PresentState() const {
  return engine::GetQuestLog().State(questData->NameQuest());
}

void QuestLogicObject::OnUpdateQuest(engine::Ref<Quest>, engine::Ref<StageQuest>) {
  ChangeState(PresentState());
}

void QuestLogicObject::ChangeState(engine::QuestState state) {
  if (state == currentState) return;
  currentState = state;
  for (const QuestLogic& logic : logics) {
    if (logic.State == state) logic.OnChangeState();
  }
}

}  // namespace quests
