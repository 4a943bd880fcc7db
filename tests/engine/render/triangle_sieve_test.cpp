/*
 * Checks which triangles of a small geometry survive the sieve for given clip matrices. Triangles
 * builds four telling cases, Shown turns the sifted indices back into triangle numbers, and the
 * last test uses the overload that writes into vectors the caller keeps.
 */
#include "engine/render/pipeline/triangle_sieve.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Looking along Z: triangle 0 faces the viewer, 1 faces away, 2 lies far to the right, and 3 has
/// all its corners out of view but reaches across it.
Geometry Triangles() {
  // One empty part, to which add appends.
  Geometry geometry{.parts = {{}}};
  const auto add = [&](Vector3 center, float width, float height) {
    for (const Vector3& corner : {Vector3(-1, -1, 0), Vector3(0, 1, 0), Vector3(1, -1, 0)}) {
      geometry.parts[0].push_back(geometry.positions.size());
      geometry.positions.push_back(center + corner * Vector3(width, height, 0));
    }
  };
  add({0, 0, 10}, 1, 1);
  add({0, 0, 10}, -1, 1);
  add({50, 0, 10}, 1, 1);
  // At height 0 it spans x from -50 to 150, so it covers the middle though its corners are far
  // outside.
  add({50, 0, 10}, 200, 200);
  return geometry;
}

std::vector<int> Shown(const std::vector<Matrix>& localToClips, bool isTwoSided = false) {
  std::vector<int> triangles;
  for (const int index : TriangleSieve(Triangles(), 0).Sift(localToClips, isTwoSided)) {
    // No corners are shared, so triangle n starts at index 3n.
    if (index % 3 == 0) triangles.push_back(index / 3);
  }
  return triangles;
}

TEST(TriangleSieve, KeepsWhatAnyInstanceMayShow) {
  for (const Matrix& view : {glm::perspectiveLH_NO(1.0f, 1.0f, 0.3f, 1000.0f),
                             glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, -100.0f, 100.0f)}) {
    EXPECT_THAT(Shown({view}), ElementsAre(0, 3));
    EXPECT_THAT(Shown({view}, /*isTwoSided=*/true), ElementsAre(0, 1, 3));
    // The second instance brings triangle 2 to the middle, and being seen in one is enough.
    EXPECT_THAT(Shown({view, glm::translate(view, {-50, 0, 0})}), ElementsAre(0, 2, 3));
    EXPECT_THAT(Shown({glm::scale(view, {-1, 1, 1})}), ElementsAre(0, 3)) << "mirrored";
    // The determinant is 0 here and cannot tell mirrored from not, yet triangle 0 must stay.
    EXPECT_THAT(Shown({glm::scale(view, {1, 1, 0})}), testing::Contains(0)) << "pressed flat";
  }
}

TEST(TriangleSieve, GivesTheSameIntoRoomThatHeldMore) {
  const TriangleSieve sieve(Triangles(), 0);
  const Matrix view = glm::perspectiveLH_NO(1.0f, 1.0f, 0.3f, 1000.0f);
  Geometry::Indices shown;
  std::vector<int> marks;
  sieve.Sift(std::array{view, glm::translate(view, {-50, 0, 0})}, true, shown, marks);
  // Four triangles of three indices; the next results are shorter and must keep none of these.
  EXPECT_EQ(shown.size(), 12);
  for (const Matrix& each : {view, glm::translate(view, {0, 0, -100})}) {
    sieve.Sift(std::array{each}, false, shown, marks);
    EXPECT_EQ(shown, sieve.Sift(std::array{each}, false));
  }
  EXPECT_TRUE(shown.empty()) << "all behind the viewer";
}

}  // namespace
}  // namespace tests
