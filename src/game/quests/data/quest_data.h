#pragma once

#include "engine/assets/asset.h"

namespace quests {

/// An authored quest. Not built yet: there are none, so none has succeeded.
class QuestData : public engine::Asset {
 public:
  bool IsSuccess() const { return false; }
};

}  // namespace quests
