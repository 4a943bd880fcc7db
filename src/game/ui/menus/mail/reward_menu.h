#pragma once

#include <string>
#include <vector>

#include "game/core/items/fast_item.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace ui {

class RecourceView;

/// A pop-up that shows what the player has just been given. It grants nothing: whoever raised it
/// already has. Its button raises the close call of its kind.
class RewardPopup : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<RewardPopup>& fields);

  /// Adds one entry.
  void UpdateReward(engine::Ref<engine::Sprite> sprite, std::string text);
  /// The entries, in the order they were added.
  const std::vector<engine::Ref<RecourceView>>& Entries() const { return entries; }

 protected:
  /// An entry for each stack, with its icon and "x{count}".
  void AddItems(const std::vector<core::FastItem>& items);
  virtual void RaiseClose() = 0;

 private:
  void OnCreate() override;

  engine::Ref<RecourceView> recourceViewPrefab;
  engine::Ref<engine::Button> clamp;
  std::vector<engine::Ref<RecourceView>> entries;
};

/// The items and energy of a quest's, a character's or a call's reward.
class RewardMenu : public RewardPopup {
 public:
  static void Describe(engine::Fields<RewardMenu>& fields);

  /// An entry for each stack, then one for the energy if there is any.
  void Init(const std::vector<core::FastItem>& items, int energy);

 private:
  void RaiseClose() override;

  engine::Ref<engine::Sprite> energySprite;
};

/// The place reached in a finished competition, and the prizes.
class LeaderboardRewardMenu : public RewardPopup {
 public:
  static void Describe(engine::Fields<LeaderboardRewardMenu>& fields);

  void Init(int position, const std::vector<core::FastItem>& items);

 private:
  void RaiseClose() override;

  engine::Ref<engine::Label> positionText;
};

}  // namespace ui
