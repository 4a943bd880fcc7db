#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace world::simple_rope {

/// One link of a `Rope`, which moves it.
class RopeSection : public engine::Component {
 public:
  /// Takes where it is now as its rest, and its distances from the joints as their limits.
  void Init(engine::Ref<engine::Node> firstJoint, engine::Ref<engine::Node> lastJoints);

  engine::Vector3 Position() const { return GetNode().Position(); }
  void SetPosition(engine::Vector3 value) { GetNode().SetPosition(value); }
  engine::Vector3 OldPosition() const { return oldPosition; }      ///< After the last step.
  engine::Vector3 Velocity() const { return velocity; }            ///< In units a frame.
  engine::Vector3 Force() const { return force; }                  ///< The last pull.
  engine::Vector3 LocalPosition() const { return localPosition; }  ///< Its rest, in its parent.
  float MaxFirstDistance() const { return maxFirstDistance; }
  float MaxLastDistance() const { return maxLastDistance; }

 private:
  friend class Rope;

  engine::Vector3 oldPosition;
  engine::Vector3 velocity;
  engine::Vector3 force;
  engine::Vector3 localPosition;
  float maxFirstDistance = 0;
  float maxLastDistance = 0;
};

/// A rope whose ends follow two joints, while springs draw the sections between them back to where
/// they were authored. It takes one step a frame, however long the frame is.
class Rope : public engine::Component {
 public:
  static void Describe(engine::Fields<Rope>& fields);
  void Validate(engine::Problems& problems) const override;

  /// One step of a free section under a pull.
  void Snake(RopeSection& rope, engine::Vector3 force) const;

 private:
  void OnCreate() override;
  void Update() override;

  float intensity = 1;  ///< Not used by the simulation.
  float mass = 1;
  float stiffness = 1;
  float damping = 0.75f;  ///< The share of its speed that a section keeps from frame to frame.
  engine::Ref<engine::Node> jointFirst;
  engine::Ref<engine::Node> jointLast;  ///< Without one, that end hangs free.
  std::vector<engine::Ref<RopeSection>> ropeSections;
};

}  // namespace world::simple_rope
