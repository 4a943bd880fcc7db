#pragma once

#include "game/core/records/resource_parameter.h"
#include "game/objects/dirt/pollution_timer.h"
#include "game/objects/interactive_game_object.h"

namespace objects {

/// A building that cleans its zone while it burns fuel, also while the player is away. Its
/// inventory is the fuel slots, and its `TimeSpawn` the time up to which it has cleaned.
class InteractiveClearBuild : public InteractiveGameObject {
 public:
  const core::ResourceParameter& Fuel() const { return fuel; }

  void OnInteractive(Person person) override;

  using InteractiveGameObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 protected:
  void OnCreate() override;
  engine::Routine IEStart() override;
  void OnUpdateInvenory(core::Slot& slot) override;

 private:
  void Update() override;
  void CatchUp();
  void Clean(const PollutionChange& change, float minutes) const;

  core::ResourceParameter fuel;
  PollutionTimer timer;
  bool isCaughtUp = false;  ///< Burning before that would move the stamp, and lose the time away.
};

}  // namespace objects
