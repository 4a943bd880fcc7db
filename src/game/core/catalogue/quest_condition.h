#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace core {

/// A quest, as the catalogue sees one: recipes and characters can point at quests, which sit above
/// the catalogue and say whether they have succeeded.
class QuestCondition : public engine::Asset {
 public:
  virtual bool IsSuccess() const = 0;

  /// Its name in the quest log.
  virtual const std::string& NameQuest() const = 0;
  /// The relation with the character who gives it, below which the quest is withdrawn.
  virtual int MinRelation() const = 0;
  /// Whether it is withdrawn then even once it has succeeded.
  virtual bool IsRestartQuest() const = 0;
  /// Whether its reward holds the item `itemID`.
  virtual bool RewardsItem(int itemID) const = 0;
};

}  // namespace core
