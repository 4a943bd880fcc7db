#pragma once

#include <vector>

#include "engine/dialogue/quest_log.h"
#include "engine/scene/component.h"

namespace quests {

class Quest;
class QuestData;
class StageQuest;

/// What a scene does when a quest reaches one state.
struct QuestLogic {
  static void Describe(engine::Fields<QuestLogic>& fields);

  engine::QuestState State = engine::QuestState::Unassigned;  ///< Exactly, not as a mask.
  engine::Signal<> OnChangeState;
};

/// Lets a scene follow one quest without code: each time the quest is seen in a new state, the
/// actions authored for that state run, in their order.
class QuestLogicObject : public engine::Component {
 public:
  static void Describe(engine::Fields<QuestLogicObject>& fields);

  /// Runs the actions of `state`, when it differs from the state seen last.
  void ChangeState(engine::QuestState state);
  void OnUpdateQuest(engine::Ref<Quest> quest, engine::Ref<StageQuest> stage);

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetUp();
  engine::Routine SetUpOnLoad();
  engine::QuestState PresentState() const;

  engine::Ref<QuestData> questData;
  std::vector<QuestLogic> logics;
  bool startOnAwake = false;  ///< Set up at once, before the level has loaded.
  engine::QuestState currentState = engine::QuestState::Abandoned;
};

}  // namespace quests
