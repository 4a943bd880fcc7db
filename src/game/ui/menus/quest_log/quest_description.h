#pragma once

#include <functional>
#include <vector>

#include "engine/base/values/color.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace quests {
class Quest;
}

namespace ui {

class QuestView;
class RecourceView;

/// The quest log's panel about the selected entry: what the quest is, what is left to do, what it
/// pays, how long it may take, and the buttons that track it or, for a generated one, drop it.
class QuestDescription : public engine::Component {
 public:
  static void Describe(engine::Fields<QuestDescription>& fields);

  /// Describes the entry's quest. `refresh` brings the menu's groups up to date.
  void Init(engine::Ref<QuestView> view, std::function<void()> refresh);
  void UpdateView(engine::Ref<quests::Quest> shown);

  /// Makes the entry's quest the tracked, current one.
  void OnTracking();
  /// Abandons the entry's generated quest, and then hides the panel.
  void Delete();

  const std::vector<engine::Ref<engine::Label>>& Stages() const { return stages; }
  const std::vector<engine::Ref<RecourceView>>& Rewards() const { return recourceViews; }

 private:
  void OnCreate() override;
  void Update() override;

  void UpdateStages(const quests::Quest& shown);
  void UpdateReward(engine::Ref<quests::Quest> shown);
  void UpdateTimer(const quests::Quest& shown);
  engine::Routine IEDelete();

  engine::Ref<engine::Label> nameQuest;
  engine::Ref<engine::Node> stagePrefab;  ///< A row with a label inside.
  engine::Ref<engine::Label> descriptionText;
  engine::Ref<engine::Node> rewardView;
  engine::Ref<RecourceView> rewardViewPrefab;
  engine::Ref<engine::Sprite> energySprite;
  engine::Ref<engine::Label> timerText;
  engine::Ref<engine::Button> tracking;
  engine::Ref<engine::Button> deleteButton;
  engine::Color doneStageQuest;
  engine::Color defoultStageQuest;

  std::vector<engine::Ref<engine::Label>> stages;
  std::vector<engine::Ref<RecourceView>> recourceViews;
  engine::Ref<QuestView> questView;
  engine::Ref<quests::Quest> quest;
  std::function<void()> updateGroupView;
  float time = 0;  ///< Seconds toward the next redraw of the timer.
};

}  // namespace ui
