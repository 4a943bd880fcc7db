/*
 * Breaks a clicked stone into its shards and runs their fates as routines, one for each shard. A
 * click either warms the stone first or shows the shards at once; then they fly to a target, or
 * BreakUp lets them fall and perhaps glow or dissolve. ShowShards has to run before either, since
 * it fills the `shardRBs` that both walk through. The routines advance once a frame and write to
 * each renderer's own material, so shards can be at different stages.
 */
#include "game/world/effects/stone_destructable.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/base/values/random.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"

namespace world {
namespace {

using engine::DeltaTime;
using engine::LogInfo;

// Each shard body needs a MeshRenderer on its own node, as the result is used without a check.
engine::MeshRenderer& RendererOf(const engine::Component& shard) {
  return *shard.GetComponent<engine::MeshRenderer>();
}

void PlayParticles(const engine::Component& shard) {
  if (const auto particles = shard.GetNode().GetInChildren<engine::ParticleEmitter>()) {
    particles->Play();
  }
  LogInfo("blissed");
}

}  // namespace

ENGINE_REGISTER(StoneDestructable);

void StoneDestructable::Describe(engine::Fields<StoneDestructable>& fields) {
  fields.Required("shards", &StoneDestructable::shards);
  fields.Optional("shardRBs", &StoneDestructable::shardRBs);
  fields.Optional("explode", &StoneDestructable::explode);
  fields.Optional("bliss", &StoneDestructable::bliss);
  fields.Optional("explosionForce", &StoneDestructable::explosionForce);
  fields.Optional("minDisTime", &StoneDestructable::minDisTime);
  fields.Optional("maxDisTime", &StoneDestructable::maxDisTime);
  fields.Optional("reachTarget", &StoneDestructable::reachTarget);
  fields.Optional("targetT", &StoneDestructable::targetT);
  fields.Optional("targetTresh", &StoneDestructable::targetTresh);
  fields.Optional("waitTime", &StoneDestructable::waitTime);
  fields.Optional("speed", &StoneDestructable::speed);
  fields.Optional("warm", &StoneDestructable::warm);
  fields.Optional("warmingTime", &StoneDestructable::warmingTime);
  fields.Optional("startColor", &StoneDestructable::startColor);
  fields.Optional("warmColor", &StoneDestructable::warmColor);
  fields.Optional("shardWarmColor", &StoneDestructable::shardWarmColor);
  fields.Optional("explosionParticles", &StoneDestructable::explosionParticles);
  fields.Optional("dissolve", &StoneDestructable::dissolve);
  fields.Optional("dissolveMaterialStart", &StoneDestructable::dissolveMaterialStart);
  fields.Optional("dissolveMaterialEnd", &StoneDestructable::dissolveMaterialEnd);
  fields.Optional("dissolveTimeMin", &StoneDestructable::dissolveTimeMin);
  fields.Optional("dissolveTimeMax", &StoneDestructable::dissolveTimeMax);
}

void StoneDestructable::Start() {
  _meshRenderer = GetComponent<engine::MeshRenderer>();
  LogInfo("Authored shards: {}", shardRBs.size());
}

void StoneDestructable::OnPointerClick(const engine::PointerEvent&) {
  LogInfo("PressedOnStone:{}", ++pressedCounter);
  // Warming takes precedence over `reachTarget`, because WarmUp ends in BreakUp.
  if (warm) {
    StartRoutine(WarmUp());
    return;
  }
  ShowShards();
  if (reachTarget) {
    StartRoutine(SendShardsToTarget());
  } else {
    BreakUp();
  }
}

engine::Routine StoneDestructable::WarmUp() {
  // Time is added before the colour is set, so the last pass reaches at least the full
  // `warmColor`. A `warmingTime` of 0 skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < warmingTime;) {
    elapsed += DeltaTime();
    const engine::Color glow = engine::Lerp(startColor, warmColor, elapsed / warmingTime);
    _meshRenderer->OwnMaterial().SetColor("_Emissive", glow);
    co_await engine::NextFrame();
  }
  if (explosionParticles) explosionParticles->Play();
  // The stone stays whole while it heats, and is swapped for its shards only now.
  ShowShards();
  BreakUp();
}

void StoneDestructable::ShowShards() {
  // The swap happens once. On later calls the shards are already on, and only the list is gathered
  // again.
  if (!shards->IsActiveSelf()) {
    shards->SetActive(true);
    _meshRenderer->SetEnabled(false);
    GetComponent<engine::MeshCollider>()->SetEnabled(false);
  }
  // Replaces the authored list. The bodies are looked for beneath this node, so the shards have to
  // be placed there.
  shardRBs = GetNode().GetAllInChildren<engine::Body>();
}

void StoneDestructable::BreakUp() {
  for (const Shard& shard : shardRBs) {
    // Comes before the push, because a kinematic body does not respond to forces.
    shard->SetKinematic(false);
    LogInfo("shardsNumber:{}", shardRBs.size());
    if (explode) {
      LogInfo("Exploded");
      const engine::Vector3 outwards = shard->GetNode().Position() - GetNode().Position();
      // Normalised, so distance from the stone's centre does not matter: a shard 2 units straight
      // above it gets (0, 5, 0) at the default force.
      shard->AddForce(engine::Normalized(outwards) * explosionForce);
    }
    // Dissolving wins over `bliss` when both are set, and DissolveShard then puts the glow into
    // its waiting time. With neither, the shards just lie where they fall.
    if (dissolve) {
      const float dissolveSeconds = engine::RandomRange(dissolveTimeMin, dissolveTimeMax);
      // Drawn anew for each shard, so that they do not all go at the same moment.
      const float waitSeconds = engine::RandomRange(minDisTime, maxDisTime);
      StartRoutine(DissolveShard(shard, dissolveSeconds, waitSeconds));
    } else if (bliss) {
      StartRoutine(BlissShard(shard, engine::RandomRange(minDisTime, maxDisTime)));
    }
  }
}

engine::Routine StoneDestructable::SendShardsToTarget() {
  // A copy, because another click refreshes the list.
  const std::vector<Shard> waiting = shardRBs;
  for (const Shard& shard : waiting) {
    LogInfo("Coroutine started");
    // Not awaited, so flights overlap. At the default wait of 0.3 seconds the tenth shard leaves
    // about 2.7 seconds after the first.
    StartRoutine(HomeShard(shard));
    co_await engine::Seconds(waitTime);
  }
}

// The shard is taken by value because the routine can outlast the list it came from; a reference
// would then dangle. The other shard routines do the same.
engine::Routine StoneDestructable::HomeShard(Shard shard) {
  // The target's position is read again each frame, so a moving target is followed. A shard
  // already within `targetTresh` arrives at once.
  while (glm::distance(shard->GetNode().Position(), targetT->Position()) > targetTresh) {
    engine::Node& node = shard->GetNode();
    node.SetPosition(
        engine::MoveTowards(node.Position(), targetT->Position(), speed * DeltaTime()));
    co_await engine::NextFrame();
  }
  LogInfo("Reached");
  if (bliss) PlayParticles(*shard);
  // Only the renderer goes off. The node stays, so that particles beneath it can play on.
  RendererOf(*shard).SetEnabled(false);
}

engine::Routine StoneDestructable::DissolveShard(Shard shard, float dissolveSeconds,
                                                 float waitSeconds) {
  // Either branch lasts about `waitSeconds`; the glow merely fills that time with colour.
  if (bliss) {
    co_await GlowShard(shard, waitSeconds);
  } else {
    co_await engine::Seconds(waitSeconds);
  }
  LogInfo("Started to Dissolve");
  // Put on before the loop, so that the blend begins from the dissolve material and not from the
  // stone's.
  RendererOf(*shard).SetMaterial(dissolveMaterialStart);
  for (float elapsed = 0; elapsed < dissolveSeconds;) {
    elapsed += DeltaTime();
    // The blend follows the share of time passed: 0.5 of 1 second gives the midpoint of the two
    // materials.
    RendererOf(*shard).OwnMaterial().Lerp(*dissolveMaterialStart, *dissolveMaterialEnd,
                                          elapsed / dissolveSeconds);
    co_await engine::NextFrame();
  }
  LogInfo("Dissolved");
}

engine::Routine StoneDestructable::BlissShard(Shard shard, float seconds) {
  co_await GlowShard(shard, seconds);
  PlayParticles(*shard);
  RendererOf(*shard).SetEnabled(false);
  // Stops physics from moving a body that can no longer be seen.
  shard->SetKinematic(true);
}

engine::Routine StoneDestructable::GlowShard(Shard shard, float seconds) {
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += DeltaTime();
    // The doubled factor reaches 1 at half time: of 4 seconds, the shard has its full `warmColor`
    // after 2. As `seconds` of 0 skips the loop, nothing is divided by it.
    const engine::Color glow = engine::Lerp(shardWarmColor, warmColor, 2 * elapsed / seconds);
    RendererOf(*shard).OwnMaterial().SetColor("_Emissive", glow);
    co_await engine::NextFrame();
  }
}

}  // namespace world
