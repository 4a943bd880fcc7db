#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/compute/indirect_draw.h"
#include "engine/render/triangles.h"

namespace engine {

/// One part of a mesh, in one place.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  int part = 0;
  int level = 0;  ///< Of the mesh's detail levels, with 0 for the part itself.
  const Material* material = nullptr;
  Matrix matrix;
  Bounds bounds;          ///< In the world.
  std::size_t shape = 0;  ///< A hash that changes when the triangles or their place do.
  bool castsShadows = false;
  bool isStatic = false;
  bool isMoving = false;
  bool isLeftOut = false;  ///< As it looks too small to be drawn in the view.
  int lightMap = -1;
  int firstLightTexel = 0;
};

struct TrianglesDraw {
  Triangles triangles;
  Vector3 anchor;  ///< The point by which it is sorted.
};

/// All that one camera may see in one frame.
class DrawList {
 public:
  std::vector<MeshDraw> meshes;
  /// The meshes as they were handed in, before those that stand still were merged, and with those
  /// that look too small for the view still among them: their shadows are the shadow map's to
  /// judge, so that it need not be drawn again whenever the camera swings.
  std::vector<MeshDraw> unmerged;
  std::vector<TrianglesDraw> triangles;
  std::vector<IndirectDraw> indirect;
};

/// What code has handed to the `Renderer` for one frame.
struct FrameExtras {
  std::vector<Triangles> onScreen;
  std::vector<IndirectDraw> indirect;
};

}  // namespace engine
