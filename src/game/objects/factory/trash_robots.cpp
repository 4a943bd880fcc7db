/*
 * Tracks which drop points are free, sends robots out one after another and puts trash piles on
 * the points. IEStart fills the free list once the level is loaded, GetPoint and PlacePile take
 * points out of it, and OnRemoveObject puts them back when the object on them is removed. That
 * cycle depends on the subscription to each object's removal signal, made in IEStart for objects
 * already standing on a point and in Spawn for new piles.
 */
#include "game/objects/factory/trash_robots.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/scene/node.h"
#include "game/characters/robots/trash/trash_robot.h"
#include "game/core/catalogue/object_data.h"
#include "game/objects/grid/build_collider.h"
#include "game/objects/grid/level_grid.h"
#include "game/objects/interactive_game_object.h"
#include "game/world/locations/level_manager.h"

namespace objects {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vector3;
using world::LevelManager;

constexpr double kSettleTime =
    1;  ///< Seconds after the level is loaded before the points are read.
// Compared with a squared distance, so the reach itself is about 0.71 units.
constexpr float kPointReach = 0.5f;  ///< The square of how near to a point an object stands on it.
constexpr float kLeastGap = 2;       ///< Seconds between two robots, at the least,
constexpr float kMostGap = 4;        ///< and at the most.
constexpr int kFullTurn = 360;

}  // namespace

ENGINE_REGISTER(TrashRobots);

void TrashRobots::Describe(engine::Fields<TrashRobots>& fields) {
  fields.Required("items", &TrashRobots::items);
  fields.Required("points", &TrashRobots::points);
  fields.Required("startSpawn", &TrashRobots::startSpawn);
  fields.Required("trashRobotPrefab", &TrashRobots::trashRobotPrefab);
}

void TrashRobots::Start() { StartRoutine(IEStart()); }

engine::Routine TrashRobots::IEStart() {
  while (!LevelManager::IsLoad()) co_await engine::NextFrame();
  co_await engine::Seconds(kSettleTime);

  // Until here the free list is empty, so a pile placed earlier finds no point and is not created.
  freePoints = points;
  // The loop walks a copy, so a change to the shared list cannot invalidate it.
  for (const Ref<InteractiveObject>& object : std::vector(InteractiveObject::All())) {
    // Height counts here: an object well above or below a point does not occupy it.
    const Ref<Node> point = PointAt(object->GetNode().Position(), false);
    if (!point) continue;
    std::erase(freePoints, point);
    object->OnRemoveCurrentObejct.Add(this, &TrashRobots::OnRemoveObject);
  }
}

// Robots

void TrashRobots::StartSpawn(int count, bool isRealtime) {
  if (isRealtime) StartRoutine(SendRobots(count));
}

engine::Routine TrashRobots::SendRobots(int count) {
  for (int i = 0; i < count; ++i) {
    // Checked before each robot, because the routine sleeps between them and either reference may
    // have become empty meanwhile.
    if (!trashRobotPrefab || !startSpawn) co_return;
    const Ref<Node> created = trashRobotPrefab->GetNode().Instantiate(
        startSpawn->Position(), engine::Euler({}), startSpawn);
    created->SetName(fmt::format("TrashRobot{}", ++countSent));
    if (const auto robot = created->Get<characters::robots::TrashRobot>()) {
      robot->StartMovement(this, startSpawn);
    }
    // With a count of 3, the robots leave at once, after 2 to 4 seconds, and after 4 to 8 seconds.
    co_await engine::Seconds(engine::RandomRange(kLeastGap, kMostGap));
  }
}

Ref<Node> TrashRobots::GetRandomPoint() const { return engine::RandomOf(points); }

const engine::AssetReference& TrashRobots::GetRandomPrefab() const {
  // Static, because the method returns a reference and the empty one must outlive the call.
  static const engine::AssetReference kNone;
  const Ref<core::ObjectData> kind = engine::RandomOf(items);
  return kind ? kind->AssetReferencePrefab() : kNone;
}

// Piles

bool TrashRobots::Fits(const InteractiveGameObject& templateObject, const Node& point) const {
  const Ref<LevelGrid> grid = LevelManager::Grid();
  if (!grid) return true;
  const Ref<BuildCollider> footprint = templateObject.GetBuildCollider();
  // The grid is asked about the centre of the footprint, which may lie away from the template's
  // own origin. Without a collider, the point itself is used.
  const Vector3 center = point.Position() + (footprint ? footprint->LocalCenter() : Vector3());
  return grid->CanAddObjectInGrid(center, Vector3());
}

Ref<Node> TrashRobots::GetPoint(const InteractiveGameObject& templateObject) {
  // Draws from a copy, so points that are rejected for this template stay free for another. Only
  // the chosen one leaves freePoints.
  std::vector<Ref<Node>> candidates = freePoints;
  for (std::size_t tries = freePoints.size(); tries > 0 && !candidates.empty(); --tries) {
    const auto drawn =
        candidates.begin() + engine::RandomRange(0, static_cast<int>(candidates.size()));
    const Ref<Node> point = *drawn;
    candidates.erase(drawn);
    if (!point || !Fits(templateObject, *point)) continue;
    std::erase(freePoints, point);
    return point;
  }
  return {};
}

void TrashRobots::Spawn(Ref<InteractiveGameObject> templateObject, Ref<Node> point) {
  if (!templateObject || !point) return;
  const engine::Quaternion turn = engine::Euler(0, engine::RandomRange(0, kFullTurn), 0);
  const Ref<Node> created =
      templateObject->GetNode().Instantiate(point->Position(), turn, &GetNode());
  const auto pile = created->Get<InteractiveGameObject>();
  if (!pile) return;
  pile->Spawn();
  // Without this the point would stay taken after the pile is gone.
  pile->OnRemoveCurrentObejct.Add(this, &TrashRobots::OnRemoveObject);
}

void TrashRobots::PlacePile(const engine::AssetReference& trash, Ref<Node> pointMove) {
  const engine::AssetReference& kind = trash ? trash : GetRandomPrefab();
  if (!kind) return;
  const auto templateObject = engine::LoadAsset<InteractiveGameObject>(kind.name);
  if (!templateObject) return;

  // A point that is no longer in the free list is refused even if the grid would take the pile, so
  // a point given out once is not given out again until it is freed.
  if (pointMove && std::ranges::count(freePoints, pointMove) > 0 &&
      Fits(*templateObject, *pointMove)) {
    std::erase(freePoints, pointMove);
    return Spawn(templateObject, pointMove);
  }
  Spawn(templateObject, GetPoint(*templateObject));
}

void TrashRobots::OnRemoveObject(Ref<InteractiveObject> object) {
  if (!object) return;
  // Height is ignored, so a pile that has come to rest higher or lower than its point still finds
  // it.
  const Ref<Node> point = PointAt(object->GetNode().Position(), true);
  // A point listed twice could be given to two piles, hence the check.
  if (point && std::ranges::count(freePoints, point) == 0) freePoints.push_back(point);
}

// An offset of 0.5 by 0.4 gives 0.41 and is near; 0.5 by 0.5 gives exactly 0.5 and is not. The
// first match in the order of points wins.
Ref<Node> TrashRobots::PointAt(Vector3 position, bool isFlat) const {
  const auto isNear = [&](const Ref<Node>& point) {
    Vector3 offset = point->Position() - position;
    if (isFlat) offset = engine::Flat(offset);
    return glm::dot(offset, offset) < kPointReach;
  };
  const auto found = std::ranges::find_if(points, isNear);
  return found == points.end() ? Ref<Node>() : *found;
}

}  // namespace objects
