// The shapes that are swept round an axis or along a curve: the lathe and the tube.

#include <glm/gtc/constants.hpp>

#include "tools/content/shapes/shape.h"

namespace content {
namespace {

using engine::Quaternion;
using engine::Vector4;

/// Builds a surface from round cross-sections.
class Sweep {
 public:
  explicit Sweep(int sides, bool isCapped = true) : sides(sides), isCapped(isCapped) {
    if (sides < 3) throw engine::Error("it needs at least 3 sides");
  }

  /// The section is level until it is turned. `color` is for the band that leads up to it.
  void Add(Vector3 center, Quaternion turn, float radius, std::optional<Color> color = {}) {
    std::vector<Vector3> points;
    for (int side = 0; side < (radius > 0 ? sides : 1); ++side) {
      const float angle = (side + 0.5f) * glm::two_pi<float>() / sides;
      points.push_back(center + turn * Vector3(std::sin(angle), 0, std::cos(angle)) * radius);
    }
    std::vector<int> loop = surface.Add(points);
    if (last.empty()) {
      Cap({loop.rbegin(), loop.rend()}, color);
    } else {
      surface.Bridge(last, loop, color);
    }
    last = std::move(loop);
  }

  Surface Finish(std::optional<Color> color = {}) {
    Cap(last, color);
    return std::move(surface);
  }

 private:
  void Cap(std::vector<int> loop, std::optional<Color> color) {
    if (isCapped && loop.size() > 1) surface.faces.push_back({std::move(loop), color});
  }

  int sides;
  bool isCapped;
  Surface surface;
  std::vector<int> last;
};

struct ProfilePoint {
  static void Describe(engine::Fields<ProfilePoint>& fields) {
    fields.Required("radius", &ProfilePoint::radius);
    fields.Required("height", &ProfilePoint::height);
    fields.Optional("color", &ProfilePoint::color);
  }

  float radius = 0;
  float height = 0;
  std::optional<Color> color;  ///< From this point to the next.
};

class LathedProfile : public Shape {
 public:
  static void Describe(engine::Fields<LathedProfile>& fields) {
    fields.Required("profile", &LathedProfile::profile);
    fields.Optional("sides", &LathedProfile::sides);
    fields.Optional("capped", &LathedProfile::capped);
  }

  Surface Build() const override {
    if (profile.size() < 2) throw engine::Error("a lathe needs at least two points");
    Sweep sweep(sides, capped);
    std::optional<Color> color = profile.front().color;
    for (const ProfilePoint& point : profile) {
      sweep.Add({0, point.height, 0}, {}, point.radius, color);
      color = point.color;
    }
    return sweep.Finish(color);
  }

 private:
  std::vector<ProfilePoint> profile;  ///< Up the outside, and down the inside of a vessel.
  int sides = 8;
  bool capped = true;
};

class CurvedTube : public Shape {
 public:
  static void Describe(engine::Fields<CurvedTube>& fields) {
    fields.Required("path", &CurvedTube::path);
    fields.Optional("sides", &CurvedTube::sides);
  }

  Surface Build() const override {
    if (path.size() < 2) throw engine::Error("a tube needs at least two points");
    Sweep sweep(sides);
    Quaternion turn;
    for (std::size_t i = 0; i < path.size(); ++i) {
      const Vector3 here = path[i];
      const Vector3 before = path[i == 0 ? i : i - 1];
      const Vector3 after = path[std::min(i + 1, path.size() - 1)];
      // Turning each section as little as possible from the last keeps the tube from twisting.
      const Vector3 along = engine::Normalized(here - before) + engine::Normalized(after - here);
      turn = engine::FromToRotation(turn * engine::kUp, along) * turn;
      sweep.Add(here, turn, path[i].w);
    }
    return sweep.Finish();
  }

 private:
  std::vector<Vector4> path;  ///< x, y, z and the radius there.
  int sides = 6;
};

const bool kAreAdded = AddShapeKind<LathedProfile>("lathe") && AddShapeKind<CurvedTube>("tube");

}  // namespace
}  // namespace content
