#pragma once

#include "game/objects/interactive_object.h"
#include "game/world/locations/scene_transition.h"

namespace world {

/// An exit that the player uses, such as the time machine.
class MoveToSceneInteract : public objects::InteractiveObject, public IMoveToScene {
 public:
  static void Describe(engine::Fields<MoveToSceneInteract>& fields);

  engine::Ref<engine::Node> Transform() const override { return &GetNode(); }
  engine::Ref<LocationData> NextLocation() const override { return nextLocation; }

  engine::Ref<engine::Sprite> InteractiveSprite() const override { return actionSprite; }
  void OnPersonSelect(objects::Person person, bool value) override;
  void OnInteractive(objects::Person person) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  engine::Ref<LocationData> nextLocation;
  engine::Ref<engine::Sprite> actionSprite;
  bool isTimeShifting = false;  ///< The time-passing screen shows first,
  std::string cutsceneKey;      ///< unless this names a cutscene to play instead.
};

}  // namespace world
