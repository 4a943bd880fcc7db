#pragma once

#include <optional>

#include "engine/render/frustum.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/pipeline/painter.h"

namespace engine {

class Camera;

/// The sun's shadows around one camera. Those of things that stand still are kept from frame to
/// frame, until one of them changes or the camera's pivot has gone some way; the rest are drawn on
/// a copy.
class ShadowMap {
 public:
  explicit ShadowMap(int size);

  int Size() const { return still.Size().x; }

  /// Places the map so that it reaches about `distance` round the camera's pivot.
  void Aim(const Camera& camera, Quaternion sunRotation, float distance);
  /// Brings the map up to date, and gives `uniforms` what shaders need to read it.
  void Draw(GpuPainter& painter, const DrawList& list, ShaderProperties& uniforms);

 private:
  /// Where a box lies on the map: left, bottom, right and top, from -1 to 1.
  Vector4 AreaOf(const Bounds& bounds) const;
  /// Whether the shadow of what fills `caster` may fall where the camera sees. Only what moves is
  /// left out when it cannot: the still map serves every way that the camera turns to.
  bool IsInView(const Bounds& caster) const;

  Texture still;     ///< What stands still alone.
  Texture complete;  ///< A copy of that, with what moves on top: the map that shaders read.
  gl::RenderTarget stillTarget{nullptr, &still};
  gl::RenderTarget completeTarget{nullptr, &complete};
  Matrix worldToClip;
  Vector3 center{0};        ///< Of the map, along the sun's axes.
  float centerStep = 0;     ///< The step that `center` is a whole number of.
  float texelWidth = 0;     ///< In the world.
  Frustum view{Matrix(1)};  ///< The camera's.
  Vector3 towardsSun;
  /// The lowest that a shadow in view may fall. Without a pivot, nothing tells where the ground
  /// lies.
  std::optional<float> lowestGround;
  std::size_t stillHash = 0;
  std::vector<Vector4> lastMovingAreas;  ///< Where what moved was drawn in the last frame.

  // Of the frame that is being drawn, in the room that the last one left.
  std::vector<const MeshDraw*> standing, moving;
  std::vector<Vector4> movingAreas;  ///< Where what moves is drawn in this one.
  std::vector<IndirectDraw> indirect;
  GpuPainter::Pass pass;
};

}  // namespace engine
