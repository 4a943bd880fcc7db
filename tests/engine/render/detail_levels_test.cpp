/*
 * Checks the coarser copies that DetailLevels makes of a geometry and the pieces that Mesh cuts a
 * wide one into. Two meshes are built in code: a flat-shaded ball whose triangles share no
 * vertices, and rolling ground whose squares share theirs. Level 0 means the geometry's own
 * indices, and level n is entry n - 1 of a part's list. A coarse index may point past the
 * geometry's vertices into those that DetailLevels adds, so positions are looked up with
 * PositionOf.
 */
#include "engine/models/detail_levels.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/models/mesh.h"

namespace tests {
namespace {

using namespace engine;

const Color kRed{0.8f, 0.1f, 0.1f}, kBlue{0.1f, 0.2f, 0.9f};

/// A ball of flat faces, each with vertices of its own: red above the middle and blue below.
Geometry FlatBall(int rings, int segments) {
  Geometry geometry{.parts = {{}}};
  const auto at = [&](int ring, int segment) {
    // Both poles are returned as exact points, the same for each segment.
    if (ring == 0 || ring == rings) return Vector3(0, ring == 0 ? 1 : -1, 0);
    const float down = glm::pi<float>() * ring / rings;
    // The remainder sends the last segment back to angle 0 exactly; sin and cos of a rounded full
    // turn would leave a hairline seam.
    const float round = glm::two_pi<float>() * (segment % segments) / segments;
    return Vector3(std::sin(down) * std::cos(round), std::cos(down),
                   std::sin(down) * std::sin(round));
  };
  const auto add = [&](Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
    // The sum of the heights has the sign of the triangle's middle, so a face has one colour even
    // when it touches the equator.
    const Color color = a.y + b.y + c.y > 0 ? kRed : kBlue;
    for (const Vector3& corner : {a, b, c}) {
      // Taken before the position is added, so the size is the new vertex's index.
      geometry.parts[0].push_back(geometry.positions.size());
      geometry.positions.push_back(corner);
      geometry.normals.push_back(normal);
      geometry.colors.push_back(color);
    }
  };
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      const Vector3 a = at(ring, segment), b = at(ring, segment + 1);
      const Vector3 c = at(ring + 1, segment), d = at(ring + 1, segment + 1);
      // At a pole two corners of the square fall together, so one of its triangles has no area and
      // is left out. With 16 rings and 32 segments that leaves 2 * 32 * 15 = 960 triangles.
      if (ring > 0) add(a, b, c);
      if (ring < rings - 1) add(b, d, c);
    }
  }
  geometry.Complete();
  return geometry;
}

/// Rolling ground of `cells` by `cells` squares of 2 by 2, with the origin at its corner, in one
/// green part and a path of sand across it in another.
Geometry Ground(int cells) {
  Geometry geometry{.parts = {{}, {}}};
  const auto height = [](float x, float z) { return std::sin(x * 0.05f) + std::cos(z * 0.07f); };
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const float x = 2.0f * column, z = 2.0f * row;
      geometry.positions.emplace_back(x, height(x, z), z);
    }
  }
  // A row has one more point than it has squares, hence cells + 1.
  const auto at = [&](int column, int row) { return std::uint32_t(row * (cells + 1) + column); };
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      // The middle row becomes the path: row 30 of 60. Its border vertices are shared with the
      // other part.
      auto& part = geometry.parts[row == cells / 2 ? 1 : 0];
      // Two triangles on either side of the diagonal from (column, row) to (column + 1, row + 1).
      for (const std::uint32_t index :
           {at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column, row),
            at(column + 1, row + 1), at(column + 1, row)}) {
        part.push_back(index);
      }
    }
  }
  geometry.Complete();
  return geometry;
}

TEST(DetailLevels, CoarserCopiesKeepFlatFacesColoursAndSize) {
  const Geometry ball = FlatBall(16, 32);
  const DetailLevels details = DetailLevels::Of(ball);
  ASSERT_EQ(details.parts.size(), 1u);
  ASSERT_FALSE(details.parts[0].empty());

  std::size_t lastCount = ball.parts[0].size();
  float lastError = 0;
  for (const DetailLevels::Level& level : details.parts[0]) {
    // Each level must save at least a fifth of the indices of the one before, and stray further
    // from the ball.
    EXPECT_LT(level.indices.size(), lastCount * 0.8);
    EXPECT_GT(level.error, lastError);
    EXPECT_LT(level.error, 0.2f);
    lastCount = level.indices.size();
    lastError = level.error;

    // Starts inside out, so the first corner sets both ends.
    Bounds bounds{Vector3(10), Vector3(-10)};
    for (std::size_t first = 0; first < level.indices.size(); first += 3) {
      std::array<Vector3, 3> corners;
      for (int corner = 0; corner < 3; ++corner) {
        corners[corner] = details.PositionOf(ball, level.indices[first + corner]);
        bounds = bounds.Including({corners[corner], corners[corner]});
      }
      const Vector3 facing =
          glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
      const Vector3 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
      // The ball is centered on the origin, so a face that looks outwards points the same way as
      // its own middle.
      EXPECT_GT(glm::dot(facing, middle), 0) << "faces outwards";
      for (int corner = 0; corner < 3; ++corner) {
        // Counts on coarse levels using added vertices only. An index into the ball's own would
        // wrap round to a huge number here.
        const std::size_t vertex = level.indices[first + corner] - ball.positions.size();
        EXPECT_GT(glm::dot(details.vertices.normals[vertex], facing), 0.999f) << "flat";
        const Color color = details.vertices.colors[vertex];
        EXPECT_TRUE(color == kRed || color == kBlue);
        // Near the equator a coarse face may span both halves, so there either colour will do.
        if (std::abs(middle.y) > 0.3f) EXPECT_EQ(color, middle.y > 0 ? kRed : kBlue);
      }
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(bounds.min[axis], -1, 0.2f);
      EXPECT_NEAR(bounds.max[axis], 1, 0.2f);
    }
  }
}

TEST(DetailLevels, PicksTheCoarsestThatStraysLittleEnough) {
  const Geometry ball = FlatBall(16, 32);
  const DetailLevels details = DetailLevels::Of(ball);
  const auto& levels = details.parts.at(0);
  const int coarsest = static_cast<int>(levels.size());
  EXPECT_EQ(details.Pick(0, 0), 0);
  EXPECT_EQ(details.Pick(0, levels[0].error * 0.9f), 0);
  // An error equal to the allowance is accepted, so the limit is inclusive.
  EXPECT_EQ(details.Pick(0, levels[0].error), 1);
  // The largest error is below 0.2, as the test above checks, so an allowance of 1 admits the last
  // level.
  EXPECT_EQ(details.Pick(0, 1), coarsest);
  EXPECT_EQ(details.Pick(1, 1), 0) << "a part with no levels";
  // The addresses are compared: level 0 hands out the geometry's own list and not a copy.
  EXPECT_EQ(&details.IndicesOf(ball, 0, 0), &ball.parts[0]);

  // This ball has just 2 * 8 * 3 = 48 triangles.
  EXPECT_TRUE(DetailLevels::Of(FlatBall(4, 8)).parts.empty()) << "too cheap to be worth it";
  // A mirrored axis counts by its size, so -3 gives 3.
  EXPECT_FLOAT_EQ(LargestScale(glm::scale(Matrix(1), {2, -3, 1})), 3);
}

TEST(DetailLevels, WideMeshesAreCutIntoPiecesWhoseEdgesStayPut) {
  const Mesh ground(Ground(60));
  const auto& pieces = ground.Pieces();
  ASSERT_GT(pieces.size(), 3u);
  ASSERT_LE(pieces.size(), 16u) << "each piece costs a draw call";
  // Rounded to hundredths, so that a point has the same key in each piece and level despite small
  // float differences.
  const auto key = [](Vector3 point) {
    return std::tuple(RoundToInt(point.x * 100), RoundToInt(point.y * 100),
                      RoundToInt(point.z * 100));
  };
  int triangles = 0;
  std::set<std::tuple<int, int, int>> shared;  // Where pieces meet.
  std::set<std::tuple<int, int, int>> seen;
  for (const auto& piece : pieces) {
    triangles += piece->GetGeometry().TriangleCount();
    EXPECT_EQ(piece->GetGeometry().parts.size(), 2u) << "parts keep their materials";
    EXPECT_LT(piece->GetBounds().Size().x, ground.GetBounds().Size().x * 0.6f);
    std::set<std::tuple<int, int, int>> own;
    // Gathered per piece first, so a vertex repeated within one piece isn't mistaken for one that
    // two pieces share.
    for (const Vector3& point : piece->GetGeometry().positions) own.insert(key(point));
    // The first piece to hold a point puts it in seen, and a second one puts it in shared.
    for (const auto& point : own) (seen.contains(point) ? shared : seen).insert(point);
  }
  // Cutting neither loses a triangle nor puts one in two pieces.
  EXPECT_EQ(triangles, ground.GetGeometry().TriangleCount());
  ASSERT_FALSE(shared.empty());

  // Every coarse level of every piece still reaches each point on the edges between them.
  bool isCoarsened = false;
  for (const auto& piece : pieces) {
    const Geometry& geometry = piece->GetGeometry();
    const DetailLevels& details = piece->Details();
    std::set<std::tuple<int, int, int>> edge;
    for (const Vector3& point : geometry.positions) {
      if (shared.contains(key(point))) edge.insert(key(point));
    }
    for (int part = 0; part < std::ssize(details.parts); ++part) {
      // Starts at 1, since level 0 is the full geometry and holds its edge anyway.
      for (int level = 1; level <= std::ssize(details.parts[part]); ++level) {
        isCoarsened = true;
        std::set<std::tuple<int, int, int>> kept;
        for (const std::uint32_t index : details.IndicesOf(geometry, part, level)) {
          kept.insert(key(details.PositionOf(geometry, index)));
        }
        // Looks only at points this part uses in full detail. If one on the border vanished, a
        // neighbour drawn at another level would leave a gap there.
        for (const std::uint32_t index : geometry.parts[part]) {
          const auto point = key(geometry.positions[index]);
          if (edge.contains(point)) EXPECT_TRUE(kept.contains(point)) << "a hole";
        }
      }
    }
  }
  // Without any coarse level the loops above would check nothing and still pass.
  EXPECT_TRUE(isCoarsened);

  // Twelve squares make ground 24 wide, against 120 for the one cut above.
  EXPECT_TRUE(Mesh(Ground(12)).Pieces().empty()) << "narrow";
  EXPECT_TRUE(Mesh(FlatBall(16, 32)).Pieces().empty());
}

}  // namespace
}  // namespace tests
