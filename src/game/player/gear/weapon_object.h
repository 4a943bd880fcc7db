#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleEmitter;
}
namespace objects {
class InteractiveObject;
}

namespace player {

/// The root of a tool's model, with the effect that plays while it works.
class WeaponObject : public engine::Component {
 public:
  static void Describe(engine::Fields<WeaponObject>& fields);

  bool IsActive() const { return isActive; }
  /// What it is working on, if anything.
  engine::Ref<objects::InteractiveObject> Target() const { return target; }

  void StartPatricles(engine::Ref<objects::InteractiveObject> worked);
  void EndPatricles();
  // The same after `timeAwait` seconds. A later request takes the place of one that still waits.
  void StartPatricles(engine::Ref<objects::InteractiveObject> worked, float timeAwait);
  void EndPatricles(float timeAwait);

 private:
  void Schedule(float seconds, std::function<void()> action);

  engine::Ref<engine::ParticleEmitter> particle;
  bool isActive = false;
  engine::Ref<objects::InteractiveObject> target;
};

}  // namespace player
