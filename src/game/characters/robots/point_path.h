#pragma once

#include <vector>

#include "engine/base/values/math.h"
#include "engine/scene/component.h"

namespace characters::robots {

/// One waypoint of a guard's round, where its node stands.
class Point : public engine::Component {
 public:
  static void Describe(engine::Fields<Point>& fields);

  /// Seconds that a guard waits on reaching it.
  float TimeWait() const { return timeWait; }
  /// Whether the waiting guard faces a random way, rather than the way it came in.
  bool IsRandomRotate() const { return randomRotate; }

 private:
  float timeWait = 0;
  bool randomRotate = false;
};

/// A guard's round: its waypoints in order, the last leading back to the first. The points are
/// authored, or gathered from the nodes below by `FindPoints`.
class PointPath : public engine::Component {
 public:
  static void Describe(engine::Fields<PointPath>& fields);

  /// Takes the `Point`s of this node and of its active descendants, in the order of the tree.
  void FindPoints();

  int Count() const { return static_cast<int>(points.size()); }
  engine::Ref<Point> GetPoint(int index) const { return points.at(index); }
  /// The nearest to `position`, the earlier one of the route on a tie; none for an empty route.
  engine::Ref<Point> GetNearestPoint(engine::Vector3 position) const;
  /// Its index, or -1 for an empty route.
  int GetIndexNearestPoint(engine::Vector3 position) const;
  /// The index of `point` in the route, or -1.
  int IndexOf(const engine::Ref<Point>& point) const;
  /// The one after `point`: after the last, and for one not on the route, the first. None for an
  /// empty route.
  engine::Ref<Point> GetNextPoint(const engine::Ref<Point>& point) const;

 private:
  std::vector<engine::Ref<Point>> points;
};

}  // namespace characters::robots
