#pragma once

#include "engine/assets/asset.h"

namespace core {

/// A quest, as the catalogue sees one: recipes and characters can point at quests, which sit above
/// the catalogue and say whether they have succeeded.
class QuestCondition : public engine::Asset {
 public:
  virtual bool IsSuccess() const = 0;
};

}  // namespace core
