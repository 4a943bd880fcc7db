#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/objects/signal.h"
#include "engine/render/materials/image.h"
#include "engine/render/pipeline/scene_scale.h"
#include "engine/scene/system.h"

namespace engine {

class FramePipeline;

/// Whether GL's renderer string names one that draws on the CPU, as Mesa's llvmpipe and softpipe
/// do.
bool IsSoftwareRenderer(std::string_view name);
struct FrameExtras;
struct IndirectDraw;
struct Triangles;

/// Draws the world's cameras, and then the screen's triangles, into the window.
/// It does no work in a frame that is not drawn, and needs no window until one is.
class Renderer : public System {
 public:
  static constexpr int kHighestQuality = 2;

  Renderer();
  ~Renderer() override;

  /// Whether there is a window to draw and run kernels with.
  static bool HasGpu();
  /// What draws, as GL names it; empty without a window.
  const std::string& DeviceName();
  void SetDeviceName(std::string name) { deviceName = std::move(name); }

  /// From 0 to `kHighestQuality`; others are clamped. It decides shadows, edge smoothing and the
  /// resolution of the world's picture.
  int QualityLevel() const { return qualityLevel; }
  void SetQualityLevel(int level) { qualityLevel = Clamp(level, 0, kHighestQuality); }

  /// After a frame has been shown: how long it took, and how long it may take. Frames that keep
  /// running long lower the world's resolution; it is the quality's own in a frame never noted.
  void NoteFrameTime(double milliseconds, double budget);
  /// Raised by `NoteFrameTime`, with how long the frame took.
  Signal<double> onFrameTimed;
  /// The share of the window's size that the world is drawn at.
  float SceneScale() const { return sceneScale.Value(); }

  /// Draws the world as it stands. Showing the result is the window's business.
  void DrawFrame();
  /// Waits until the GPU has done all that it was given.
  void Finish();
  /// The frame just drawn, if the window has not shown it yet.
  Image ReadPixels();
  /// Of the last drawn frame, with shadows and widgets.
  int DrawCalls() const { return drawCalls; }

  /// Raised as a frame begins to be drawn, after all its updates. This is the place for work on the
  /// GPU, and for the calls below, which hold for that frame only.
  Signal<> onDraw;

  /// On top of everything, in the order of the calls. Positions are in screen space.
  void DrawOnScreen(Triangles triangles);
  void DrawIndirect(const IndirectDraw& draw);

 private:
  void BeginFrame() override;

  std::unique_ptr<FramePipeline> pipeline;
  std::unique_ptr<FrameExtras> extras;
  int qualityLevel = kHighestQuality;
  int drawCalls = 0;
  engine::SceneScale sceneScale;
  std::string deviceName;
};

}  // namespace engine
