#pragma once

#include "game/objects/interactive_game_object.h"

namespace objects {

/// A construction site. It waits for its building's resources, is built by hand, and then gives way
/// to the building. Its kind is the building's, and its inventory what has been handed over.
class FoundationObject : public InteractiveGameObject {
 public:
  static void Describe(engine::Fields<FoundationObject>& fields);

  /// Whether all the resources are in, so that using it builds it.
  bool IsBuilding() const { return isBuilding; }
  /// Seconds of work done. They are not saved.
  float TimeBuild() const { return timeBuild; }
  void SetTimeBuild(float value) { timeBuild = value; }

  void OnPersonSelect(Person person, bool value) override;
  void OnInteractive(Person person) override;

  /// Fills it with the resources. Taking them from the player, who may be nobody, is the caller's.
  void OnCanBuild(engine::Ref<player::PlayerController> playerController);
  /// Gives back what fits of them. A site that is emptied in this way is gone.
  void Take(engine::Ref<player::PlayerController> playerController);

  /// Shows the work going on, for a job of `time` seconds in all.
  void StartBuild(float time) { StartAnimation(timeBuild, time); }
  void EndBuild() { StopAnimation(); }
  /// Has the building made, which takes the site's place a frame or more later.
  void OnBuild();

  core::LocationObject GetLocationObject() const override;

 protected:
  engine::Routine IEStart() override;

 private:
  bool HoldsAllResources() const;
  void GiveWayTo(engine::Ref<engine::Node> building);

  engine::Signal<> onSupplied;  ///< For showing the resources.

  bool isBuilding = false;
  float timeBuild = 0;
  bool startBuild = false;  ///< The building has been asked for.
};

}  // namespace objects
