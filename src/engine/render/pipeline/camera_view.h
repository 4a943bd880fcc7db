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
  CameraView(const Camera& camera, Painter& painter) : camera(camera), painter(painter) {}

  void Draw(const gl::RenderTarget& target, const FrameExtras& extras, const Quality& quality);

 private:
  bool Sees(int layer) const;
  bool ShowsSky() const;
  /// Gathers what the camera may see, for a picture of `rows`.
  void Collect(const FrameExtras& extras, int rows, const Quality& quality);
  /// Chooses the detail level of each mesh by how large it looks, and leaves out those that look
  /// too small to matter.
  void PickLevels(int rows, const Quality& quality);
  void DrawShadows(const Quality& quality);
  void Clear() const;
  void DrawOpaque();
  void DrawSky(Vector2Int size);
  void DrawBlended(const gl::RenderTarget& target);
  void CopyDepth(const gl::RenderTarget& target);
  void DrawLit(const Instances& instances);
  void DrawOutlines();
  std::vector<const MeshDraw*> VisibleMeshes(bool areOpaque) const;

  const Camera& camera;
  Painter& painter;
  StaticBatcher batcher;
  std::unique_ptr<ShadowMap> shadowMap;
  std::unique_ptr<Texture> depthCopy;
  std::unordered_map<std::size_t, int> lastLevels;  ///< Of the meshes drawn or left out, by shape.
  std::unordered_map<std::size_t, int> levels;      ///< The same, as they are being picked.

  // Of the frame that is being drawn.
  DrawList list;
  Painter::Pass pass;
};

}  // namespace engine
