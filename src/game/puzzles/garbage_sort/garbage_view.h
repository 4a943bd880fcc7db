#pragma once

#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace puzzles {

class GarbageData;
class GarbageMesh;

/// A piece of garbage in the sorting game. It knows its kind and the puffs that it leaves and
/// lands with, and rights itself to the nearest quarter turn about its own Z axis.
class GarbageView : public engine::Component {
 public:
  static void Describe(engine::Fields<GarbageView>& fields);

  /// Most it turns to stand upright again, in degrees a second.
  static constexpr float kUprightSpeed = 50;
  /// The nearest quarter turn to a roll of `degrees`, in [0, 360); a roll past 315 goes to 0.
  static float UprightRoll(float degrees);

  engine::Ref<GarbageData> Data() const { return data; }
  /// The board deals a kind into pieces of its template.
  void SetData(engine::Ref<GarbageData> value) { data = value; }
  engine::Ref<engine::Node> FXUp() const { return fxUp; }
  engine::Ref<engine::Node> FXDown() const { return fxDown; }

 private:
  void OnCreate() override;
  void Update() override;

  engine::Ref<GarbageData> data;
  engine::Ref<engine::Node> fxUp;    ///< Played where it leaves a container.
  engine::Ref<engine::Node> fxDown;  ///< Played where it lands.
  engine::Ref<GarbageMesh> garbageMesh;
};

}  // namespace puzzles
