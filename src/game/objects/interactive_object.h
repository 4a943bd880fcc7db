#pragma once

#include <vector>

#include "engine/scene/component.h"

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

 private:
  engine::Ref<core::ObjectData> data;
};

}  // namespace objects
