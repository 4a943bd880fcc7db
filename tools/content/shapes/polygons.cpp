// The shapes that are given corner by corner: the extrusion and loose faces.

#include <numeric>

#include "tools/content/shapes/shape.h"

namespace content {
namespace {

using Outline = std::vector<Vector2>;

/// Positive when the way from `a` through `b` to `c` turns left.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
  // This is twice the signed area of the triangle, so zero means that the three points lie on one
  // line.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sums the signed triangles that fan out from the first corner. Where the outline is concave,
// negative ones cancel what lies outside it, so the sign of the sum is right for the whole. The
// square (0,0), (0,1), (1,1), (1,0) gives -1 - 1 = -2 and is reversed.
Outline Anticlockwise(Outline outline) {
  float area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i)
    area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

/// Cuts an anticlockwise outline into triangles, by clipping one corner after another.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
  // Indices of the corners not yet clipped, in outline order.
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](std::size_t i) {
    return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
  };
  const auto isFree = [&](std::array<int, 3> corner) {
    const Vector2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // A corner on a straight line turns by 0 and may be clipped too. The strict tests keep a, b
    // and c from blocking their own triangle, while a point on the cut from c to a does block it.
    return Turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](int index) {
             const Vector2 p = outline[index];
             return Turn(a, b, p) > 0 && Turn(b, c, p) > 0 && Turn(c, a, p) >= 0;
           });
  };

  std::vector<std::array<int, 3>> triangles;
  while (left.size() >= 3) {
    std::size_t i = 0;
    while (i < left.size() && !isFree(cornerAt(i))) ++i;
    // No corner can be clipped, so going on would loop for ever.
    if (i == left.size()) throw engine::Error("the outline of an extrusion crosses itself");
    triangles.push_back(cornerAt(i));
    // Drops the middle corner, which the cut has separated from the rest. One corner goes per
    // triangle, so five corners give three triangles.
    std::erase(left, triangles.back()[1]);
  }
  return triangles;
}

/// An outline in X and Y, made thick along Z.
class ExtrudedOutline : public Shape {
 public:
  static void Describe(engine::Fields<ExtrudedOutline>& fields) {
    fields.Required("outline", &ExtrudedOutline::outline);
    fields.Required("depth", &ExtrudedOutline::depth);
    fields.Optional("bevel", &ExtrudedOutline::bevel);
  }

  Surface Build() const override {
    if (outline.size() < 3) throw engine::Error("an extrusion needs at least three points");
    const Outline corners = Anticlockwise(outline);
    // The limit keeps the two middle loops apart. A depth of 1 with a bevel of 0.6 gives a cut of
    // 0.45 and loops at -0.5, -0.05, 0.05 and 0.5.
    const float half = depth / 2, cut = std::min(bevel, half * 0.9f);

    Surface surface;
    // Loops run from back to front. They hold one point per corner in the same order, which lets
    // the caps below use the corner numbers from `Triangulate` for either end.
    std::vector<std::vector<int>> loops = {surface.Add(Section(corners, cut, -half))};
    if (cut > 0) {
      loops.push_back(surface.Add(Section(corners, 0, cut - half)));
      loops.push_back(surface.Add(Section(corners, 0, half - cut)));
    }
    loops.push_back(surface.Add(Section(corners, cut, half)));

    for (std::size_t i = 1; i < loops.size(); ++i) surface.Bridge(loops[i - 1], loops[i]);
    for (const auto& [a, b, c] : Triangulate(corners)) {
      // The back cap runs the other way round, so that it faces -Z while the front one faces +Z.
      surface.faces.push_back({{loops.front()[c], loops.front()[b], loops.front()[a]}});
      surface.faces.push_back({{loops.back()[a], loops.back()[b], loops.back()[c]}});
    }
    return surface;
  }

 private:
  static std::vector<Vector3> Section(const Outline& corners, float inset, float z) {
    constexpr float kSharpestMitre = 0.3f;
    // The left-hand normal of an edge, which points into the outline only because `Anticlockwise`
    // has run first.
    const auto inward = [&](std::size_t edge) {
      const Vector2 along = corners[(edge + 1) % corners.size()] - corners[edge % corners.size()];
      return engine::Normalized(Vector2(-along.y, along.x));
    };
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // Adding the size before taking one away keeps the unsigned index from wrapping below zero
      // at the first corner.
      const Vector2 before = inward(i + corners.size() - 1), after = inward(i);
      // Moves the corner so that both its edges shift by `inset`: at a right angle the normals
      // (1,0) and (0,1) give (1,1). The lower limit on the divisor avoids a division by zero where
      // edges fold back, and holds the shift to about 2.6 times `inset`.
      const Vector2 mitre =
          (before + after) / std::max(1 + glm::dot(before, after), kSharpestMitre);
      points.emplace_back(corners[i] + mitre * inset, z);
    }
    return points;
  }

  Outline outline;
  float depth = 0;
  float bevel = 0;
};

class LooseFaces : public Shape {
 public:
  static void Describe(engine::Fields<LooseFaces>& fields) {
    fields.Required("points", &LooseFaces::points);
    fields.Required("faces", &LooseFaces::faces);
    fields.Optional("colors", &LooseFaces::colors);
    fields.Optional("uvs", &LooseFaces::uvs);
    fields.Optional("twoSided", &LooseFaces::twoSided);
  }

  Surface Build() const override {
    for (const std::size_t count : {colors.size(), uvs.size()}) {
      if (count != 0 && count != points.size()) throw engine::Error("each point needs one value");
    }
    Surface surface;
    AddSide(surface, false);
    if (twoSided) AddSide(surface, true);
    return surface;
  }

 private:
  void AddSide(Surface& surface, bool isBack) const {
    const std::vector<int> indices = surface.Add(points);
    // Colours and texture coordinates are added in step with the points, since they are looked up
    // by the same index. The second side gets points of its own, otherwise the opposite facings
    // would cancel in the round normals.
    surface.colors.insert(surface.colors.end(), colors.begin(), colors.end());
    surface.uvs.insert(surface.uvs.end(), uvs.begin(), uvs.end());
    for (std::vector<int> corners : faces) {
      if (corners.size() < 3) throw engine::Error("a face needs at least three corners");
      for (int& corner : corners) {
        if (corner < 1 || corner > std::ssize(points)) throw engine::Error("no point {}", corner);
        corner = indices[corner - 1];
      }
      // Keeping the first corner in place turns 1, 2, 3, 4 into 1, 4, 3, 2. Shading fans out from
      // that corner, so both sides are cut along the same diagonal.
      if (isBack) std::reverse(corners.begin() + 1, corners.end());
      surface.faces.push_back({std::move(corners)});
    }
  }

  std::vector<Vector3> points;
  std::vector<std::vector<int>> faces;  ///< Points are counted from 1, as in Lua.
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  bool twoSided = false;
};

const bool kAreAdded =
    AddShapeKind<ExtrudedOutline>("extrusion") && AddShapeKind<LooseFaces>("faces");

}  // namespace
}  // namespace content
