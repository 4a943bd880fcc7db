#pragma once

#include "game/core/catalogue/quest_condition.h"

namespace quests {

/// An authored quest. Not built yet: there are none, so none has succeeded.
class QuestData : public core::QuestCondition {
 public:
  bool IsSuccess() const override { return false; }
};

}  // namespace quests
