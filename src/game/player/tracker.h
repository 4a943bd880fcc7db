#pragma once

#include <vector>

#include "engine/base/values/math.h"
#include "engine/scene/component.h"
#include "game/events/player_handlers.h"

namespace player {

/// The arrow at the player's feet that leads along the walkable path to the tracked quest's goal.
/// It is authored under the player, leaves that parent when created so as not to turn with the
/// player, and follows the player's position after every frame. Near the goal, or inside the
/// tracked build zone, the arrow hides.
class Tracker : public engine::Component, public events::ITrakerHandler {
 public:
  static void Describe(engine::Fields<Tracker>& fields);

  void OnShow(engine::Ref<engine::Node> goal) override;
  void OnShow(engine::Ref<objects::BuildZone> zone) override;
  void OnHide() override;

  /// The way to the goal, as it was last found; empty before the first look.
  const std::vector<engine::Vector3>& Path() const { return path; }
  /// The point of `Path` that the arrow turns to.
  int CurrentPathIndex() const { return currentPathIndex; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;

  void UpdatePath(const engine::Node& goal);
  void SetArrowShown(bool value);

  engine::Ref<engine::Node> arrow;  ///< A child, shown while there is some way to go.

  engine::Ref<engine::Node> parent;  ///< The player, whose position the tracker keeps.
  engine::Ref<engine::Node> target;
  engine::Ref<objects::BuildZone> buildZone;  ///< Tracked instead of `target`.
  int currentPathIndex = 0;
  std::vector<engine::Vector3> path;
  float timeUpdatePath = 0;  ///< Seconds since the path was last looked for.
  float radius = 0;          ///< Of the target's footprint, by which the goal is nearer.
};

}  // namespace player
