/*
 * Simulates a rope as separate sections, each drawn to its own rest position and not to its
 * neighbours. Init records the rest and the distances to the joints once, at creation, and Update
 * then pins the ends and passes the other sections to Snake. Velocity and the last position are
 * kept in the sections between frames.
 */
#include "game/world/simple_rope/rope.h"

#include "engine/base/fields/fields.h"

namespace world::simple_rope {
namespace {

using engine::Vector3;

// Pulls a point that is too far away straight towards the joint by the excess. At distance 5 with
// a limit of 3 it moves by 2; within the limit the excess is 0 and the point stays.
Vector3 KeptWithin(Vector3 point, const engine::Node& joint, float maxDistance) {
  const Vector3 toJoint = joint.Position() - point;
  return point + engine::Normalized(toJoint) * std::max(glm::length(toJoint) - maxDistance, 0.0f);
}

// Worked out afresh at each call, so the rest position moves and turns with the parent. Without a
// parent, local and world positions are the same.
Vector3 RestOf(const RopeSection& section) {
  const auto parent = section.GetNode().Parent();
  return parent ? parent->ToWorld(section.LocalPosition()) : section.LocalPosition();
}

}  // namespace

ENGINE_REGISTER(RopeSection);
ENGINE_REGISTER(Rope);

void RopeSection::Init(engine::Ref<engine::Node> firstJoint, engine::Ref<engine::Node> lastJoints) {
  localPosition = GetNode().LocalPosition();
  oldPosition = Position();
  // A limit stays 0 when its joint is absent, so it must not be applied without testing for the
  // joint first, as Snake does for the last one.
  if (firstJoint) maxFirstDistance = glm::distance(oldPosition, firstJoint->Position());
  if (lastJoints) maxLastDistance = glm::distance(oldPosition, lastJoints->Position());
}

void Rope::Describe(engine::Fields<Rope>& fields) {
  fields.Optional("intensity", &Rope::intensity);
  fields.Optional("mass", &Rope::mass);
  fields.Optional("stiffness", &Rope::stiffness);
  fields.Optional("damping", &Rope::damping);
  fields.Required("jointFirst", &Rope::jointFirst);
  fields.Optional("jointLast", &Rope::jointLast);
  fields.Optional("ropeSections", &Rope::ropeSections);
}

void Rope::Validate(engine::Problems& problems) const {
  if (mass <= 0) problems.push_back("mass must be above 0");
}

void Rope::OnCreate() {
  for (const auto& section : ropeSections) section->Init(jointFirst, jointLast);
}

void Rope::Update() {
  for (std::size_t index = 0; index < ropeSections.size(); ++index) {
    RopeSection& section = *ropeSections[index];
    if (index == 0) {
      section.SetPosition(jointFirst->Position());
    } else if (index + 1 == ropeSections.size() && jointLast) {
      section.SetPosition(jointLast->Position());
    } else {
      Snake(section, (RestOf(section) - section.Position()) * stiffness);
    }
  }
}

void Rope::Snake(RopeSection& rope, Vector3 force) const {
  rope.force = force;
  // With the default values, a section at rest 1 unit from its place gets a velocity of 0.75 * (0
  // + 1) = 0.75. In the next frame the pull is 0.25 and the velocity 0.75 * (0.75 + 0.25) = 0.75,
  // so it swings past to 1.5 if no limit stops it.
  rope.velocity = damping * (rope.velocity + force / mass);
  Vector3 point = KeptWithin(rope.oldPosition + rope.velocity, *jointFirst, rope.maxFirstDistance);
  // Applied second, so the last joint's limit wins where both can't be met.
  if (jointLast) point = KeptWithin(point, *jointLast, rope.maxLastDistance);
  rope.SetPosition(point);
  rope.oldPosition = rope.Position();
}

}  // namespace world::simple_rope
