#include "engine/render/pipeline/camera_view.h"

#include <climits>

#include "engine/assets/assets.h"
#include "engine/models/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/effects/outline.h"
#include "engine/render/hash.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/lighting/light.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/view_uniforms.h"

namespace engine {
namespace {

/// The level of a mesh that is too small to be drawn at all.
constexpr int kLeftOut = DetailLevels::kMost + 1;
/// What lies this near the camera's pivot keeps its detail, as the eye rests there: the player's
/// figure is made of pieces that each look small.
constexpr float kFocusReach = 3;
/// How far the distance has to go past where the level changes, as a ratio, for it to change back.
constexpr float kLevelMargin = 1.25f;

const PropertyId kLightMap = "_LightMap";
const PropertyId kFirstLightTexel = "_FirstLightTexel";

/// Draws can share a call when they have the same material, and no baked light of their own.
/// Under light probes, a draw takes the light of the middle of the cell of this width that its
/// centre lies in, so that copies near one another, such as the pieces of a board, are drawn as
/// one.
constexpr float kProbeCell = 2;

Vector3 ProbeCellOf(const MeshDraw& draw) {
  return (glm::floor(draw.bounds.Center() / kProbeCell) + 0.5f) * kProbeCell;
}

std::size_t LookOf(const MeshDraw& draw) {
  if (draw.lightMap >= 0) return HashOf(draw.material->Fingerprint(), &draw);
  if (Environment::Current().probes.empty()) return HashOf(draw.material->Fingerprint());
  return HashOf(draw.material->Fingerprint(), ProbeCellOf(draw));
}

/// The share of the picture's height, from its bottom, that lies wholly below the horizon.
float HorizonOf(const Camera& camera) {
  const Node& node = camera.GetNode();
  const float rise = node.Up().y * camera.ViewSlope().y;
  const float higherSide = node.Forward().y + std::abs(node.Right().y) * camera.ViewSlope().x;
  return rise > 0 ? Clamp01(0.5f - 0.5f * higherSide / rise) : 0;
}

}  // namespace

void CameraView::Draw(const gl::RenderTarget& target, const FrameExtras& extras,
                      const Quality& quality) {
  Collect(extras, target.Size().y, quality);
  pass = {.worldToClip = camera.WorldToClip()};
  pass.uniforms = ViewUniforms(camera, Environment::Current(), pass.defines);
  pass.uniforms.SetVector("_TargetSize", Vector2(target.Size()));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  DrawShadows(quality);

  target.Bind();
  Clear();
  DrawOpaque();
  DrawSky(target.Size());
  DrawBlended(target);
  DrawOutlines();
  glDisable(GL_DEPTH_TEST);
}

bool CameraView::Sees(int layer) const { return (camera.CullingMask() & MaskOf(layer)) != 0; }

bool CameraView::ShowsSky() const {
  return Environment::Current().sky && camera.GetBackground() == Background::Sky;
}

void CameraView::Collect(const FrameExtras& extras, int rows, const Quality& quality) {
  list.meshes.clear();
  list.triangles.clear();
  list.indirect.clear();
  for (Drawable* drawable : Drawable::Enabled()) {
    if (Sees(drawable->GetNode().Layer())) drawable->Submit(list, camera);
  }
  for (const IndirectDraw& draw : extras.indirect) {
    if (Sees(draw.layer) && camera.GetFrustum().Touches(draw.bounds)) list.indirect.push_back(draw);
  }
  PickLevels(rows, quality);
  std::swap(list.unmerged, list.meshes);
  batcher.Merge(list.unmerged, list.meshes);
  batcher.ForgetUnused();
}

void CameraView::PickLevels(int rows, const Quality& quality) {
  const Vector3 viewer = camera.GetNode().Position();
  const std::optional<Vector3> focus =
      camera.Pivot() ? std::optional(camera.Pivot()->Position()) : std::nullopt;
  // The width of a pixel at a distance of 1.
  const float pixel = 2 * camera.ViewSlope().y / static_cast<float>(std::max(rows, 1));
  levels.clear();
  for (MeshDraw& draw : list.meshes) {
    const float radius = glm::length(draw.bounds.Size()) / 2;
    if (focus && glm::distance(draw.bounds.Center(), *focus) - radius < kFocusReach) continue;
    const DetailLevels& details = draw.mesh->Details();
    const float distance = glm::distance(draw.bounds.Center(), viewer);
    const float scale = LargestScale(draw.matrix);
    // The level for the mesh seen from `share` of its distance.
    const auto levelAt = [&](float share) {
      if (radius < quality.smallestRadius * pixel * distance * share) return kLeftOut;
      const float allowed = quality.mostErrorPixels * pixel * (distance * share - radius) / scale;
      int level = details.Pick(draw.part, allowed);
      while (level > 0 && radius > quality.largestRadii[level - 1] * pixel * distance * share) {
        --level;
      }
      return level;
    };
    draw.level = levelAt(1);
    // Near where it changes, the level stays as it was, so that it does not flicker back and forth.
    const auto last = std::ranges::lower_bound(lastLevels, std::pair(draw.shape, INT_MIN));
    if (last != lastLevels.end() && last->first == draw.shape &&
        levelAt(1 / kLevelMargin) <= last->second && last->second <= levelAt(kLevelMargin)) {
      draw.level = last->second;
    }
    levels.emplace_back(draw.shape, draw.level);
    draw.isLeftOut = draw.level == kLeftOut;
  }
  // Draws of the same shape are alike, and so at the same level.
  std::ranges::sort(levels);
  const auto [end, last] = std::ranges::unique(levels, {}, &std::pair<std::size_t, int>::first);
  levels.erase(end, last);
  std::swap(lastLevels, levels);  // Both keep their room for the next frame.
}

void CameraView::DrawShadows(const Quality& quality) {
  const Light* sun = FindSun();
  if (!sun || sun->ShadowStrength() <= 0) return;
  if (!shadowMap || shadowMap->Size() != quality.shadowMapSize) {
    shadowMap = std::make_unique<ShadowMap>(quality.shadowMapSize);
  }
  shadowMap->Aim(camera, sun->GetNode().Rotation(), Environment::Current().shadowDistance);
  shadowMap->Draw(painter, list, pass.uniforms);
  pass.defines += fmt::format("#define SHADOW_TAPS {}\n", quality.shadowTaps);
}

void CameraView::Clear() const {
  const Color color =
      ShowsSky() ? Environment::Current().fogColor.WithAlpha(1) : camera.BackgroundColor();
  const bool keepsColor = camera.GetBackground() == Background::Keep;
  glClearColor(color.r, color.g, color.b, color.a);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (keepsColor ? 0 : GL_COLOR_BUFFER_BIT));
}

void CameraView::FindVisible(bool areOpaque) {
  const Frustum frustum = camera.GetFrustum();
  visible.clear();
  for (const MeshDraw& draw : list.meshes) {
    const bool isOpaque = draw.material->GetBlend() == Blend::Opaque;
    if (isOpaque == areOpaque && frustum.Touches(draw.bounds)) visible.push_back(&draw);
  }
}

void CameraView::DrawOpaque() {
  for (const IndirectDraw& draw : list.indirect) painter.Draw(pass, draw);

  // By their far sides, so that the ground comes after all that stands on it.
  const Vector3 viewer = camera.GetNode().Position();
  FindVisible(true);
  std::ranges::stable_sort(visible, {}, [&](const MeshDraw* draw) {
    return glm::distance(draw->bounds.Center(), viewer) + glm::length(draw->bounds.Size()) / 2;
  });
  for (const Instances& instances : grouper.Group(visible, &LookOf)) DrawLit(instances);
}

void CameraView::DrawLit(const Instances& instances) {
  const Environment& environment = Environment::Current();
  const MeshDraw& first = *instances.front();
  // Each of the two sets the same properties every time, which so keep their room.
  if (first.lightMap >= 0 && first.lightMap < std::ssize(environment.lightMaps)) {
    lightMapped.SetTexture(kLightMap, environment.lightMaps[first.lightMap]);
    lightMapped.SetInt(kFirstLightTexel, first.firstLightTexel);
    painter.Draw(pass, instances, *first.material, lightMapped);
  } else if (!environment.probes.empty()) {
    SetAmbient(probeLit, environment, environment.ProbeAt(ProbeCellOf(first)));
    painter.Draw(pass, instances, *first.material, probeLit);
  } else {
    painter.Draw(pass, instances, *first.material);
  }
}

/// Below the horizon it is all haze, which clearing has painted far more cheaply.
void CameraView::DrawSky(Vector2Int size) {
  if (!ShowsSky()) return;
  const int firstRow = FloorToInt(HorizonOf(camera) * size.y);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, firstRow, size.x, size.y - firstRow);
  painter.Cover(pass, *Environment::Current().sky);
  glDisable(GL_SCISSOR_TEST);
}

void CameraView::DrawBlended(const gl::RenderTarget& target) {
  const Vector3 viewer = camera.GetNode().Position();
  surfaces.clear();
  FindVisible(false);
  for (const MeshDraw* draw : visible) {
    surfaces.push_back(
        {draw->material->Order(), glm::distance(draw->bounds.Center(), viewer), draw});
  }
  for (const auto& [triangles, anchor] : list.triangles) {
    surfaces.push_back(
        {triangles.material->Order(), glm::distance(anchor, viewer), nullptr, &triangles});
  }
  std::ranges::stable_sort(
      surfaces, {}, [](const Surface& each) { return std::pair(each.order, -each.distance); });

  if (camera.HasDepthTexture() && !surfaces.empty()) CopyDepth(target);
  for (const Surface& surface : surfaces) {
    if (surface.mesh) {
      single.assign(1, surface.mesh);
      DrawLit(single);
    } else {
      painter.Draw(pass, *surface.triangles);
    }
  }
}

void CameraView::CopyDepth(const gl::RenderTarget& target) {
  if (!depthCopy || depthCopy->Size() != target.Size()) {
    depthCopy = std::make_unique<Texture>(
        TextureSettings{.size = target.Size(), .format = TextureFormat::Depth, .isSmooth = false});
  }
  const gl::RenderTarget copyTarget(nullptr, depthCopy.get());
  if (const Texture* depth = target.DepthTexture()) {
    copyTarget.Bind();
    painter.CopyDepth(pass, *depth);
  } else {
    target.CopyTo(copyTarget, GL_DEPTH_BUFFER_BIT);  // Multisampled, and so not a texture.
  }
  target.Bind();
  pass.uniforms.SetTexture("_DepthTexture", depthCopy.get());
  pass.defines += "#define HAS_DepthTexture\n";
}

/// Marks each object's silhouette in the stencil, and draws a swollen copy outside the mark.
///
/// A software renderer makes its code for a shader and the states around it at their first draw,
/// which for these takes some 80 ms: a stutter the first time that anything is outlined. So the
/// first frame that draws a mesh also goes through the passes once, with the mesh out of sight.
void CameraView::DrawOutlines() {
  const bool isWarmUp = !areOutlinesReady && !list.meshes.empty();
  if (Outline::Enabled().empty() && !isWarmUp) return;
  Material material(LoadAsset<Shader>("shaders/engine/outline"), Blend::Alpha);
  material.SetTwoSided(true);
  glEnable(GL_STENCIL_TEST);
  int mark = 0;
  if (isWarmUp) {
    glStencilFunc(GL_NOTEQUAL, ++mark, 0xFF);
    DrawOutlinePasses(material, {}, 1, kBlack, list.meshes.front().mesh);
    areOutlinesReady = true;
  }
  for (Outline* outline : Outline::Enabled()) {
    const std::vector<MeshDraw> hulls = outline->Hulls(camera.CullingMask());
    glStencilFunc(GL_NOTEQUAL, ++mark, 0xFF);
    DrawOutlinePasses(material, hulls, outline->Width(), outline->GetColor());
  }
  glDisable(GL_STENCIL_TEST);
}

/// The silhouette's mark, and then the swollen copy. With `unseen`, it draws that mesh shrunk to a
/// point behind the camera in place of the hulls.
void CameraView::DrawOutlinePasses(Material& material, std::span<const MeshDraw> hulls, float width,
                                   Color color, const Mesh* unseen) {
  for (const float passWidth : {0.0f, width}) {
    material.SetFloat("_Width", passWidth);
    material.SetColor("_Color", passWidth > 0 ? color : kBlack.WithAlpha(0));
    glStencilOp(GL_KEEP, passWidth > 0 ? GL_KEEP : GL_REPLACE, GL_REPLACE);
    if (unseen) {
      const Node& eye = camera.GetNode();
      painter.DrawUnseen(pass, *unseen, material, eye.Position() - eye.Forward());
    }
    for (const MeshDraw& hull : hulls) painter.Draw(pass, {&hull}, material);
  }
}

}  // namespace engine
