#pragma once

#include "game/objects/dirt/pollution_timer.h"
#include "game/objects/interactive_game_object.h"

namespace objects {

/// Rubbish, which pollutes its zone for as long as it lies there. Its `TimeSpawn` is the moment up
/// to which that has been counted; the time since is caught up in whole minutes.
class InteractiveDirt : public InteractiveGameObject {
 public:
  static void Describe(engine::Fields<InteractiveDirt>& fields);

  /// What taking it away does to its zone: ground, water and air together.
  virtual float Pollution() const;

  bool IsStopPolluton() const { return isStopPollution; }
  void SetStopPollution(bool value) { isStopPollution = value; }

 protected:
  engine::Routine IEStart() override;
  void Update() override;

  /// Makes the grass around it dirty, if it has a stamp for that.
  void StainGrass();

 private:
  void Pollute(const PollutionChange& change, float minutes) const;

  bool isStopPollution = false;
  bool isStart = false;  ///< It has caught up.
  PollutionTimer timer;
};

}  // namespace objects
