/*
 * Points an arrow along a path from the player to a tracked node or build zone. `OnShow` and
 * `OnHide` choose the goal, `Update` refreshes the path, turns the arrow and decides whether it is
 * seen, and `LateUpdate` then moves it to the player. At most one of the two kinds of goal is set
 * at a time, since setting one clears the other.
 */
#include "game/player/tracker.h"

#include <algorithm>
#include <iterator>

#include "engine/base/fields/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/characters/movement/ai_path.h"
#include "game/core/event_bus.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/grid/build_collider.h"

namespace player {
namespace {

constexpr float kPathInterval = 0.5f;  ///< Seconds between two looks for the path.
constexpr float kNearGoal = 1.7f;      ///< Closer than this to a target's footprint, no arrow.
constexpr float kPointReached = 1.5f;  ///< Closer than this to a path point, turn to the next.
constexpr float kTurnRate = 10;        ///< Share of the remaining turn per second.

}  // namespace

ENGINE_REGISTER(Tracker);

void Tracker::Describe(engine::Fields<Tracker>& fields) {
  fields.Required("arrow", &Tracker::arrow);
}

void Tracker::OnCreate() {
  target = {};
  buildZone = {};
  radius = 0;
  SetArrowShown(false);
  core::EventBus::Subscribe(this);
  // The parent has to be remembered before the node is detached, as it is the position that
  // everything else here measures from.
  parent = GetNode().Parent();
  GetNode().SetParent({});
}

void Tracker::OnDestroy() { core::EventBus::Unsubscribe(this); }

void Tracker::OnShow(engine::Ref<engine::Node> goal) {
  if (!goal) return;
  target = goal;
  buildZone = {};
  // Already past the interval, so the next `Update` looks for a path at once and does not steer by
  // the previous goal's path.
  timeUpdatePath = 2 * kPathInterval;
  const engine::Ref<objects::BuildCollider> footprint = goal->Get<objects::BuildCollider>();
  radius = footprint ? footprint->Radius() : 0;
  SetArrowShown(true);
}

void Tracker::OnShow(engine::Ref<objects::BuildZone> zone) {
  if (!zone) return;
  timeUpdatePath = 2 * kPathInterval;
  radius = 0;
  target = {};
  buildZone = zone;
  SetArrowShown(true);
}

void Tracker::OnHide() {
  target = {};
  buildZone = {};
  radius = 0;
  SetArrowShown(false);
}

void Tracker::Update() {
  if (!parent) return;
  bool show = false;
  if (target) {
    UpdatePath(*target);
    // The footprint's radius is taken off first: with a radius of 2, a player 3.5 away has 1.5
    // left to go and the arrow hides.
    show = glm::distance(target->Position(), parent->Position()) - radius > kNearGoal;
  } else if (buildZone) {
    UpdatePath(buildZone->GetNode());
    show = !buildZone->ZoneContains(parent->Position());
  } else {
    return;
  }

  if (!path.empty()) {
    // The index stays in range because each new path resets it to 0 and `UpdatePath` never moves
    // it past the last point.
    const engine::Vector3 point = path[currentPathIndex];
    const engine::Vector3 position = GetNode().Position();
    // Height is dropped so that the arrow stays level on slopes.
    const engine::Vector3 heading{point.x - position.x, 0, point.z - position.z};
    if (glm::dot(heading, heading) >= 1e-10f) {
      // Capped for long frames: 0.2 s would give a share of 2 and turn the arrow beyond its
      // heading.
      const float share = std::min(1.0f, kTurnRate * engine::DeltaTime());
      GetNode().SetRotation(
          engine::Slerp(GetNode().Rotation(), engine::LookRotation(heading), share));
    }
  }
  if (show != arrow->IsActiveSelf()) SetArrowShown(show);
}

void Tracker::LateUpdate() {
  // The player's own copy goes with the location; the arrow then has no one to lead.
  if (!parent) {
    // The node was detached in `OnCreate`, so it does not go away with the player and has to
    // remove itself.
    GetNode().Destroy();
    return;
  }
  GetNode().SetPosition(parent->Position());
}

void Tracker::UpdatePath(const engine::Node& goal) {
  timeUpdatePath += engine::DeltaTime();
  if (timeUpdatePath >= kPathInterval) {
    path = characters::AIPath::GetSmoothPath(parent->Position(), goal.Position());
    currentPathIndex = 0;
    timeUpdatePath = 0;
  }
  if (path.empty()) return;
  // Moves on by at most one point a frame and stays on the last, so the arrow keeps pointing at
  // the path's end.
  if (glm::distance(path[currentPathIndex], parent->Position()) < kPointReached &&
      currentPathIndex < std::ssize(path) - 1) {
    ++currentPathIndex;
  }
}

void Tracker::SetArrowShown(bool value) { arrow->SetActive(value); }

}  // namespace player
