#pragma once

#include <vector>

#include "engine/base/values/color.h"
#include "engine/scene/component.h"
#include "game/objects/animations/animation_object.h"

namespace engine {
class Body;
class Material;
class MeshRenderer;
class ParticleEmitter;
}  // namespace engine

namespace objects {

/// A stone that glows while it is worked, and then bursts into shards that glow and dissolve.
class StoneDestructionAnimation : public engine::Component, public IAnimationObject {
 public:
  static void Describe(engine::Fields<StoneDestructionAnimation>& fields);

  void StartAnimation() override { StartAnimation(0, 1); }
  void StartAnimation(float startTime, float time) override;
  /// The stone keeps the glow that it has.
  void StopAnimation() override { warmCoroutine.Stop(); }
  void OnDestoyed(std::function<void()> onEnd) override;

  /// Takes every body below the stone for a shard. Content that lists none gets this.
  void FindShardRBs();

 private:
  void OnCreate() override;
  engine::Routine WarmUp(float startTime, float warmTime);
  void SwapStoneForShards();
  void Throw(engine::Body& shard);
  engine::Routine Dissolve(engine::Ref<engine::MeshRenderer> shard, float dissolveTime,
                           float glowTime);
  engine::Routine AwaitLastShard(std::function<void()> onEnd);

  std::vector<engine::Ref<engine::Node>> shards;  ///< Inactive until the burst.
  std::vector<engine::Ref<engine::Body>> shardRBs;
  std::vector<engine::Ref<engine::MeshRenderer>> meshesRenderer;  ///< Of the whole stone.
  std::vector<engine::Ref<engine::ParticleEmitter>> explosionParticles;

  engine::Color startColor = engine::kBlack;  ///< The glow before any work,
  engine::Color warmColor;                    ///< after all of it,
  engine::Color shardWarmColor;               ///< and of a shard just after the burst.
  float explosionForce = 200;

  float minWaitDissolveTime = 0.5f;  ///< Seconds for which a shard glows,
  float maxWaitDissolveTime = 1.3f;
  float dissolveTimeMin = 0.5f;  ///< and for which it then blends between the two materials.
  float dissolveTimeMax = 1.5f;
  engine::Ref<engine::Material> dissolveMaterialStart;
  engine::Ref<engine::Material> dissolveMaterialEnd;

  engine::RoutineHandle warmCoroutine;
};

}  // namespace objects
