#pragma once

#include <vector>

#include "engine/base/objects/object.h"

namespace engine {
class Node;
}

namespace world {

class LocationData;

/// An exit from a location.
class IMoveToScene {
 public:
  virtual engine::Ref<engine::Node> Transform() const = 0;
  virtual engine::Ref<LocationData> NextLocation() const = 0;

 protected:
  ~IMoveToScene() = default;
};

/// The exits of the loaded scene, by which the player can be pointed to another location.
struct SceneTransition {
  /// The oldest exit that leads there, if any.
  static engine::Ref<engine::Node> GetTransform(int locationID);

  static inline std::vector<engine::Ref<IMoveToScene>> ALL;
};

}  // namespace world
