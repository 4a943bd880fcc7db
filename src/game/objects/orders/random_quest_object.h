#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/catalogue/resurces.h"
#include "game/core/records/quest_data_json.h"
#include "game/events/quest_handlers.h"
#include "game/objects/interactive_object.h"

namespace core {
class Item;
class NPCData;
}  // namespace core

namespace quests {
class RandomQuestData;
}

namespace world {
class LocationData;
}

namespace objects {

/// How many orders a board of one level keeps going: on offer and accepted together.
struct RandomQuestLevel {
  static void Describe(engine::Fields<RandomQuestLevel>& fields);

  int level = 0;                    ///< The board's level that this row serves.
  int countQuestsCurrentLevel = 0;  ///< Orders of the board's own level,
  int countQuestsLastLevel = 0;     ///< and of the level below it.
  /// All orders of those two levels, of which what the two quotas leave is drawn from any
  /// generator up to the board's level.
  int countQuestsRandomLevel = 0;
};

/// The order board, where characters post orders: each asks for a few stacks of crafted items and
/// pays in money. An offer runs out a few hours after it is posted; an accepted one becomes a quest
/// of the group `OrderNPC` with a longer deadline, which the quest manager enforces. The board's
/// level decides how many it posts, and from which of its generators.
class RandomQuestObject : public InteractiveObject, public events::IRandomQuestUpdateHandler {
 public:
  static void Describe(engine::Fields<RandomQuestObject>& fields);

  /// The first one of the location, if it has one.
  static engine::Ref<RandomQuestObject> First() {
    const auto boards = AllOf<RandomQuestObject>();
    return boards.empty() ? nullptr : boards.front();
  }

  std::string BuildName() const override { return "Board with orders"; }
  engine::Ref<engine::Sprite> InteractiveSprite() const override { return interactiveSprite; }
  engine::Ref<engine::Sprite> Icon() const { return icon; }

  /// The offers, in the order they were posted.
  const std::vector<core::QuestDataJSON>& QuestDatas() const { return questDatas; }
  /// Whether it offers an order of that character, by key name.
  bool IsContainsNPCOrder(std::string_view conversantName) const;
  /// The money that its orders pay.
  engine::Ref<core::Item> RewardGold() const { return rewardGold; }

  bool IsMaxLevel() const { return levelIndex >= static_cast<int>(datas.size()) - 1; }
  /// What leaving its level costs; nothing at the top.
  core::Upgrade GetUpgrade() const;
  /// One level up, to the top at most, and then tops up its offers. The screen charges for it.
  using InteractiveObject::Upgrade;
  void Upgrade() override;

  /// Takes an offer off the board and makes it an order quest with its deadline.
  void StartQuest(const core::QuestDataJSON& offer);
  /// Takes an offer off the board and posts others in its place; nothing for one that is not there.
  void Delete(const core::QuestDataJSON& offer);
  /// Posts a new set of offers.
  void ResetQuests();

  /// Posts offers up to the quotas of its level, unless it is still locked.
  void GenerateRandomQuests();
  /// Posts one offer of that generator, when it has items at its price and a character to order.
  void GenerateRandomQuest(const quests::RandomQuestData& generator);

  /// An order was handed in or dropped: it posts again a second later.
  void UpdateQuests() override;

  void OnInteractive(Person person) override;

  using InteractiveObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;
  engine::Routine IEStart() override;
  /// The key name of a character who may order now, drawn at random among those the player has
  /// met and who like the player enough; empty when there is none.
  virtual std::string ChooseConversant() const;

 private:
  /// Whether the story has opened it yet.
  bool IsUnlocked() const;
  /// Tops the offers up to the quotas of its level.
  void PostOffers();
  void SetActiveVisual(bool value);
  engine::Routine Regenerate();
  /// Removes the offers whose time is up, and posts others if any went.
  void RemoveExpired();

  engine::Ref<world::LocationData>
      unlockLocation;       ///< It posts nothing before the player has been.
  std::string unlockQuest;  ///< A quest of the log that must have succeeded first; empty for none.
  engine::Ref<engine::Sprite> interactiveSprite;
  engine::Ref<engine::Sprite> icon;
  std::vector<engine::Ref<quests::RandomQuestData>> datas;  ///< A level for each, from 0.
  std::vector<RandomQuestLevel> randomQuestLevel;
  engine::Ref<core::Item> rewardGold;
  std::vector<core::Upgrade> upgrades;            ///< The cost of leaving each level but the last.
  std::vector<engine::Ref<engine::Node>> visual;  ///< Shown while it has offers.

  std::vector<core::QuestDataJSON> questDatas;
  float time = 0;  ///< Seconds toward the next look at the offers' time.
  /// As it was at that look: a board that opens, however its quest was closed, posts at once.
  bool wasUnlocked = false;
};

}  // namespace objects
