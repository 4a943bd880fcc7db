#pragma once

#include <span>
#include <vector>

#include "engine/models/geometry.h"

namespace engine {

/// Picks out the triangles of one part of a mesh that a view may show: those that face it and lie
/// within its sides. A software renderer spends a hundred times as long on finding that out.
///
/// It leaves room for a vertex shader that makes leaves sway, but not for one that moves things
/// far.
class TriangleSieve {
 public:
  TriangleSieve(const Geometry& geometry, int part);

  /// Each of `localToClips` shows one instance. Gives the indices of the triangles that any of them
  /// may show, in their order.
  Geometry::Indices Sift(std::span<const Matrix> localToClips, bool isTwoSided) const;
  /// The same into `shown`, with `marks` to work in. Both keep their room for the next call, so
  /// that a frame's draws allocate nothing.
  void Sift(std::span<const Matrix> localToClips, bool isTwoSided, Geometry::Indices& shown,
            std::vector<int>& marks) const;

 private:
  /// A list for each coordinate, so that the compiler can try several triangles at a time.
  struct Vectors {
    void Add(Vector3 vector);

    std::vector<float> x, y, z;
  };

  void MarkShown(const Matrix& localToClip, bool isTwoSided, std::span<int> marks) const;

  Geometry::Indices indices;
  Vectors centers;
  Vectors normals;
  std::vector<float> radii;
};

}  // namespace engine
