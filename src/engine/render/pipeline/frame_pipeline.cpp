#include "engine/render/pipeline/frame_pipeline.h"

#include "engine/assets/assets.h"
#include "engine/platform/window/screen.h"
#include "engine/render/camera.h"
#include "engine/render/effects/post_effect.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader.h"

namespace engine {
namespace {

TextureSettings DepthSettings(Vector2Int size) {
  return {.size = size, .format = TextureFormat::Depth, .isSmooth = false};
}

}  // namespace

FramePipeline::SceneBuffers::SceneBuffers(Vector2Int size, int samples)
    : samples(samples),
      color(TextureSettings{.size = size}),
      halfway(color.Settings()),
      depth(DepthSettings(size)),
      plain(&color, samples > 0 ? nullptr : &depth) {
  if (samples > 0) multisampled = std::make_unique<gl::RenderTarget>(size, samples);
}

int FramePipeline::Draw(const FrameExtras& extras, Vector2Int size, int qualityLevel) {
  if (size.x < 1 || size.y < 1) return 0;
  const Quality& quality = kQualities.at(qualityLevel);
  std::erase_if(views, [](const auto& entry) { return !entry.first.IsAlive(); });
  painter.BeginFrame();

  std::vector<Camera*> cameras = Camera::Enabled();
  std::ranges::stable_sort(cameras, {}, &Camera::Depth);
  for (const Camera* camera : cameras) {
    if (camera->TargetTexture()) DrawIntoTexture(*camera, extras, quality);
  }
  std::erase_if(cameras, [](const Camera* camera) { return bool(camera->TargetTexture()); });

  const gl::RenderTarget window(size);
  if (cameras.empty()) {
    window.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  } else {
    DrawScene(cameras, extras, window, quality);
  }
  DrawOnScreen(extras.onScreen, size);
  return painter.DrawCalls();
}

CameraView& FramePipeline::ViewOf(const Camera& camera) {
  return views.try_emplace(camera.GetIdentity(), camera, painter).first->second;
}

void FramePipeline::DrawIntoTexture(const Camera& camera, const FrameExtras& extras,
                                    const Quality& quality) {
  const Texture& color = *camera.TargetTexture();
  const Texture depth(DepthSettings(color.Size()));
  ViewOf(camera).Draw(gl::RenderTarget(&color, &depth), extras, quality);
}

void FramePipeline::DrawScene(const std::vector<Camera*>& cameras, const FrameExtras& extras,
                              const gl::RenderTarget& window, const Quality& quality) {
  if (!scene || scene->color.Size() != window.Size() || scene->samples != quality.samples) {
    scene = std::make_unique<SceneBuffers>(window.Size(), quality.samples);
  }
  const gl::RenderTarget& target = scene->multisampled ? *scene->multisampled : scene->plain;
  for (const Camera* camera : cameras) ViewOf(*camera).Draw(target, extras, quality);
  if (scene->multisampled) target.CopyTo(scene->plain, GL_COLOR_BUFFER_BIT);

  Filter(window, quality);
}

void FramePipeline::Filter(const gl::RenderTarget& window, const Quality& quality) {
  Material smoothing(LoadAsset<Shader>("shaders/engine/smooth_edges"));
  std::vector<Material*> filters;
  if (quality.smoothsEdges) filters.push_back(&smoothing);
  if (!PostEffect::Enabled().empty())
    filters.push_back(&*PostEffect::Enabled().back()->GetMaterial());
  if (filters.empty()) return scene->plain.CopyTo(window, GL_COLOR_BUFFER_BIT);

  Painter::Pass pass;
  pass.uniforms.SetVector("_TargetSize", Vector2(window.Size()));
  Texture* source = &scene->color;
  if (filters.size() > 1) {
    const gl::RenderTarget between(&scene->halfway, nullptr);
    painter.Cover(pass, *filters.front(), std::exchange(source, &scene->halfway));
  }
  window.Bind();
  painter.Cover(pass, *filters.back(), source);
}

void FramePipeline::DrawOnScreen(const std::vector<Triangles>& batches, Vector2Int size) {
  const Vector2 units = GetSystem<Screen>().Size();
  Painter::Pass pass;
  pass.uniforms.SetMatrix("_WorldToClip", glm::ortho(0.0f, units.x, 0.0f, units.y));
  pass.uniforms.SetVector("_TargetSize", Vector2(size));

  for (const Triangles& triangles : batches) {
    if (triangles.clip) {
      const Vector4 edges = *triangles.clip * (size.y / units.y);
      const Vector2Int from(RoundToInt(edges.x), RoundToInt(edges.y));
      const Vector2Int to = glm::max(from, Vector2Int(RoundToInt(edges.z), RoundToInt(edges.w)));
      glEnable(GL_SCISSOR_TEST);
      glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    }
    painter.Draw(pass, triangles);
    glDisable(GL_SCISSOR_TEST);
  }
}

}  // namespace engine
