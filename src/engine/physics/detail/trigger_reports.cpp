/*
 * Finds which volumes have begun or ceased to touch, and tells the listeners. `Compare` checks one
 * volume against its neighbours and notes each difference as a report; `Deliver` sorts the reports
 * and makes the calls. `touching` is kept on both sides of a pair, so once one volume has been
 * compared, the other finds the pair already recorded.
 */
#include "engine/physics/detail/trigger_reports.h"

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/detail/geometry.h"
#include "engine/physics/layers.h"
#include "engine/physics/trigger_listener.h"

namespace engine::detail {
namespace {

// `Touch` asks this in both directions, and one refusal is enough: layer 0 notices a use range on
// layer 12, but the range does not notice a layer 0 collider that is no mover, so they stay apart.
bool Notices(const Collider& collider, const Collider& other) {
  if (collider.GetNode().Layer() != kUseRangeLayer) return true;
  const int layer = other.GetNode().Layer();
  return layer == kPlayerLayer || layer == kCharacterLayer || other.IsMover();
}

bool AreOneThing(const Collider& first, const Collider& second) {
  if (&first.GetNode() == &second.GetNode()) return true;
  const Ref<Body> body = first.AttachedBody();
  return body && body == second.AttachedBody();
}

bool Touch(const Volume& first, const Volume& second) {
  if (&first == &second || !(first.isTrigger || second.isTrigger)) return false;
  if (!Notices(first.collider, second.collider)) return false;
  if (!Notices(second.collider, first.collider)) return false;
  if (!Overlaps(first.object, second.object)) return false;
  // A pair that touches already goes on touching even if both have since joined one body, so
  // joining alone brings no exit.
  return first.touching.contains(second.id) || !AreOneThing(first.collider, second.collider);
}

std::vector<Ref<TriggerListener>> ListenersOf(const Collider& collider) {
  std::vector<Ref<TriggerListener>> listeners = collider.GetNode().GetAll<TriggerListener>();
  const Ref<Body> body = collider.AttachedBody();
  // Without the comparison, a collider on the body's own node would tell each listener there
  // twice.
  if (body && &body->GetNode() != &collider.GetNode()) {
    std::ranges::copy(body->GetNode().GetAll<TriggerListener>(), std::back_inserter(listeners));
  }
  return listeners;
}

/// A listener that switches a collider off does not keep the others from hearing of it.
void Tell(Ref<Collider> collider, Ref<Collider> other, bool isEntry) {
  if (!collider) return;
  for (const Ref<TriggerListener>& listener : ListenersOf(*collider)) {
    // Tested on every turn, because a listener called earlier in the loop may have done away with
    // either.
    if (!listener || !other) continue;
    const Node& node = listener.As<Component>()->GetNode();
    if (!node.IsActive()) continue;
    try {
      isEntry ? listener->OnTriggerEnter(*other) : listener->OnTriggerExit(*other);
    } catch (const std::exception& error) {
      LogError("{}: {}", node.Path(), error.what());
    }
  }
}

}  // namespace

void TriggerReports::Compare(Volume& volume, const std::vector<Volume*>& nearby) {
  std::vector<Volume*> now;
  std::ranges::copy_if(nearby, std::back_inserter(now),
                       [&](const Volume* other) { return Touch(volume, *other); });

  std::vector<Volume*> left;
  for (const auto& [id, other] : volume.touching) {
    // The search needs `now` in order of id. It takes its order from `nearby`, which must
    // therefore come oldest first.
    if (!std::ranges::binary_search(now, id, {}, &Volume::id)) left.push_back(other);
  }
  // Exits are gathered before they are applied, because `SetTouching` erases from the very map
  // that the loop above walks.
  for (Volume* other : left) SetTouching(volume, *other, false);
  for (Volume* other : now) {
    if (!volume.touching.contains(other->id)) SetTouching(volume, *other, true);
  }
}

void TriggerReports::SetTouching(Volume& first, Volume& second, bool isTouching) {
  if (isTouching) {
    first.touching[second.id] = &second;
    second.touching[first.id] = &first;
  } else {
    first.touching.erase(second.id);
    second.touching.erase(first.id);
  }
  reports.push_back({isTouching, std::min(first.id, second.id), std::max(first.id, second.id)});
}

void TriggerReports::Deliver(const VolumesByAge& living) {
  // `isEntry` is compared first and false sorts before true, so an exit of 5 and 9 comes ahead of
  // an entry of 1 and 2.
  std::ranges::sort(reports);
  for (const Report& report : reports) {
    if (!living.contains(report.older) || !living.contains(report.newer)) continue;
    // Held as refs, since listeners in the first `Tell` may destroy a collider before the second.
    const Ref<Collider> older = &living.at(report.older)->collider;
    const Ref<Collider> newer = &living.at(report.newer)->collider;
    Tell(older, newer, report.isEntry);
    Tell(newer, older, report.isEntry);
  }
}

}  // namespace engine::detail
