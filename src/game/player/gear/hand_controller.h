#pragma once

#include "engine/scene/component.h"

namespace core {
class Slot;
}
namespace objects {
class InteractiveObject;
}

namespace player {

class WeaponObject;

/// Shows a tool or the hammer in the player's hand while they work.
class HandController : public engine::Component {
 public:
  static void Describe(engine::Fields<HandController>& fields);

  void SetActiveHammer(bool value);

  /// Puts the model of the slot's item into the hand, in place of any other, to work on an object.
  void TakeItem(engine::Ref<core::Slot> slot,
                engine::Ref<objects::InteractiveObject> interactiveObject);
  /// Stops the tool's effect, and puts it away after `time` seconds.
  void RemoveItem(float time);

  /// The slot whose item is at work, if any.
  engine::Ref<core::Slot> CurrentSlot() const { return currentSlot; }

 private:
  void OnCreate() override { SetActiveHammer(false); }

  engine::Ref<engine::Node> handRoot;
  engine::Ref<engine::Node> hammer;
  engine::Ref<WeaponObject> itemInHand;
  engine::Ref<core::Slot> currentSlot;
};

}  // namespace player
