#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class FadeGroup;
class Label;
class Picture;
}  // namespace engine

namespace core {
class NPCData;
}

namespace quests {
class QuestData;
}

namespace ui {

/// A character's card: portrait, name, description and element, the level of the friendship, a
/// bar of segments that fill as it grows with a marker where one of the character's quests opens,
/// and whether a gift or a talk would raise it now. A card that can be clicked opens the
/// character's own screen.
class NPCView : public engine::Component {
 public:
  /// One segment of the bar.
  struct RelationProgress {
    static void Describe(engine::Fields<RelationProgress>& fields);

    engine::Ref<engine::Picture> Image;    ///< Filled by the share of the segment reached.
    engine::Ref<engine::FadeGroup> Quest;  ///< The marker of a quest that opens there.
  };

  static void Describe(engine::Fields<NPCView>& fields);

  /// How full each of `segments` segments is, from 0 to 1, for a relation on a scale up to
  /// `maxRelation`.
  static std::vector<float> Fills(int relation, int maxRelation, int segments);
  /// The segment that marks a quest opening at `minRelation`, or -1 for none.
  static int QuestSegment(int minRelation, int segments);

  void Init(engine::Ref<core::NPCData> data, bool isCanClick);
  void UpdateView();

  engine::Ref<core::NPCData> Data() const { return npc; }

 private:
  void OnCreate() override;
  void OnClick() const;

  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> descriptionText;
  engine::Ref<engine::Label> elementText;
  engine::Ref<engine::Label> relationText;
  engine::Ref<engine::Picture> icon;
  engine::Ref<engine::Node> gift;             ///< Shown while a gift would count,
  engine::Ref<engine::Node> talk;             ///< and while a talk would.
  engine::Ref<engine::Node> animationSelect;  ///< A quest asks for a closer friendship with them.
  std::vector<RelationProgress> relationProgress;

  engine::Ref<core::NPCData> npc;
  engine::Ref<engine::Button> button;
};

/// One of a character's own quests, on the character's screen: what it is, a way to follow it
/// while it runs, and help towards the friendship that it waits for.
class NPCQuestView : public engine::Component {
 public:
  static void Describe(engine::Fields<NPCQuestView>& fields);

  void Init(engine::Ref<core::NPCData> character, engine::Ref<quests::QuestData> newQuest);

  /// Starts a quest to reach the relation that this one waits for, and leaves the screens.
  void OnClickHelp();
  /// Follows this quest, and leaves the screens.
  void OnClickTrack();

 private:
  void OnCreate() override;

  engine::Ref<engine::Picture> icon;
  engine::Ref<engine::Label> decription;
  engine::Ref<engine::Node> helpAnimation;  ///< The tracked quest needs what this one gives.
  engine::Ref<engine::Button> help;
  engine::Ref<engine::Button> track;

  engine::Ref<engine::FadeGroup> canvasGroup;
  engine::Ref<core::NPCData> data;
  engine::Ref<quests::QuestData> quest;
};

}  // namespace ui
