#pragma once

#include <string>
#include <vector>

#include "engine/base/values/color.h"
#include "engine/scene/component.h"

namespace engine {
class FadeGroup;
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace quests {
class Quest;
class StageQuest;
}  // namespace quests

namespace ui {

/// One line of the quest box: an icon, what to do, and how far along it is. A line without a
/// count shows its text across the whole row instead, with no bar.
class StageView : public engine::Component {
 public:
  static void Describe(engine::Fields<StageView>& fields);

  /// Fills the row. `progressValue` is the share of the bar, from 0 to 1; `done` and `inProgress`
  /// colour the text and its count.
  void Init(engine::Ref<engine::Sprite> sprite, const std::string& text,
            const std::string& progressText, float progressValue, bool isDone, engine::Color done,
            engine::Color inProgress);

 private:
  engine::Ref<engine::Picture> icon;
  engine::Ref<engine::Node> view;  ///< The text, the bar and the count together.
  engine::Ref<engine::Label> text;
  engine::Ref<engine::Label> textAll;  ///< The text across the row, for a line without a count.
  engine::Ref<engine::Label> progress;
  engine::Ref<engine::Node> barFill;
  engine::Ref<engine::Picture> fill;
};

/// The HUD's box of the current quest: its title and the lines of its current stage. It only
/// listens to the quest manager, and asks it for a report once, when it is made.
class QuestsView : public engine::Component {
 public:
  static void Describe(engine::Fields<QuestsView>& fields);

  /// The rows made so far, in line order.
  const std::vector<engine::Ref<StageView>>& Stages() const { return stages; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void UpdateQuest(engine::Ref<quests::Quest> quest, engine::Ref<quests::StageQuest> stage);

  engine::Ref<engine::FadeGroup> questCanvasGroup;
  engine::Ref<engine::Label> nameQuest;
  engine::Ref<StageView> stageTemplate;
  engine::Color doneStageQuest;
  engine::Color defoultStageQuest;
  std::vector<engine::Ref<StageView>> stages;
};

/// The HUD's quest-log button, with its two hints: a dot while an active quest waits to be seen,
/// and a nudge while the current stage wants a closer friendship and nothing leads to it now.
class QuestButton : public engine::Component {
 public:
  static void Describe(engine::Fields<QuestButton>& fields);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void UpdateQuest(engine::Ref<quests::Quest> quest, engine::Ref<quests::StageQuest> stage);
  void UpdateQuests(const std::vector<engine::Ref<quests::Quest>>& quests);

  engine::Ref<engine::Node> dot;
  engine::Ref<engine::Node> animGo;
};

}  // namespace ui
