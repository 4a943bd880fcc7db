#pragma once

#include "game/objects/dirt/pollution_timer.h"
#include "game/objects/interactive_game_object.h"

namespace world {
class Zone;
}

namespace objects {

/// A cleaner that the player starts once. From then on it cleans its zone, also while they are
/// away. Its `TimeSpawn` is the moment up to which that has been counted.
class MiniClearObject : public InteractiveGameObject {
 public:
  static void Describe(engine::Fields<MiniClearObject>& fields);
  void Validate(engine::Problems& problems) const override;

  bool IsStarted() const { return isStarted; }

  bool IsCanInteract() const override {
    return InteractiveGameObject::IsCanInteract() && !isStarted;
  }
  void OnInteractive(Person person) override;

  using InteractiveGameObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 private:
  engine::Routine IEStart() override;
  void Update() override;
  void Clean(float minutes);

  engine::Signal<> onStart;       ///< It has been started, or restored as started.
  engine::Signal<> onFirstStart;  ///< The player has started it.
  engine::Ref<world::Zone> zone;

  bool isStarted = false;
  PollutionTimer timer;
};

}  // namespace objects
