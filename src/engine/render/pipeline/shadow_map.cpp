#include "engine/render/pipeline/shadow_map.h"

#include "engine/render/camera.h"
#include "engine/render/hash.h"
#include "engine/render/materials/material.h"

namespace engine {
namespace {

/// The map moves by this share of its width at a time: a whole number of texels, so that the edges
/// of shadows stay where they are.
constexpr float kStepShare = 1.0f / 8;
/// It moves once the pivot is this many steps away from its middle along any of its axes, which
/// is further than the next step's middle: a pivot that wanders about halfway between two steps
/// does not have the map drawn again at each crossing.
constexpr float kStepsToMove = 0.75f;
/// Casters count this far towards the sun and away from it.
constexpr float kReach = 120;
constexpr float kSlopeBias = 2, kConstantBias = 4;
/// Shadows are sought down to this far below the pivot, for ground that falls away.
constexpr float kFallBelow = 4;
/// The lowest that the sun counts as standing, which keeps a shadow's length finite.
constexpr float kLowestSun = 0.15f;
/// Casters are drawn at detail levels that stray from them by up to this many texels.
constexpr float kMostErrorTexels = 1;
/// Casters less than this many texels in radius are left out.
constexpr float kSmallestCasterTexels = 1;

TextureSettings SettingsFor(int size, TextureFormat format) {
  return {.size = Vector2Int(size), .format = format};
}

}  // namespace

/// Only the complete map is read by comparison: the still one is copied, which reads it plainly.
ShadowMap::ShadowMap(int size)
    : still(SettingsFor(size, TextureFormat::Depth)),
      complete(SettingsFor(size, TextureFormat::Shadow)) {}

Vector4 ShadowMap::AreaOf(const Bounds& bounds) const {
  // Rasterising may reach a texel beyond the edge of what is drawn.
  const Vector2 margin(2.0f / Size());
  const Bounds onMap = bounds.Transformed(worldToClip);
  return {Vector2(onMap.min) - margin, Vector2(onMap.max) + margin};
}

void ShadowMap::Aim(const Camera& camera, Quaternion sunRotation, float distance) {
  // Square round the pivot, so that it holds what the camera sees wherever it turns.
  const Vector3 pivot = (camera.Pivot() ? *camera.Pivot() : camera.GetNode()).Position();
  const float width = 2 * std::max(distance, 1.0f);
  const float step = width * kStepShare;
  const Quaternion toSun = glm::inverse(sunRotation);
  const Vector3 steps = toSun * pivot / step;
  if (step != centerStep ||
      glm::any(glm::greaterThan(glm::abs(steps - center / step), Vector3(kStepsToMove)))) {
    center = glm::round(steps) * step;
    centerStep = step;
  }

  const Vector3 extent(width / 2, width / 2, kReach);
  worldToClip =
      glm::translate(glm::scale(Matrix(1), 1.0f / extent), -center) * glm::mat4_cast(toSun);
  texelWidth = width / Size();
  view = camera.GetFrustum();
  towardsSun = sunRotation * -kForward;
  lowestGround = camera.Pivot() ? std::optional(pivot.y - kFallBelow) : std::nullopt;
}

bool ShadowMap::IsInView(const Bounds& caster) const {
  if (!lowestGround) return true;
  const float drop = std::max(caster.max.y - *lowestGround, caster.Size().y + kFallBelow);
  const Vector3 fall = towardsSun * (-drop / std::max(towardsSun.y, kLowestSun));
  return view.Touches(caster.Including({caster.min + fall, caster.max + fall}));
}

void ShadowMap::Draw(GpuPainter& painter, const DrawList& list, ShaderProperties& uniforms) {
  const Frustum frustum(worldToClip);
  standing.clear();
  moving.clear();
  std::swap(lastMovingAreas, movingAreas);
  movingAreas.clear();
  std::size_t hash = HashOf(worldToClip);
  // Merging saves nothing here, as all is drawn in one call, and its members' detail levels are
  // chosen for the view.
  for (const MeshDraw& draw : list.unmerged) {
    if (!draw.castsShadows || !frustum.Touches(draw.bounds)) continue;
    if (glm::length(draw.bounds.Size()) < 2 * kSmallestCasterTexels * texelWidth) continue;
    if (draw.isMoving) {
      if (!IsInView(draw.bounds)) continue;
      moving.push_back(&draw);
      movingAreas.push_back(AreaOf(draw.bounds));
    } else {
      standing.push_back(&draw);
      hash += draw.shape;
    }
  }
  indirect.clear();
  for (const IndirectDraw& draw : list.indirect) {
    if (draw.material->CastsShadows()) indirect.push_back(draw);
  }
  for (const IndirectDraw& draw : indirect) movingAreas.push_back(AreaOf(draw.bounds));

  pass.uniforms = uniforms;  // Into the nodes of the last frame's copy.
  pass.worldToClip = worldToClip;
  static const PropertyId kWorldToClip = "_WorldToClip";
  pass.uniforms.SetMatrix(kWorldToClip, worldToClip);
  glPolygonOffset(kSlopeBias, kConstantBias);
  const bool isStillNew = std::exchange(stillHash, hash) != hash;
  if (isStillNew) {
    stillTarget.Bind();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    painter.DrawDepth(pass, standing, kMostErrorTexels * texelWidth);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
  // The copy is taken again when the still map changes. Otherwise what moved last frame is wiped
  // out, where it was: the rest of the map holds what stands still alone already.
  if (isStillNew || !lastMovingAreas.empty()) {
    completeTarget.Bind();
    painter.CopyDepth(pass, still, isStillNew ? std::span<const Vector4>() : lastMovingAreas);
  }
  if (!movingAreas.empty()) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    painter.DrawDepth(pass, moving, kMostErrorTexels * texelWidth);
    for (const IndirectDraw& draw : indirect) painter.Draw(pass, draw);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  const Matrix clipToTexture = glm::scale(glm::translate(Matrix(1), Vector3(0.5f)), Vector3(0.5f));
  uniforms.SetTexture("_ShadowMap", &complete);
  uniforms.SetMatrix("_WorldToShadow", clipToTexture * worldToClip);
  uniforms.SetVector("_ShadowTexel", Vector2(1.0f / Size(), texelWidth));
}

}  // namespace engine
