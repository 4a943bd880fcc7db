#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Walks its node over the scene's navigation mesh to a destination, on the ground, turning it to
/// face the way it goes, and keeps clear of the other agents and of the `NavBystander`s. The node's
/// pivot is the feet.
///
/// The agent is seated where its node stands when it is switched on, and again whenever anyone
/// else writes the node's pose: near the mesh it steps onto it, and farther away it stays put, is
/// not on the mesh, and does not move until it is seated once more. Switching it off, or on,
/// forgets the destination.
class NavAgent : public Component {
 public:
  static void Describe(Fields<NavAgent>& fields);

  /// The mesh's nearest point to the one last asked for, at once, even where the path there ends
  /// short of it; the node's own position when it has nowhere to go.
  Vector3 Destination() const;
  /// Sets off for the mesh's nearest point to `point`, by the mesh's shortest way. Where the mesh
  /// does not lead there, the agent goes as near as it can and waits. Gives whether there is a
  /// mesh.
  bool SetDestination(Vector3 point);
  /// Whether it has a way to walk and has not yet come to its end.
  bool HasPath() const { return !corners.empty(); }

  /// A stopped agent slows to a halt and keeps its destination, for when it is released.
  bool IsStopped() const { return isStopped; }
  void SetIsStopped(bool value) { isStopped = value; }

  /// Units a second along the ground, as it walks now.
  Vector3 Velocity() const { return velocity; }
  /// Whether it has been seated on the mesh.
  bool IsOnNavMesh();

  /// The pace that it walks at, in units a second.
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  /// How far from the destination it halts.
  float StoppingDistance() const { return stoppingDistance; }
  /// How much room it takes among the other agents.
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// Seats it afresh if the node has been moved by someone else since.
  void CatchUp();
  void Seat();
  void Plan();
  Vector3 Position() const { return GetNode().Position(); }

  /// Another agent or a bystander, as this one sees it.
  struct Other;
  /// The other agents that stand on the mesh, and the bystanders.
  std::vector<Other> Others() const;

  /// The velocity that the path asks for, before the others are taken into account.
  Vector3 PreferredVelocity();
  Vector3 AvoidOthers(Vector3 preferred, const std::vector<Other>& others) const;
  Vector3 KeepApart(Vector3 step, const std::vector<Other>& others) const;
  void Walk(Vector3 step);
  void Turn();
  void Write(Vector3 position, Quaternion rotation);
  void Arrive();

  float speed = 1.4f;          ///< Units a second.
  float acceleration = 8;      ///< Units a second, each second.
  float angularSpeed = 540;    ///< Degrees a second.
  float stoppingDistance = 0;  ///< Units.
  float radius = 0.35f;        ///< Units.

  Vector3 destination;
  bool hasDestination = false;
  bool isStopped = false;
  Vector3 velocity;

  std::uint64_t polygon = 0;  ///< The mesh's number for the polygon that it stands on.
  bool isSeated = false;
  bool isDisturbed = true;  ///< Its node has been moved by someone else.
  Vector3 written;          ///< Where it has put its node last.
  int generation = -1;      ///< Of the mesh that `place` and `corners` belong to.
  float replanTime = 0;     ///< Seconds since the path was last planned.
  bool needsPlan = false;   ///< The mesh has changed since.

  std::vector<Vector3> corners;  ///< Those still ahead, the last at the end of the way.
};

}  // namespace engine
