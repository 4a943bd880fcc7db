#pragma once

// Telling the player something, or asking. A `key` is one of the string table "UI".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/objects/object.h"
#include "game/core/events/global_subscriber.h"

namespace engine {
class Sprite;
}

namespace player {
class PlayerData;
class PlayerInventory;
class PlayerStatus;
}  // namespace player

namespace core {
struct FastItem;
class Item;
}  // namespace core

namespace events {

/// The message panel, and the short messages that float over the game.
class IMessageUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowMessagePanel(std::string_view key) = 0;
  virtual void ShowMessagePanel(std::string_view key, std::function<void()> yesClick,
                                std::function<void()> noClick) = 0;
  virtual void ShowMessagePanel(std::string_view key, std::function<void()> yesClick,
                                std::function<void()> noClick,
                                const std::vector<std::string>& arguments) = 0;
  virtual void ShowMessagePanel(std::string_view message, std::function<void()> findResClick) = 0;
  virtual void ShowMessagePanelSuccess(std::string_view key,
                                       const std::vector<std::string>& arguments) = 0;
  virtual void ShowMessagePanelError(std::string_view message) = 0;
  virtual void ShowMessage(std::string_view key) = 0;
  virtual void CloseMessage(std::string_view key) = 0;
  virtual void CloseMessagePanel() = 0;
};

/// The feed of gains and losses.
class IGlobalMessageUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowMessage(engine::Ref<engine::Sprite> sprite, std::string_view text) = 0;
  virtual void ShowNewQuestMessage(std::string_view nameQuest) = 0;
  virtual void AddItemMessage(engine::Ref<core::Item> item, int count) = 0;
  virtual void RemoveItemMessage(engine::Ref<core::Item> item, int count) = 0;
  virtual void AddRelationMessage(engine::Ref<engine::Sprite> sprite, std::string_view npc,
                                  int count) = 0;
  virtual void RemoveRelationMessage(engine::Ref<engine::Sprite> sprite, std::string_view npc,
                                     int count) = 0;
  virtual void AddEnergyMessage(int count) = 0;
  virtual void RemoveEnergyMessage(int count) = 0;
};

/// The pop-up that offers food to a tired player.
class INotEnergyUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void Show(engine::Ref<player::PlayerData> playerData,
                    engine::Ref<player::PlayerStatus> playerStatus,
                    engine::Ref<player::PlayerInventory> playerInventory) = 0;
};

/// The pop-up that shows a reward.
class IRewardUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowReward(const std::vector<core::FastItem>& items, int energy) = 0;
  virtual void CloseReward() = 0;
};

/// The pop-up that shows the prize for a place on the leaderboard.
class ILeaderboardRewardHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowLeaderboardReward(int position, const std::vector<core::FastItem>& items) = 0;
  virtual void CloseLeaderboardReward() = 0;
};

/// Asks for a number from `min` to `max`.
class ISelectValueUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowSelectValue(std::string_view key, int min, int max,
                               std::function<void(int)> callback) = 0;
  virtual void CloseSelectValuePanel() = 0;
};

}  // namespace events
