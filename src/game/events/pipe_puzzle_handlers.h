#pragma once

// The screen over a pipe board, with its way out.

#include "engine/base/objects/object.h"
#include "game/core/events/global_subscriber.h"

namespace puzzles {
class PuzzleObject;
}

namespace events {

/// Shown while the player is at a pipe board, or at the board that teaches it.
class IPipePuzzleUIHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowPipePuzzle(engine::Ref<puzzles::PuzzleObject> station) = 0;
  virtual void ClosePipePuzzle() = 0;
};

}  // namespace events
