/*
 * Gathers triangles and indirect draws in `extras` and hands them to the pipeline once per drawn
 * frame. `DrawFrame` raises `onDraw` first, so listeners can still add to that frame, then empties
 * the list as it takes it. Times given to `NoteFrameTime` steer the scale used by later frames.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/platform/window/screen.h"
#include "engine/platform/window/window.h"
#include "engine/render/pipeline/frame_pipeline.h"
#include "engine/render/pipeline/quality.h"

namespace engine {

bool IsSoftwareRenderer(std::string_view name) {
  std::string lower(name);
  for (char& letter : lower) letter = static_cast<char>(std::tolower(letter));
  return std::ranges::any_of(
      std::array{"llvmpipe", "softpipe", "swrast", "software", "lavapipe", "swiftshader"},
      [&](std::string_view kind) { return lower.find(kind) != std::string::npos; });
}

Renderer::Renderer() : extras(std::make_unique<FrameExtras>()) {}
Renderer::~Renderer() = default;

bool Renderer::HasGpu() { return FindSystem<Window>() != nullptr; }

const std::string& Renderer::DeviceName() {
  // A name that was set or already read is kept; an empty one is asked for again at the next call.
  if (deviceName.empty() && HasGpu()) {
    if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) {
      deviceName = name;
    }
  }
  return deviceName;
}

void Renderer::DrawFrame() {
  if (!pipeline) pipeline = std::make_unique<FramePipeline>();
  onDraw();
  const FrameExtras taken = std::exchange(*extras, {});
  const Quality& quality = kQualities.at(qualityLevel);
  sceneScale.SetRange(quality.sceneScale, quality.lowestSceneScale);
  drawCalls = pipeline->Draw(taken, GetSystem<Screen>().PixelSize(), quality, sceneScale.Value());
}

// The scale is updated first, so listeners that read `SceneScale` see the new value.
void Renderer::NoteFrameTime(double milliseconds, double budget) {
  sceneScale.Note(milliseconds, budget);
  onFrameTimed(milliseconds);
}

void Renderer::Finish() { glFinish(); }

Image Renderer::ReadPixels() {
  Image image(GetSystem<Screen>().PixelSize());
  gl::RenderTarget(image.size).Bind();
  glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // Blending can leave any alpha in the buffer, so the picture is made opaque.
  for (Pixel& pixel : image.pixels) pixel.a = 0xFF;
  return image;
}

void Renderer::DrawOnScreen(Triangles triangles) {
  extras->onScreen.push_back(std::move(triangles));
}

void Renderer::DrawIndirect(const IndirectDraw& draw) { extras->indirect.push_back(draw); }

// Drops what was queued for a frame that was not drawn.
void Renderer::BeginFrame() { *extras = {}; }

}  // namespace engine
