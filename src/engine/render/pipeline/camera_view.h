#pragma once

#include <memory>

#include "engine/render/pipeline/quality.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/render/pipeline/static_batcher.h"

namespace engine {

/// Draws what one camera sees: shadows, opaque surfaces from near to far, the sky where they left
/// room, blended surfaces from far to near, and outlines. It holds what is kept between frames.
class CameraView {
 public:
  CameraView(const Camera& camera, GpuPainter& painter) : camera(camera), painter(painter) {}

  void Draw(const gl::RenderTarget& target, const FrameExtras& extras, const Quality& quality);

 private:
  bool Sees(int layer) const;
  bool ShowsSky() const;
  /// Gathers what the camera may see, for a picture of `rows`.
  void Collect(const FrameExtras& extras, int rows, const Quality& quality);
  /// Chooses the detail level of each mesh by how large it looks, and marks those that look too
  /// small to matter as left out.
  void PickLevels(int rows, const Quality& quality);
  void DrawShadows(const Quality& quality);
  void Clear() const;
  void DrawOpaque();
  void DrawSky(Vector2Int size);
  void DrawBlended(const gl::RenderTarget& target);
  void CopyDepth(const gl::RenderTarget& target);
  void DrawLit(const Instances& instances);
  void DrawOutlines();
  void DrawOutlinePasses(Material& material, std::span<const MeshDraw> hulls, float width,
                         Color color, const Mesh* unseen = nullptr);
  /// Into `visible`.
  void FindVisible(bool areOpaque);

  const Camera& camera;
  GpuPainter& painter;
  StaticBatcher batcher;
  std::unique_ptr<ShadowMap> shadowMap;
  std::unique_ptr<Texture> depthCopy;
  bool areOutlinesReady = false;
  /// Of the meshes drawn or left out, by their shapes, sorted.
  std::vector<std::pair<std::size_t, int>> lastLevels;
  std::vector<std::pair<std::size_t, int>> levels;  ///< The same, as they are being picked.

  struct Surface {
    int order;
    float distance;
    const MeshDraw* mesh;
    const Triangles* triangles;
  };

  // Room that each frame leaves to the next, so that drawing allocates nothing once it has enough.
  std::vector<const MeshDraw*> visible;
  std::vector<Surface> surfaces;
  Instances single;
  InstanceGrouper grouper;
  ShaderProperties lightMapped;
  ShaderProperties probeLit;

  // Of the frame that is being drawn.
  DrawList list;
  GpuPainter::Pass pass;
};

}  // namespace engine
