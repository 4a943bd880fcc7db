/*
 * Carries requests to show or hide quest logs, order boards, conversations, cutscenes and lessons,
 * and the news that the orders have changed. The screens stay behind abstract interfaces, and a
 * call that closes one names no quest or object, so an implementer must remember what it has open.
 */
#pragma once

// Quests, conversations, cutscenes and lessons.

#include <vector>

#include "engine/base/objects/object.h"
#include "game/core/events/global_subscriber.h"

namespace objects {
class RandomQuestObject;
}

namespace player {
class PlayerController;
}

namespace quests {
class Cutscene;
struct TutorialQuestUIStage;
}  // namespace quests

namespace events {

/// The tabs of the quest log.
enum class TypeQuestMenu { Quest, Leaderboard };

/// The quest log.
class IQuestsUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowQuests(TypeQuestMenu typeQuestMenu) = 0;
  virtual void CloseQuests() = 0;
};

/// The order board.
class IRandomQuestsUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowRandomQuests(engine::Ref<objects::RandomQuestObject> randomQuestObject,
                                engine::Ref<player::PlayerController> playerController) = 0;
  virtual void CloseRandomQuests() = 0;
};

/// The orders on offer have changed.
class IRandomQuestUpdateHandler : public virtual core::IGlobalSubscriber {
 public:
  // Brings no orders along, so a subscriber has to fetch the current ones itself.
  virtual void UpdateQuests() = 0;
};

class IDialogueUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowDialogue() = 0;
  virtual void CloseDialogue() = 0;
};

class ICutsceneHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowCutscene(engine::Ref<quests::Cutscene> cutscene) = 0;
  virtual void HideCutscene() = 0;
};

class ITutorialHandler : public virtual core::IGlobalSubscriber {
 public:
  // The stages are borrowed for the call, so a lesson that steps through them over time needs a
  // copy. The hand tutorial has its own pair of calls and can be closed separately.
  virtual void ShowTutorial(
      const std::vector<quests::TutorialQuestUIStage>& tutorialQuestUIStages) = 0;
  virtual void CloseTutorial() = 0;
  virtual void ShowHandTutorial(
      const std::vector<quests::TutorialQuestUIStage>& tutorialQuestUIStages) = 0;
  virtual void CloseHandTutorial() = 0;
};

}  // namespace events
