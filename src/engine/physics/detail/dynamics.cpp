/*
 * Runs the dynamic bodies through Bullet and copies the outcome to their nodes. Add only lists a
 * body; its rigid body is built at the next Step, from the solid colliders it then has. Each Step
 * first takes in node changes and gathered forces, then simulates if a body is awake, then writes
 * back the awake ones. The rigid body sits at the centre of mass, so nodeToMass converts between
 * its pose and the node's.
 */
#include "engine/physics/detail/dynamics.h"

#include "engine/physics/body.h"

namespace engine::detail {
namespace {

constexpr double kGravity = 9.81;
constexpr double kFriction = 0.8;
constexpr double kSpinDamping = 0.3;  ///< Lets round things come to rest.

btTransform PoseOf(const Node& node) { return At(node.Position(), node.Rotation()); }

std::vector<Ref<Collider>> SolidCollidersOf(Body& body) {
  auto colliders = body.GetNode().GetAllInChildren<Collider>();
  std::erase_if(colliders, [&](const Ref<Collider>& collider) {
    // A collider below a nested body belongs to that body, not to this one.
    return !collider->IsEnabled() || collider->IsTrigger() || collider->AttachedBody() != &body;
  });
  return colliders;
}

}  // namespace

struct Dynamics::Simulated {
  Simulated(Body& body, btDynamicsWorld& world) : body(body), world(world) {}
  ~Simulated() {
    if (rigid) world.removeRigidBody(&*rigid);
  }

  void Build(ShapeFactory& shapes);
  void ReadNode();
  void WriteNode();

  Body& body;
  btDynamicsWorld& world;
  Vector3 force;

  // Keeps the parts alive, as the compound shape holds only plain pointers to them.
  std::vector<std::shared_ptr<btCollisionShape>> parts;
  btCompoundShape shape;
  std::optional<btRigidBody> rigid;  ///< Built at its first step, around its centre of mass.
  btTransform nodeToMass;
  Matrix written{0};  ///< The node's pose when the two last agreed.
};

void Dynamics::Simulated::Build(ShapeFactory& shapes) {
  const Node& node = body.GetNode();
  const auto colliders = SolidCollidersOf(body);
  Vector3 center = colliders.empty() ? node.Position() : Vector3();
  for (const auto& collider : colliders) {
    // A plain average that ignores size: two boxes centred at x 0 and x 4 balance at 2.
    center += collider->WorldBounds().Center() / static_cast<float>(colliders.size());
  }
  const btTransform massPose = At(center, node.Rotation());
  nodeToMass = PoseOf(node).inverseTimes(massPose);

  for (const auto& collider : colliders) {
    const std::shared_ptr<btCollisionShape> part = shapes.Build(collider->Shape(), true);
    if (!part) continue;
    const btTransform pose = At(collider->WorldCenter(), collider->GetNode().Rotation());
    shape.addChildShape(massPose.inverseTimes(pose), part.get());
    parts.push_back(part);
  }

  btVector3 inertia(0, 0, 0);
  if (!parts.empty()) shape.calculateLocalInertia(body.Mass(), inertia);
  rigid.emplace(body.Mass(), nullptr, &shape, inertia);
  rigid->setCenterOfMassTransform(massPose);
  rigid->setFriction(kFriction);
  rigid->setDamping(0, kSpinDamping);

  // Keeps small, fast pieces from passing through ground that has no thickness.
  if (!parts.empty()) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    // A thinnest side of 0.2 gives 0.05 for both values: moving further than that in a step turns
    // on Bullet's sweep.
    const double thickness = (max - min)[(max - min).minAxis()];
    rigid->setCcdMotionThreshold(thickness / 4);
    rigid->setCcdSweptSphereRadius(thickness / 4);
  }
  world.addRigidBody(&*rigid);
}

void Dynamics::Simulated::ReadNode() {
  // Differs at the first step, or when something other than WriteNode has moved the node; the
  // rigid body then follows it and wakes.
  if (body.GetNode().LocalToWorld() != written) {
    rigid->setCenterOfMassTransform(PoseOf(body.GetNode()) * nodeToMass);
    rigid->activate();
  }
  if (force != Vector3()) {
    rigid->applyCentralForce(ToBullet(std::exchange(force, {})));
    rigid->activate();
  }
}

void Dynamics::Simulated::WriteNode() {
  Node& node = body.GetNode();
  const btTransform pose = rigid->getWorldTransform() * nodeToMass.inverse();
  node.SetPosition(FromBullet(pose.getOrigin()));
  node.SetRotation(FromBullet(pose.getRotation()));
  // Read back from the node, so that rounding in its setters does not look like a move next time.
  written = node.LocalToWorld();
}

Dynamics::Dynamics(btDynamicsWorld& world, ShapeFactory& shapes) : world(world), shapes(shapes) {
  world.setGravity({0, -kGravity, 0});
  world.setForceUpdateAllAabbs(false);
  world.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

Dynamics::~Dynamics() = default;

void Dynamics::Add(Body& body) { bodies.push_back(std::make_unique<Simulated>(body, world)); }

void Dynamics::Remove(Body& body) {
  std::erase_if(bodies, [&](const auto& each) { return &each->body == &body; });
}

void Dynamics::AddForce(Body& body, Vector3 force) {
  for (const auto& each : bodies) {
    if (&each->body == &body) each->force += force;
  }
}

void Dynamics::Step() {
  for (const auto& each : bodies) {
    if (!each->rigid) each->Build(shapes);
    each->ReadNode();
  }
  if (std::ranges::none_of(bodies, [](const auto& each) { return each->rigid->isActive(); }))
    return;

  // With no substeps allowed, Bullet takes the whole time as one step and does not interpolate.
  world.stepSimulation(kFixedStep, 0);
  for (const auto& each : bodies) {
    // Sleeping bodies leave their nodes alone, so their colliders are not marked as changed.
    if (each->rigid->isActive()) each->WriteNode();
  }
}

}  // namespace engine::detail
