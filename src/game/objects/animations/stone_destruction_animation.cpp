/*
 * Warms a stone's glow while work goes on, then swaps the stone for shards that fly apart, glow
 * and dissolve. The warming is one routine, which can be stopped through its handle. The burst
 * starts a routine for each shard that has a renderer, and one more that waits long enough for all
 * of them before it tells the caller. They all run on this component, so it has to stay alive
 * until that call.
 */
#include "game/objects/animations/stone_destruction_animation.h"

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"

namespace objects {
namespace {

using engine::Ref;

constexpr std::string_view kGlowProperty = "_Emissive";

}  // namespace

ENGINE_REGISTER(StoneDestructionAnimation);

void StoneDestructionAnimation::Describe(engine::Fields<StoneDestructionAnimation>& fields) {
  using Self = StoneDestructionAnimation;
  fields.Optional("shards", &Self::shards);
  fields.Optional("shardRBs", &Self::shardRBs);
  fields.Optional("meshesRenderer", &Self::meshesRenderer);
  fields.Optional("explosionParticles", &Self::explosionParticles);
  fields.Optional("startColor", &Self::startColor);
  fields.Optional("warmColor", &Self::warmColor);
  fields.Optional("shardWarmColor", &Self::shardWarmColor);
  fields.Optional("explosionForce", &Self::explosionForce);
  fields.Optional("minWaitDissolveTime", &Self::minWaitDissolveTime);
  fields.Optional("maxWaitDissolveTime", &Self::maxWaitDissolveTime);
  // Both materials are required because `Dissolve` dereferences them without a check.
  fields.Required("dissolveMaterialStart", &Self::dissolveMaterialStart);
  fields.Required("dissolveMaterialEnd", &Self::dissolveMaterialEnd);
  fields.Optional("dissolveTimeMin", &Self::dissolveTimeMin);
  fields.Optional("dissolveTimeMax", &Self::dissolveTimeMax);
}

void StoneDestructionAnimation::OnCreate() {
  // A list from the content wins; the search only fills an empty one.
  if (shardRBs.empty()) FindShardRBs();
}

void StoneDestructionAnimation::FindShardRBs() {
  shardRBs = GetNode().GetAllInChildren<engine::Body>(engine::Search::All);
  // The stone's own body must not count as a shard, or the burst would throw the stone as well.
  std::erase(shardRBs, GetComponent<engine::Body>());
}

void StoneDestructionAnimation::StartAnimation(float startTime, float time) {
  // The handle is kept so that `StopAnimation` can end the warming alone, without touching other
  // routines.
  warmCoroutine = StartRoutine(WarmUp(startTime, time));
}

engine::Routine StoneDestructionAnimation::WarmUp(float startTime, float warmTime) {
  // Work resumed at 2 of 8 seconds starts a quarter of the way to `warmColor`. If `startTime` is
  // not below `warmTime`, the loop is skipped, so a `warmTime` of zero is not divided by either.
  for (float elapsed = startTime; elapsed < warmTime;) {
    elapsed += engine::DeltaTime();
    const engine::Color glow = engine::Lerp(startColor, warmColor, elapsed / warmTime);
    for (const Ref<engine::MeshRenderer>& renderer : meshesRenderer) {
      if (renderer) renderer->OwnMaterial().SetColor(kGlowProperty, glow);
    }
    co_await engine::NextFrame();
  }
}

void StoneDestructionAnimation::OnDestoyed(std::function<void()> onEnd) {
  for (const Ref<engine::ParticleEmitter>& particles : explosionParticles) {
    if (!particles) continue;
    particles->GetNode().SetActive(true);
    particles->Play();
  }
  // The shards have to be active before they are thrown, and the stone hidden in the same frame,
  // so that the two are not seen together.
  SwapStoneForShards();
  for (const Ref<engine::Body>& shard : shardRBs) {
    if (shard) Throw(*shard);
  }
  StartRoutine(AwaitLastShard(std::move(onEnd)));
}

void StoneDestructionAnimation::SwapStoneForShards() {
  for (const Ref<engine::Node>& shard : shards) shard->SetActive(true);
  for (const Ref<engine::MeshRenderer>& renderer : meshesRenderer) {
    renderer->SetEnabled(false);
    // A trigger no longer blocks anything, so the shards can fly out through the place where the
    // stone stood.
    if (const auto collider = renderer->GetComponent<engine::Collider>())
      collider->SetTrigger(true);
  }
}

void StoneDestructionAnimation::Throw(engine::Body& shard) {
  // Only the direction counts, not the distance. A shard at (0, 3, 4) from the stone gets (0, 0.6,
  // 0.8) times 200, a force of (0, 120, 160).
  const engine::Vector3 away = shard.GetNode().Position() - GetNode().Position();
  // This comes before the force, because a kinematic body does not respond to forces.
  shard.SetKinematic(false);
  shard.AddForce(engine::Normalized(away) * explosionForce);

  // Each shard draws its own times, so they do not all fade at once.
  const float dissolveTime = engine::RandomRange(dissolveTimeMin, dissolveTimeMax);
  const float glowTime = engine::RandomRange(minWaitDissolveTime, maxWaitDissolveTime);
  // A shard without a renderer is still thrown, but has nothing to dissolve.
  if (const auto renderer = shard.GetNode().GetInChildren<engine::MeshRenderer>()) {
    StartRoutine(Dissolve(renderer, dissolveTime, glowTime));
  }
}

engine::Routine StoneDestructionAnimation::Dissolve(Ref<engine::MeshRenderer> shard,
                                                    float dissolveTime, float glowTime) {
  for (float elapsed = 0; elapsed < glowTime;) {
    elapsed += engine::DeltaTime();
    // The factor of 2 brings the glow to `warmColor` halfway through: with a `glowTime` of 1
    // second, after 0.5.
    const engine::Color glow = engine::Lerp(shardWarmColor, warmColor, 2 * elapsed / glowTime);
    for (const auto& material : shard->OwnMaterials()) material->SetColor(kGlowProperty, glow);
    co_await engine::NextFrame();
  }

  // The material is changed only after the glow, since the blend below starts from this one.
  shard->SetMaterial(dissolveMaterialStart);
  for (float elapsed = 0; elapsed < dissolveTime;) {
    elapsed += engine::DeltaTime();
    for (const auto& material : shard->OwnMaterials()) {
      material->Lerp(*dissolveMaterialStart, *dissolveMaterialEnd, elapsed / dissolveTime);
    }
    co_await engine::NextFrame();
  }
}

engine::Routine StoneDestructionAnimation::AwaitLastShard(std::function<void()> onEnd) {
  // The longest glow and the longest dissolve together, 1.3 + 1.5 = 2.8 seconds by default, cover
  // whatever times the shards have drawn. An earlier `onEnd` could let the caller remove the
  // object in the middle of a dissolve.
  co_await engine::Seconds(dissolveTimeMax + maxWaitDissolveTime);
  if (onEnd) onEnd();
}

}  // namespace objects
