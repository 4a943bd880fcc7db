#include "engine/render/renderer.h"

#include "engine/platform/window/screen.h"
#include "engine/platform/window/window.h"
#include "engine/render/pipeline/frame_pipeline.h"

namespace engine {

Renderer::Renderer() : extras(std::make_unique<FrameExtras>()) {}
Renderer::~Renderer() = default;

bool Renderer::HasGpu() { return FindSystem<Window>() != nullptr; }

void Renderer::DrawFrame() {
  if (!pipeline) pipeline = std::make_unique<FramePipeline>();
  onDraw();
  const FrameExtras taken = std::exchange(*extras, {});
  drawCalls = pipeline->Draw(taken, GetSystem<Screen>().PixelSize(), qualityLevel);
}

void Renderer::Finish() { glFinish(); }

Image Renderer::ReadPixels() {
  Image image(GetSystem<Screen>().PixelSize());
  gl::RenderTarget(image.size).Bind();
  glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  for (Pixel& pixel : image.pixels) pixel.a = 0xFF;
  return image;
}

void Renderer::DrawOnScreen(Triangles triangles) {
  extras->onScreen.push_back(std::move(triangles));
}

void Renderer::DrawIndirect(const IndirectDraw& draw) { extras->indirect.push_back(draw); }

void Renderer::BeginFrame() { *extras = {}; }

}  // namespace engine
