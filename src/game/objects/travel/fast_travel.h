#pragma once

#include "game/objects/interactive_object.h"

namespace objects {

/// A point that the world map can send the player to, once they have come near it. Using it opens
/// that map.
class FastTravel : public InteractiveObject {
 public:
  static void Describe(engine::Fields<FastTravel>& fields);

  bool IsOpen() const { return isOpen; }

  engine::Ref<engine::Sprite> InteractiveSprite() const override { return interactiveSprite; }
  void OnInteractive(Person person) override;

  using InteractiveObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 private:
  void LateUpdate() override;

  engine::Ref<engine::Node> pointSpawn;  ///< Where travellers arrive.
  float radiusOpen = 5;                  ///< The player unlocks it from this far.
  engine::Ref<engine::Sprite> interactiveSprite;
  bool isOpen = false;
};

}  // namespace objects
