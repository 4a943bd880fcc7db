#pragma once

#include "engine/base/objects/object.h"

namespace engine {
class Node;
}

namespace objects {

class InteractiveObject;

/// Whoever uses world objects. It is a component on the node that has the person's collider.
class IInteractivePerson {
 public:
  virtual engine::Ref<engine::Node> SceneObject() const = 0;

  /// Uses the chosen object.
  virtual void OnInteractive() = 0;

  /// The object has joined or left the person's `InteractiveObject::NearObjects`.
  virtual void OnPersonEnter(engine::Ref<InteractiveObject> object) = 0;
  virtual void OnPersonExit(engine::Ref<InteractiveObject> object) = 0;

 protected:
  ~IInteractivePerson() = default;
};

using Person = engine::Ref<IInteractivePerson>;

}  // namespace objects
