#pragma once

// What the player's gauges tell the HUD.

#include "engine/base/objects/object.h"
#include "engine/base/values/date_time.h"
#include "game/core/events/global_subscriber.h"

namespace engine {
class Sprite;
}

namespace core {

/// The timer of a food's effect.
class IBuffChangeHundler : public virtual IGlobalSubscriber {
 public:
  virtual void ShowBuff(engine::Ref<engine::Sprite> sprite, engine::DateTime startDate,
                        float maxTime) = 0;
};

}  // namespace core
