#pragma once

#include <vector>

#include "engine/base/values/color.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_handlers.h"

namespace engine {
class Body;
class Drawable;
class Material;
class ParticleEmitter;
}  // namespace engine

namespace world {

/// A stone that shatters when it is clicked. Its shards are bodies with renderers, which fall apart
/// and may then glow or dissolve, or else fly one by one to a target. Times are in seconds.
class StoneDestructable : public engine::Component, public engine::ClickHandler {
 public:
  static void Describe(engine::Fields<StoneDestructable>& fields);

  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  using Shard = engine::Ref<engine::Body>;

  void Start() override;
  void ShowShards();
  void BreakUp();
  engine::Routine WarmUp();
  engine::Routine SendShardsToTarget();
  engine::Routine HomeShard(Shard shard);
  engine::Routine DissolveShard(Shard shard, float dissolveSeconds, float waitSeconds);
  engine::Routine BlissShard(Shard shard, float seconds);
  engine::Routine GlowShard(Shard shard, float seconds);

  int pressedCounter = 0;
  engine::Ref<engine::Node> shards;  ///< Off until the stone breaks.
  std::vector<Shard> shardRBs;
  bool explode = false;  ///< Pushes the shards apart.
  bool bliss = false;    ///< Shards glow, and go out in their own particles.
  float explosionForce = 5;
  float minDisTime = 2;  ///< How long a shard lies before it goes.
  float maxDisTime = 5;

  bool reachTarget = false;
  engine::Ref<engine::Node> targetT;
  float targetTresh = 0.1f;  ///< The distance at which a shard has arrived.
  float waitTime = 0.3f;     ///< Between one shard's leaving and the next's.
  float speed = 3;

  bool warm = false;  ///< The stone heats up first. It then always falls apart.
  float warmingTime = 1.5f;
  engine::Color startColor = engine::kBlack;
  engine::Color warmColor;
  engine::Color shardWarmColor;
  engine::Ref<engine::ParticleEmitter> explosionParticles;
  engine::Ref<engine::Drawable> _meshRenderer;

  bool dissolve = false;
  engine::Ref<engine::Material> dissolveMaterialStart;
  engine::Ref<engine::Material> dissolveMaterialEnd;
  float dissolveTimeMin = 0.5f;
  float dissolveTimeMax = 1.5f;
};

}  // namespace world
