#pragma once

#include <map>
#include <memory>

#include "engine/render/pipeline/camera_view.h"

namespace engine {

/// One frame: the cameras that draw into textures, those that draw to the screen, the post effect,
/// and the screen's triangles on top.
class FramePipeline {
 public:
  /// Gives the number of draw calls.
  int Draw(const FrameExtras& extras, Vector2Int size, int qualityLevel);

 private:
  /// Where the screen's cameras draw.
  struct SceneBuffers {
    SceneBuffers(Vector2Int size, int samples);

    int samples;
    Texture color;
    Texture halfway;  ///< Between two filters.
    Texture depth;
    gl::RenderTarget plain;
    std::unique_ptr<gl::RenderTarget> multisampled;
  };

  CameraView& ViewOf(const Camera& camera);
  void DrawIntoTexture(const Camera& camera, const FrameExtras& extras, const Quality& quality);
  void DrawScene(const std::vector<Camera*>& cameras, const FrameExtras& extras,
                 const gl::RenderTarget& window, const Quality& quality);
  void Filter(const gl::RenderTarget& window, const Quality& quality);
  void DrawOnScreen(const std::vector<Triangles>& batches, Vector2Int size);

  Painter painter;
  std::map<Identity, CameraView> views;
  std::unique_ptr<SceneBuffers> scene;
};

}  // namespace engine
