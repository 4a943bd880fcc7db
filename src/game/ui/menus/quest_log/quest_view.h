#pragma once

#include <functional>
#include <vector>

#include "engine/base/values/color.h"
#include "game/quests/data/quest_data.h"
#include "game/ui/kit/widgets/button_view.h"

namespace engine {
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace quests {
class Quest;
}

namespace ui {

/// One entry of the quest log: the quest of a subgroup that runs now. It is a tab of its own, shown
/// while it is selected, and has a second look while it is the tracked quest.
class QuestView : public SubButtonView {
 public:
  using Callback = std::function<void(engine::Ref<QuestView>)>;

  static void Describe(engine::Fields<QuestView>& fields);

  /// `quests` is one subgroup, the running quest first. Selects itself, and takes the tracked
  /// look, when that quest is the current one.
  void Init(std::vector<engine::Ref<quests::Quest>> list, Callback onClick, Callback onTracking);

  /// Selects it: the menu describes its quest, and the quest counts as seen.
  void OnClick();
  void Show() override;
  void Hide() override;
  /// The tracked look, on or off. On, it tells the menu.
  void SetCurrentQuest(bool value);

  const std::vector<engine::Ref<quests::Quest>>& Quests() const { return quests; }
  engine::Ref<quests::Quest> CurrentQuest() const;
  bool IsTracked() const;

 private:
  engine::Ref<engine::Picture> mainRect;
  engine::Ref<engine::Picture> selectedRect;
  engine::Ref<engine::Node> trackingGo;
  engine::Ref<engine::Sprite> trackSprite;
  engine::Ref<engine::Sprite> trackSelectedSprite;
  engine::Ref<engine::Sprite> defoultSprite;
  engine::Ref<engine::Sprite> defoultSelectedSprite;
  engine::Color selectedQuest;  ///< Of the title while selected,
  engine::Color defoultQuest;   ///< and otherwise.
  engine::Ref<engine::Label> nameQuest;
  engine::Ref<engine::Node> dot;  ///< Marks a quest not seen yet; optional.

  std::vector<engine::Ref<quests::Quest>> quests;
  Callback tracking;
  Callback click;
};

/// A box of the quest log that holds the entries of one group.
class QuestGroup : public engine::Component {
 public:
  static void Describe(engine::Fields<QuestGroup>& fields);

  /// An entry for each subgroup of the group among `quests`, in the order they first appear.
  void Init(const quests::QuestSetting& setting,
            const std::vector<engine::Ref<quests::Quest>>& quests,
            const QuestView::Callback& select, const QuestView::Callback& track);
  /// Drops the entries whose quest no longer runs.
  void UpdateView();

  const quests::QuestSetting& Data() const { return data; }
  int Count() const { return static_cast<int>(questViews.size()); }
  const std::vector<engine::Ref<QuestView>>& QuestViews() const { return questViews; }

 private:
  engine::Ref<engine::Picture> iconGroup;
  engine::Ref<engine::Label> nameGroup;
  engine::Ref<QuestView> questViewPrefab;
  std::vector<engine::Ref<QuestView>> questViews;
  quests::QuestSetting data;
};

}  // namespace ui
