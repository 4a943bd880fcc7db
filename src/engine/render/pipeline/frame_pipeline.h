#pragma once

#include <map>
#include <memory>

#include "engine/render/pipeline/camera_view.h"

namespace engine {

/// One frame: the cameras that draw into textures, those that draw to the screen, the post effect,
/// and the screen's triangles on top.
class FramePipeline {
 public:
  /// Gives the number of draw calls. The screen's cameras draw at `scale` of `size`, which the last
  /// pass brings up to the window's.
  int Draw(const FrameExtras& extras, Vector2Int size, const Quality& quality, float scale);

 private:
  /// Where the screen's cameras draw.
  struct SceneBuffers {
    explicit SceneBuffers(Vector2Int size);

    Texture color;
    Texture depth;
    gl::RenderTarget target;
  };

  CameraView& ViewOf(const Camera& camera);
  void DrawIntoTexture(const Camera& camera, const FrameExtras& extras, const Quality& quality);
  void DrawScene(const std::vector<Camera*>& cameras, const FrameExtras& extras,
                 const gl::RenderTarget& window, const Quality& quality, float scale);
  void Present(const gl::RenderTarget& window, const Quality& quality);
  void DrawOnScreen(const std::vector<Triangles>& batches, Vector2Int size);

  GpuPainter painter;
  std::map<Identity, CameraView> views;
  std::unique_ptr<SceneBuffers> scene;
};

}  // namespace engine
