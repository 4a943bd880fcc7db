/*
 * Draws a whole frame in a fixed order: cameras that own a target texture, then the remaining
 * cameras into shared scene buffers, then one pass from those buffers to the window, and last the
 * screen's triangles. The texture cameras come first so that a screen camera showing such a
 * texture gets this frame's picture. Views persist between frames, keyed by camera identity, while
 * a single painter serves them all and counts the draw calls.
 */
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

// The target takes the addresses of both textures, so they must stay declared before it.
FramePipeline::SceneBuffers::SceneBuffers(Vector2Int size)
    : color(TextureSettings{.size = size}), depth(DepthSettings(size)), target(&color, &depth) {}

int FramePipeline::Draw(const FrameExtras& extras, Vector2Int size, const Quality& quality,
                        float scale) {
  // An empty window ends the frame here, so cameras with their own textures are not drawn either.
  if (size.x < 1 || size.y < 1) return 0;
  // A view holds a reference to its camera, so it has to go once the camera is destroyed.
  std::erase_if(views, [](const auto& entry) { return !entry.first.IsAlive(); });
  painter.BeginFrame();

  std::vector<Camera*> cameras = Camera::Enabled();
  // Stable, so cameras of equal depth keep the order in which `Enabled` gave them.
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
    DrawScene(cameras, extras, window, quality, scale);
  }
  DrawOnScreen(extras.onScreen, size);
  return painter.DrawCalls();
}

// Builds a view only for a camera that has none. Map entries do not move, so the reference
// outlasts later insertions.
CameraView& FramePipeline::ViewOf(const Camera& camera) {
  return views.try_emplace(camera.GetIdentity(), camera, painter).first->second;
}

// The depth texture lives for this one call, unlike the scene's, which is kept.
void FramePipeline::DrawIntoTexture(const Camera& camera, const FrameExtras& extras,
                                    const Quality& quality) {
  const Texture& color = *camera.TargetTexture();
  const Texture depth(DepthSettings(color.Size()));
  ViewOf(camera).Draw(gl::RenderTarget(&color, &depth), extras, quality);
}

void FramePipeline::DrawScene(const std::vector<Camera*>& cameras, const FrameExtras& extras,
                              const gl::RenderTarget& window, const Quality& quality, float scale) {
  // A window of 1920 by 1080 at a scale of 0.75 gives 1440 by 810. The lower limit of 1 keeps a
  // tiny scale from asking for an empty texture.
  const Vector2Int size = glm::max(Vector2Int(glm::round(Vector2(window.Size()) * scale)), 1);
  if (!scene || scene->color.Size() != size) scene = std::make_unique<SceneBuffers>(size);
  for (const Camera* camera : cameras) ViewOf(*camera).Draw(scene->target, extras, quality);
  Present(window, quality);
}

/// One pass over the window that scales the picture up, smooths its edges, and gives it the post
/// effect's look, which is written against the same sampling functions.
void FramePipeline::Present(const gl::RenderTarget& window, const Quality& quality) {
  const std::vector<PostEffect*>& effects = PostEffect::Enabled();
  Material plain(LoadAsset<Shader>("shaders/engine/present"));
  // Only the last enabled effect is applied; its material replaces the plain one.
  Material& material = effects.empty() ? plain : *effects.back()->GetMaterial();

  GpuPainter::Pass pass;
  pass.uniforms.SetVector("_TargetSize", Vector2(window.Size()));
  pass.uniforms.SetVector("_SourceSize", Vector2(scene->color.Size()));
  if (quality.sharpens) pass.defines += "#define SHARPENS\n";
  if (quality.smoothsEdges) pass.defines += "#define SMOOTHS_EDGES\n";
  if (scene->color.Size() != window.Size()) pass.defines += "#define SCALES_UP\n";
  window.Bind();
  painter.Cover(pass, material, &scene->color);
}

void FramePipeline::DrawOnScreen(const std::vector<Triangles>& batches, Vector2Int size) {
  const Vector2 units = GetSystem<Screen>().Size();
  GpuPainter::Pass pass;
  pass.uniforms.SetMatrix("_WorldToClip", glm::ortho(0.0f, units.x, 0.0f, units.y));
  pass.uniforms.SetVector("_TargetSize", Vector2(size));

  for (const Triangles& triangles : batches) {
    if (triangles.clip) {
      // Clips are edges in screen units, and the scissor wants pixels. With 1080 pixels over 540
      // units the factor is 2, so edges 10, 20, 110, 70 become 20, 40, 220, 140: a box at 20, 40
      // of 200 by 100.
      const Vector4 edges = *triangles.clip * (size.y / units.y);
      const Vector2Int from(RoundToInt(edges.x), RoundToInt(edges.y));
      // `glScissor` rejects a negative width or height and would keep the previous box, so an
      // inverted clip becomes an empty one.
      const Vector2Int to = glm::max(from, Vector2Int(RoundToInt(edges.z), RoundToInt(edges.w)));
      glEnable(GL_SCISSOR_TEST);
      glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    }
    painter.Draw(pass, triangles);
    // Turned off after each batch, as it would otherwise cut the next unclipped batch and even
    // later clears.
    glDisable(GL_SCISSOR_TEST);
  }
}

}  // namespace engine
