#include "engine/navigation/nav_agent.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/base/fields/fields.h"
#include "engine/navigation/detail/navigation_system.h"
#include "engine/navigation/detail/places.h"
#include "engine/navigation/nav_bystander.h"
#include "engine/navigation/queries.h"

namespace engine {
namespace {

static_assert(sizeof(dtPolyRef) <= sizeof(std::uint64_t));

using detail::kHeightTolerance;

constexpr float kSeatReach = 1;  ///< How far from the mesh a node may stand and still step onto it.
constexpr float kAnyDistance = 10'000;
constexpr float kCornerReach = 0.02f;   ///< A corner as near as this has been passed.
constexpr float kReplanPause = 0.25f;   ///< Seconds between two plans after changes of the mesh.
constexpr float kTurningSpeed = 0.05f;  ///< Slower than this, it keeps its heading.
constexpr int kMaxVisited = 16;

// Avoidance looks this many seconds ahead, at no more than a few of the nearest others, and
// chooses among turns of the way that the path asks for, at full pace and at half.
constexpr float kHorizon = 1.5f;
constexpr std::size_t kMaxNeighbours = 6;
constexpr std::array kTurns{0.0f,   20.0f, -20.0f, 40.0f,  -40.0f, 65.0f,
                            -65.0f, 90.0f, -90.0f, 130.0f, -130.0f};
constexpr std::array kPaces{1.0f, 0.5f};
constexpr float kPreferredWeight = 2;
constexpr float kCurrentWeight = 0.75f;
constexpr float kCollisionWeight = 2.5f;
constexpr float kLeftWeight = 0.05f;  ///< Both of two that meet keep right, and so pass.

const dtQueryFilter kAnyArea;

detail::NavigationSystem& Navigation() { return GetSystem<detail::NavigationSystem>(); }

float FlatDistance(Vector3 a, Vector3 b) { return glm::length(Flat(b - a)); }

/// The others that it might meet within the horizon, nearest first.
struct Neighbour {
  Vector3 offset;  ///< From this one, along the ground.
  Vector3 velocity;
  float reach = 0;  ///< The distance at which the two touch.
  bool isWalking = false;
};

/// Seconds until the two touch, if one goes at `velocity` and the other keeps on; 0 when they
/// touch already and close in further, and beyond the horizon when they never do.
float TimeToTouch(const Neighbour& other, Vector3 relative) {
  const float gap = glm::length(other.offset);
  if (gap < other.reach) return glm::dot(relative, other.offset) > 0 ? 0 : kHorizon * 2;

  const float a = glm::dot(relative, relative);
  const float b = glm::dot(other.offset, relative);
  const float c = glm::dot(other.offset, other.offset) - other.reach * other.reach;
  const float discriminant = b * b - a * c;
  if (a < 1e-6f || b <= 0 || discriminant < 0) return kHorizon * 2;
  return (b - std::sqrt(discriminant)) / a;
}

}  // namespace

struct NavAgent::Other {
  Vector3 offset;  ///< From this one, along the ground.
  Vector3 velocity;
  float radius = 0;
  bool isWalking = false;  ///< An agent on its way, which steers round this one as well.
};

ENGINE_REGISTER(NavAgent);

void NavAgent::Describe(Fields<NavAgent>& fields) {
  fields.Optional("speed", &NavAgent::speed).Within(0);
  fields.Optional("acceleration", &NavAgent::acceleration).Within(0);
  fields.Optional("angularSpeed", &NavAgent::angularSpeed).Within(0);
  fields.Optional("stoppingDistance", &NavAgent::stoppingDistance).Within(0);
  fields.Optional("radius", &NavAgent::radius).Within(0);
}

void NavAgent::OnEnable() {
  Navigation().Join(*this);
  hasDestination = false;
  corners.clear();
  velocity = {};
  Seat();
}

void NavAgent::OnDisable() {
  Navigation().Leave(*this);
  hasDestination = false;
  corners.clear();
  velocity = {};
  isSeated = false;
}

Vector3 NavAgent::Destination() const { return hasDestination ? destination : Position(); }

bool NavAgent::SetDestination(Vector3 point) {
  CatchUp();
  hasDestination = true;
  const dtNavMeshQuery* query = Navigation().Query();
  const auto nearest = query ? detail::NearestPlace(*query, point, kAnyDistance) : std::nullopt;
  destination = nearest ? detail::OnGround(nearest->point) : point;
  Plan();
  return query != nullptr;
}

bool NavAgent::IsOnNavMesh() {
  CatchUp();
  return isSeated;
}

void NavAgent::CatchUp() {
  if (!IsActiveAndEnabled()) return;
  // Someone else has put the node elsewhere.
  if (Position() != written) isDisturbed = true;
  if (isDisturbed || generation != Navigation().Generation()) Seat();
}

void NavAgent::Seat() {
  const bool wasMoved = std::exchange(isDisturbed, false);
  written = Position();
  const dtNavMeshQuery* query = Navigation().Query();
  generation = Navigation().Generation();
  isSeated = false;
  if (!query) return;

  const Vector3 position = Position();
  const auto nearest = detail::NearestPlace(*query, position, kSeatReach + kHeightTolerance);
  if (!nearest) return;
  const Vector3 ground = detail::OnGround(nearest->point);
  if (glm::distance(ground, position) > kSeatReach) return;

  isSeated = true;
  polygon = nearest->polygon;
  if (ground != position) Write(ground, GetNode().Rotation());
  if (wasMoved || replanTime >= kReplanPause) {
    Plan();
  } else {
    needsPlan = true;
  }
}

void NavAgent::Plan() {
  corners.clear();
  replanTime = 0;
  needsPlan = false;
  if (!hasDestination || !isSeated) return;

  const NavPath path = FindNavPath(Position(), destination);
  if (path.corners.empty()) return;
  corners.assign(path.corners.begin() + 1, path.corners.end());
  // Where it stands already, the way has come to its end.
  if (corners.empty() || glm::distance(corners.back(), Position()) <= kCornerReach) corners.clear();
}

void NavAgent::Update() {
  CatchUp();
  replanTime += DeltaTime();
  if (needsPlan && replanTime >= kReplanPause) Plan();
  if (!isSeated || DeltaTime() <= 0) {
    velocity = {};
    return;
  }

  const Vector3 preferred = PreferredVelocity();
  // Only one that moves, or means to, need look about.
  if (preferred == Vector3() && velocity == Vector3()) return;
  const std::vector<Other> others = Others();
  velocity = MoveTowards(velocity, AvoidOthers(preferred, others), acceleration * DeltaTime());
  if (velocity == Vector3()) return;
  Walk(KeepApart(velocity * DeltaTime(), others));
  Turn();
}

std::vector<NavAgent::Other> NavAgent::Others() const {
  std::vector<Other> others;
  const Vector3 position = Position();
  for (const Ref<NavAgent>& agent : Navigation().Agents()) {
    if (agent.Get() == this || !agent->isSeated) continue;
    others.push_back({.offset = Flat(agent->Position() - position),
                      .velocity = agent->velocity,
                      .radius = agent->radius,
                      .isWalking = agent->HasPath() && !agent->isStopped});
  }
  for (const Ref<NavBystander>& bystander : Navigation().Bystanders()) {
    others.push_back({.offset = Flat(bystander->GetNode().Position() - position),
                      .velocity = bystander->Velocity(),
                      .radius = bystander->Radius()});
  }
  return others;
}

Vector3 NavAgent::PreferredVelocity() {
  if (corners.empty()) return {};
  const Vector3 position = Position();
  while (corners.size() > 1 && FlatDistance(position, corners.front()) <= kCornerReach) {
    corners.erase(corners.begin());
  }

  float remaining = glm::distance(position, corners.front());
  for (std::size_t index = 1; index < corners.size(); ++index) {
    remaining += glm::distance(corners[index - 1], corners[index]);
  }
  const float ahead = remaining - stoppingDistance;
  if (ahead <= kCornerReach) {
    Arrive();
    return {};
  }
  if (isStopped) return {};

  // It slows down in time to halt at the end, and never steps past it in one frame.
  const float pace = std::min({speed, std::sqrt(2 * acceleration * ahead), ahead / DeltaTime()});
  return Normalized(Flat(corners.front() - position)) * pace;
}

void NavAgent::Arrive() {
  corners.clear();
  velocity = {};
}

Vector3 NavAgent::AvoidOthers(Vector3 preferred, const std::vector<Other>& others) const {
  const float pace = glm::length(preferred);
  if (pace <= 0) return preferred;

  std::vector<Neighbour> neighbours;
  for (const Other& other : others) {
    const Neighbour neighbour{.offset = other.offset,
                              .velocity = other.velocity,
                              .reach = radius + other.radius,
                              .isWalking = other.isWalking};
    const float range = neighbour.reach + (speed + glm::length(other.velocity)) * kHorizon;
    if (glm::length(neighbour.offset) <= range) neighbours.push_back(neighbour);
  }
  if (neighbours.empty()) return preferred;
  std::ranges::sort(neighbours, {}, [](const Neighbour& each) { return glm::length(each.offset); });
  if (neighbours.size() > kMaxNeighbours) neighbours.resize(kMaxNeighbours);

  const float scale = 1 / std::max(speed, pace);
  const auto collision = [&](Vector3 candidate) {
    float soonest = kHorizon;
    for (const Neighbour& other : neighbours) {
      // Of two that walk, each takes half of the way round.
      const Vector3 relative = other.isWalking ? 2.0f * candidate - velocity - other.velocity
                                               : candidate - other.velocity;
      soonest = std::min(soonest, TimeToTouch(other, relative));
    }
    return soonest < kHorizon ? (kHorizon - soonest) / kHorizon : 0;
  };
  const auto penalty = [&](Vector3 candidate, float turn, float risk) {
    return kPreferredWeight * glm::length(candidate - preferred) * scale +
           kCurrentWeight * glm::length(candidate - velocity) * scale + kCollisionWeight * risk +
           (turn < 0 ? kLeftWeight : 0);
  };

  Vector3 best;
  float lowest = penalty(best, 0, collision(best));
  // A halt beside someone who stands in the way would last for ever: a way round that meets
  // nobody is taken before it.
  std::optional<Vector3> clearWay;
  float clearLowest = 0;
  for (const float pacing : kPaces) {
    for (const float turn : kTurns) {
      const Vector3 candidate = Euler(0, turn, 0) * preferred * pacing;
      const float risk = collision(candidate);
      const float cost = penalty(candidate, turn, risk);
      if (cost < lowest) {
        lowest = cost;
        best = candidate;
      }
      if (risk <= 0 && (!clearWay || cost < clearLowest)) {
        clearWay = candidate;
        clearLowest = cost;
      }
    }
  }
  if (best == Vector3() && clearWay) return *clearWay;
  return best;
}

Vector3 NavAgent::KeepApart(Vector3 step, const std::vector<Other>& others) const {
  for (const Other& other : others) {
    const Vector3 offset = other.offset;
    const float gap = glm::length(offset);
    const float reach = radius + other.radius;
    if (gap <= 0 || gap > reach + glm::length(step)) continue;
    const float closing = glm::dot(step, offset / gap);
    if (closing > 0 && glm::length(offset - step) < reach) step -= offset / gap * closing;
  }
  return step;
}

void NavAgent::Walk(Vector3 step) {
  const dtNavMeshQuery* query = Navigation().Query();
  if (!query || glm::length(step) <= 0) return;
  if (!query->isValidPolyRef(static_cast<dtPolyRef>(polygon), &kAnyArea)) {
    Seat();
    if (!isSeated) return;
  }

  const Vector3 start = Position();
  const Vector3 goal = start + step;
  std::array<dtPolyRef, kMaxVisited> visited{};
  int visitedCount = 0;
  Vector3 reached = start;
  query->moveAlongSurface(static_cast<dtPolyRef>(polygon), &start.x, &goal.x, &kAnyArea, &reached.x,
                          visited.data(), &visitedCount, kMaxVisited);
  if (visitedCount > 0) polygon = visited[visitedCount - 1];

  const Vector3 end = detail::OnGround({reached.x, start.y, reached.z});
  // Against a wall, or another, it goes slower than it meant to.
  velocity = Flat(end - start) / DeltaTime();
  Write(end, GetNode().Rotation());
}

void NavAgent::Turn() {
  if (glm::length(velocity) < kTurningSpeed) return;
  const Quaternion rotation = GetNode().Rotation();
  const Quaternion heading = LookRotation(Flat(velocity));
  const float angle = Angle(rotation, heading);
  const float share = angle > 0 ? std::min(1.0f, angularSpeed * DeltaTime() / angle) : 1;
  Write(Position(), Slerp(rotation, heading, share));
}

void NavAgent::Write(Vector3 position, Quaternion rotation) {
  GetNode().SetPosition(position);
  GetNode().SetRotation(rotation);
  written = Position();
}

}  // namespace engine
