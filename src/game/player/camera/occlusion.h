#pragma once

#include <vector>

#include "engine/base/objects/signal.h"
#include "game/core/singleton.h"

namespace engine {
class Camera;
class Drawable;
}  // namespace engine

namespace player {

/// Hides its renderers while the main camera is far away.
class OcclusionObject : public engine::Component {
 public:
  static void Describe(engine::Fields<OcclusionObject>& fields);

  /// Takes every renderer on its node and below it, in place of the listed ones.
  void FindRenderer();
  void CalculateOcclusion(const engine::Camera& camera);

 private:
  void SetActiveRenderer(bool value);

  float maxDistancePerSQR = 10;  ///< The square of the distance up to which it shows.
  std::vector<engine::Ref<engine::Drawable>> renderers;
  engine::Signal<> onActive;
  engine::Signal<> onDisactive;
  bool isActive = true;
};

/// Has every `OcclusionObject` check its distance, a few times a second.
class OcclusionSystem : public core::Singleton<OcclusionSystem> {
 public:
  static void Describe(engine::Fields<OcclusionSystem>& fields);

  static std::vector<engine::Ref<OcclusionObject>> Objects() {
    return engine::FindComponents<OcclusionObject>(engine::Search::All);
  }

 private:
  void Update() override;

  float updateTime = 0.1f;  ///< Seconds between two checks.
  float timer = 0;
};

}  // namespace player
