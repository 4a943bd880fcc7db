#pragma once

#include "engine/base/values/color.h"
#include "engine/render/frustum.h"
#include "engine/render/roster.h"

namespace engine {

class Texture;

/// What a camera shows where it sees nothing.
enum class Background {
  Sky,    ///< The environment's sky, or the background colour if it has none.
  Color,  ///< The background colour.
  Keep,   ///< What the cameras of lower depth have drawn.
};

/// Draws the world as seen along its node's forward axis. Screen points are in screen space (see
/// `Screen`), from the bottom left.
class Camera : public Rostered<Camera> {
 public:
  static void Describe(Fields<Camera>& fields);

  /// The enabled camera on a node tagged "MainCamera", or else the first that draws to the screen.
  static Ref<Camera> Main();

  /// Degrees from bottom to top, in a picture at least 4:3 wide. A narrower one keeps the width
  /// of view that 4:3 would have.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float value) { fieldOfView = value; }
  float NearClip() const { return nearClip; }
  void SetNearClip(float value) { nearClip = value; }
  float FarClip() const { return farClip; }
  void SetFarClip(float value) { farClip = value; }
  LayerMask CullingMask() const { return cullingMask; }  ///< The layers that it draws.
  void SetCullingMask(LayerMask value) { cullingMask = value; }
  float Depth() const { return depth; }  ///< Cameras draw from the lowest depth to the highest.
  void SetDepth(float value) { depth = value; }

  Background GetBackground() const { return background; }
  void SetBackground(Background value) { background = value; }
  Color BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(Color value) { backgroundColor = value; }

  /// Where it draws instead of the screen.
  Ref<Texture> TargetTexture() const { return targetTexture; }
  void SetTargetTexture(Ref<Texture> value) { targetTexture = value; }

  /// Whether blended surfaces, such as water, can read the depth of what lies behind them.
  bool HasDepthTexture() const { return hasDepthTexture; }
  void SetHasDepthTexture(bool value) { hasDepthTexture = value; }

  /// The node that the camera swings round, if any. The sun's shadows are gathered round it, so
  /// that they need not be drawn again while the camera only turns.
  Ref<Node> Pivot() const { return pivot; }
  void SetPivot(Ref<Node> value) { pivot = value; }

  /// From the near plane, through that point of the picture.
  Ray ScreenPointToRay(Vector2 point) const;
  /// z is the distance along the view, which is negative behind the camera.
  Vector3 WorldToScreenPoint(Vector3 point) const;

  /// How far right and up the top right corner of the view lies, at a distance of 1.
  Vector2 ViewSlope() const;
  Matrix WorldToClip() const;
  Frustum GetFrustum() const { return Frustum(WorldToClip()); }

 private:
  Vector2 PictureSize() const;
  Matrix WorldToView() const;

  float fieldOfView = 60;
  float nearClip = 0.2f;
  float farClip = 400;
  LayerMask cullingMask = kAllLayers;
  float depth = 0;
  Background background = Background::Sky;
  Color backgroundColor{0.56f, 0.82f, 0.96f};
  Ref<Texture> targetTexture;
  bool hasDepthTexture = false;
  Ref<Node> pivot;
};

}  // namespace engine
