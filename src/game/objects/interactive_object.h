#pragma once

#include <vector>

#include "engine/scene/component.h"

#include "game/objects/interactive_person.h"

namespace engine {
class Sprite;
}
namespace core {
class ObjectData;
}

namespace objects {

/// The base of everything in the world that can be used. Not built yet: all but its kind and `All`.
class InteractiveObject : public engine::Component {
 public:
  static void Describe(engine::Fields<InteractiveObject>& fields);

  /// Every interactive object, oldest first.
  static std::vector<engine::Ref<InteractiveObject>> All() {
    return engine::FindComponents<InteractiveObject>(engine::Search::All);
  }

  engine::Ref<core::ObjectData> Data() const { return data; }

  static std::vector<engine::Ref<InteractiveObject>> NearObjects(Person) { return {}; }
  static void ClearNearObjects(Person) {}
  engine::Vector3 PointMove() const { return GetNode().Position(); }
  float RandiusInteractive() const { return 0; }
  bool IsCanInteract() const { return false; }
  engine::Ref<engine::Sprite> InteractiveSprite() const { return {}; }
  void OnSelected(bool) {}
  void OnPersonSelect(Person, bool) {}
  void OnInteractive(Person) {}

 private:
  engine::Ref<core::ObjectData> data;
};

}  // namespace objects
