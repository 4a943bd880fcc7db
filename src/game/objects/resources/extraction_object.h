#pragma once

#include "game/objects/interactive_game_object.h"

namespace objects {

/// A source that never runs out: where another object would die, it is whole and full again.
class ExtractionObject : public InteractiveGameObject {
 public:
  static void Describe(engine::Fields<ExtractionObject>& fields);

  void OnDead(Person person) override;

 private:
  engine::Signal<> onYield;  ///< For what is seen and heard as it gives what it holds.
};

}  // namespace objects
