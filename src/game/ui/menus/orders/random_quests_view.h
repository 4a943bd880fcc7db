#pragma once

#include <functional>
#include <vector>

#include "engine/base/values/color.h"
#include "engine/scene/component.h"
#include "game/core/records/quest_data_json.h"

namespace engine {
class Button;
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace ui {

class RecourceView;

/// One card of the order board: who orders, what they want, what they pay and how long is left.
/// An offer can be accepted or declined; an accepted order can be followed as the current quest.
class RandomQuestsView : public engine::Component {
 public:
  using Action = std::function<void(engine::Ref<RandomQuestsView>)>;

  static void Describe(engine::Fields<RandomQuestsView>& fields);

  /// `isOrder` for an accepted order. `failed` hears of a card whose time has run out.
  void Init(core::QuestDataJSON data, Action select, Action remove, Action failed, bool isOrder);
  void UpdateView();
  /// Shows the time left, and tells `onFailed` once it is none.
  void UpdateTimer();
  /// Turns it into an accepted order, or back into an offer.
  void OnSelected(bool value);

  const core::QuestDataJSON& QuestData() const { return questData; }
  bool IsSelected() const { return isSelected; }

 private:
  void OnCreate() override;
  void Update() override;

  void Select();
  void Delete();
  /// Makes the quest of this order the current one.
  void Tracking();

  std::vector<engine::Ref<RecourceView>> itemsView;  ///< Their number bounds what a card shows.
  std::vector<engine::Ref<RecourceView>> rewardsView;
  engine::Ref<engine::Picture> iconNPC;
  engine::Ref<engine::Label> timerText;
  engine::Ref<engine::Button> selectButton;
  engine::Ref<engine::Button> trackingButton;
  engine::Ref<engine::Button> deleteButton;
  engine::Ref<engine::Node>
      animation;  ///< The hint that an offer helps the current relation quest.
  std::vector<engine::Ref<engine::Node>> defoult;   ///< Shown on an offer.
  std::vector<engine::Ref<engine::Node>> selected;  ///< Shown on an accepted order.

  core::QuestDataJSON questData;
  Action onSelect, onDelete, onFailed;
  engine::Ref<engine::Sprite> unknownPortrait;  ///< For a character that the catalogue lacks,
  engine::Color unknownTint;                    ///< in this colour.
  float time = 0;                               ///< Seconds toward the next look at the clock.
  bool isSelected = false;
};

}  // namespace ui
