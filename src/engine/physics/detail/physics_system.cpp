/*
 * Holds a volume for each enabled collider and keeps Bullet's world in line with them. Changes
 * only put a volume on two lists: stale, which CatchUp empties before a query or step, and
 * unreported, which waits for the next trigger report. Refresh then rebuilds, moves or takes out
 * the Bullet object. A fixed step catches up, runs the dynamics, which may move nodes, and then
 * reports triggers, which catches up again.
 */
#include "engine/physics/detail/physics_system.h"

#include "engine/physics/body.h"
#include "engine/physics/detail/trigger_reports.h"

namespace engine::detail {
namespace {

/// Gathers the volumes among the leaves of the broad phase's trees.
struct Gatherer : btDbvt::ICollide {
  using ICollide::Process;

  void Process(const btDbvtNode* leaf) override {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Rigid bodies of the dynamics have no user pointer and are left out; their colliders' own
    // volumes stand for them.
    if (void* volume = object->getUserPointer()) found.push_back(static_cast<Volume*>(volume));
  }

  /// The shape of the trees depends on addresses, which must not show in any result.
  std::vector<Volume*> OldestFirst() {
    std::ranges::sort(found, {}, &Volume::id);
    return std::move(found);
  }

  std::vector<Volume*> found;
};

}  // namespace

std::unique_ptr<Volume> PhysicsSystem::Add(Collider& collider) {
  std::unique_ptr<Volume> volume(new Volume{.collider = collider, .id = ++lastId});
  volume->object.setUserPointer(volume.get());
  // Asleep, so that Bullet does not update its box at each step.
  volume->object.setActivationState(ISLAND_SLEEPING);
  volumes[volume->id] = volume.get();
  MarkChanged(*volume);
  return volume;
}

void PhysicsSystem::Remove(Volume& volume) {
  Displace(volume);
  // The volume is about to go, so no partner or list may still point to it.
  for (const auto& [id, other] : volume.touching) other->touching.erase(volume.id);
  for (VolumesByAge* list : {&volumes, &stale, &unreported}) list->erase(volume.id);
}

void PhysicsSystem::MarkChanged(Volume& volume) {
  stale[volume.id] = &volume;
  unreported[volume.id] = &volume;
}

std::vector<Volume*> PhysicsSystem::Within(const Bounds& area) {
  CatchUp();
  Gatherer gatherer;
  const auto box = btDbvtVolume::FromMM(ToBullet(area.min), ToBullet(area.max));
  for (const btDbvt& tree : broadphase.m_sets) tree.collideTV(tree.m_root, box, gatherer);
  return gatherer.OldestFirst();
}

std::vector<Volume*> PhysicsSystem::Along(Vector3 from, Vector3 to) {
  if (from == to) return {};
  CatchUp();
  Gatherer gatherer;
  for (const btDbvt& tree : broadphase.m_sets) {
    btDbvt::rayTest(tree.m_root, ToBullet(from), ToBullet(to), gatherer);
  }
  return gatherer.OldestFirst();
}

void PhysicsSystem::FixedStep() {
  CatchUp();
  dynamics.Step();
  ReportTriggers();
}

void PhysicsSystem::CatchUp() {
  for (const auto& [id, volume] : stale) Refresh(*volume);
  stale.clear();
}

void PhysicsSystem::Refresh(Volume& volume) {
  const Collider& collider = volume.collider;
  const Ref<Body> body = collider.AttachedBody();
  const bool isOnDynamicBody = body && body->IsDynamic();
  const ColliderShape shape = collider.Shape();
  if (shape != volume.builtFrom || collider.IsTrigger() != volume.isTrigger ||
      isOnDynamicBody != volume.isOnDynamicBody) {
    // Taken out before its shape is replaced, since the world still uses the old one, and Place
    // must choose the filter anew.
    Displace(volume);
    volume.builtFrom = shape;
    volume.isTrigger = collider.IsTrigger();
    volume.isOnDynamicBody = isOnDynamicBody;
    volume.shape = shapes.Build(shape, volume.isTrigger || isOnDynamicBody);
  }

  const Vector3 center = collider.WorldCenter();
  // A later change brings it back through Place once it has a shape and a finite centre.
  if (!volume.shape || !IsFinite(center)) return Displace(volume);
  volume.object.setWorldTransform(At(center, collider.GetNode().Rotation()));
  volume.IsPlaced() ? world.updateSingleAabb(&volume.object) : Place(volume);
}

void PhysicsSystem::Place(Volume& volume) {
  // A dynamic body collides through a shape of its own; its volumes serve queries and triggers.
  const bool stopsBodies = !volume.isTrigger && !volume.isOnDynamicBody;
  volume.object.setCollisionShape(volume.shape.get());
  // A mask of 0 meets no body, yet the object stays in the trees where queries find it.
  world.addCollisionObject(&volume.object, btBroadphaseProxy::StaticFilter,
                           stopsBodies ? btBroadphaseProxy::DefaultFilter : 0);
  // Bullet balances its tree only while it simulates, which is seldom.
  broadphase.m_sets[0].optimizeIncremental(1);
}

void PhysicsSystem::Displace(Volume& volume) {
  if (volume.IsPlaced()) world.removeCollisionObject(&volume.object);
}

void PhysicsSystem::ReportTriggers() {
  CatchUp();
  TriggerReports reports;
  // The list is emptied first, so what is marked from here on waits for the next step.
  for (const auto& [id, volume] : std::exchange(unreported, {})) {
    std::vector<Volume*> nearby;
    // A volume that is out of the world has no handle and is compared with an empty list.
    if (const btBroadphaseProxy* proxy = volume->object.getBroadphaseHandle()) {
      nearby = Within({FromBullet(proxy->m_aabbMin), FromBullet(proxy->m_aabbMax)});
    }
    reports.Compare(*volume, nearby);
  }
  reports.Deliver(volumes);
}

}  // namespace engine::detail
