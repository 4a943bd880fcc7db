#pragma once

#include "game/objects/interactive_game_object.h"

namespace objects {

/// A source that never runs out: where another object would die, it is whole and full again.
class ExtractionObject : public InteractiveGameObject {
 public:
  void OnDead(Person person) override;
};

}  // namespace objects
