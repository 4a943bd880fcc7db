#pragma once

#include "game/objects/rooms/doorway.h"

namespace objects {

/// A building's door, from outside. Using it takes the player into the `InsideRoom` of its kind.
class InteractiveDoor : public Doorway {
 public:
  /// The oldest door of that kind, if there is any.
  static engine::Ref<InteractiveDoor> GetDoor(engine::Ref<core::ObjectData> kind) {
    return FirstOfKind(AllDoor, kind);
  }

  void OnInteractive(Person person) override;
  core::LocationObject GetLocationObject() const override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  static inline std::vector<engine::Ref<InteractiveDoor>> AllDoor;
};

}  // namespace objects
