// The shapes that are defined by a size: the bevelled box and the blob.

#include "tools/content/shapes/shape.h"

namespace content {
namespace {

/// Adds a face of a convex solid around the origin, whichever way its corners run.
void AddOutward(Surface& surface, std::vector<int> corners) {
  Surface::Face face{std::move(corners)};
  if (glm::dot(surface.Facing(face), surface.Center(face)) < 0) std::ranges::reverse(face.corners);
  surface.faces.push_back(std::move(face));
}

class BevelledBox : public Shape {
 public:
  static void Describe(engine::Fields<BevelledBox>& fields) {
    fields.Required("size", &BevelledBox::size);
    fields.Optional("bevel", &BevelledBox::bevel);
    fields.Optional("taper", &BevelledBox::taper);
  }

  Surface Build() const override {
    Surface surface;
    AddPoints(surface);
    for (int axis = 0; axis < 3; ++axis) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      for (const int side : {0, 1 << axis}) {
        AddOutward(surface, {Point(side, axis), Point(side | 1 << u, axis),
                             Point(side | 1 << u | 1 << v, axis), Point(side | 1 << v, axis)});
      }
    }
    if (bevel > 0) AddBevels(surface);

    for (Vector3& point : surface.points) {
      const Vector2 width = glm::mix(Vector2(1), taper, point.y / size.y + 0.5f);
      point *= Vector3(width.x, 1, width.y);
    }
    return surface;
  }

 private:
  /// A corner is three bits, one for each axis. A bevel splits it into a point on each of its
  /// sides.
  int Point(int corner, int axis) const { return bevel > 0 ? corner * 3 + axis : corner; }

  void AddPoints(Surface& surface) const {
    const float cut = std::min(bevel, 0.45f * std::min({size.x, size.y, size.z}));
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 sign = Vector3(corner & 1, (corner >> 1) & 1, corner >> 2) * 2.0f - 1.0f;
      for (int axis = 0; axis < (bevel > 0 ? 3 : 1); ++axis) {
        Vector3 inset(cut);
        inset[axis] = 0;
        surface.points.push_back(sign * (size * 0.5f - inset));
      }
    }
  }

  void AddBevels(Surface& surface) const {
    for (int corner = 0; corner < 8; ++corner) {
      AddOutward(surface, {Point(corner, 0), Point(corner, 1), Point(corner, 2)});
      for (int axis = 0; axis < 3; ++axis) {
        const int other = corner | 1 << axis, u = (axis + 1) % 3, v = (axis + 2) % 3;
        if (other == corner) continue;
        AddOutward(surface, {Point(corner, u), Point(other, u), Point(other, v), Point(corner, v)});
      }
    }
  }

  Vector3 size;
  float bevel = 0;
  Vector2 taper{1};  ///< The top's width and depth, as shares of the bottom's.
};

/// A ball of even triangles, bent by noise.
class NoiseBlob : public Shape {
 public:
  static void Describe(engine::Fields<NoiseBlob>& fields) {
    fields.Required("size", &NoiseBlob::size);
    fields.Optional("detail", &NoiseBlob::detail);
    fields.Optional("lumps", &NoiseBlob::lumps);
    fields.Optional("cut", &NoiseBlob::cut);
  }

  Surface Build() const override {
    constexpr float kLumpsAcross = 1.7f;
    Surface surface = Ball();
    const int ownSeed = seed + engine::RoundToInt(HashAt(at, 0) * 1000);
    for (Vector3& point : surface.points) {
      point *= 1 + lumps * NoiseAt(point * kLumpsAcross, ownSeed);
      if (cut > 0) point.y = std::max(point.y, 2 * cut - 1);
      point *= size * 0.5f;
    }
    return surface;
  }

 private:
  /// An icosahedron whose edges are each cut into `detail` pieces.
  Surface Ball() const {
    constexpr int kSides = 5;
    const auto belt = [](int step) {
      const float angle = step * engine::kPi / kSides;
      return glm::normalize(Vector3(std::sin(angle), step % 2 ? 0.5f : -0.5f, std::cos(angle)));
    };
    Surface surface;
    for (int step = 0; step < 2 * kSides; ++step) {
      AddPatch(surface, belt(step), belt(step + 1), belt(step + 2));
      AddPatch(surface, belt(step), belt(step + 2), step % 2 ? engine::kUp : -engine::kUp);
    }
    return surface;
  }

  void AddPatch(Surface& surface, Vector3 a, Vector3 b, Vector3 c) const {
    const auto point = [&](float u, float v) {
      const Vector3 wanted = glm::normalize(a * (detail - u - v) + b * u + c * v);
      const auto known = std::ranges::find_if(
          surface.points, [&](Vector3 other) { return glm::distance(other, wanted) < 1e-3f; });
      return known == surface.points.end() ? surface.Add({wanted}).front()
                                           : static_cast<int>(known - surface.points.begin());
    };
    for (int u = 0; u < detail; ++u) {
      for (int v = 0; u + v < detail; ++v) {
        AddOutward(surface, {point(u, v), point(u + 1, v), point(u, v + 1)});
        if (u + v + 1 == detail) continue;
        AddOutward(surface, {point(u + 1, v), point(u + 1, v + 1), point(u, v + 1)});
      }
    }
  }

  Vector3 size;
  int detail = 2;   ///< There are 20 triangles times its square.
  float lumps = 0;  ///< As a share of the radius.
  float cut = 0;    ///< The share of its height that is pressed flat from below.
};

const bool kAreAdded = AddShapeKind<BevelledBox>("box") && AddShapeKind<NoiseBlob>("blob");

}  // namespace
}  // namespace content
