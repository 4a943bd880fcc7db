#pragma once

#include "engine/base/objects/signal.h"
#include "game/objects/interactive_object.h"

namespace core {
class ObjectData;
}

namespace objects {

/// Something in the factory that is used once, for what its kind asks (a fuse box repaired with
/// parts, say), and stays used. Its menu takes the cost; using it fires `OnUse`, now and whenever
/// it is restored used, so that whatever it unlocks comes back after loading.
class InteractiveFactoryObject : public InteractiveObject {
 public:
  static void Describe(engine::Fields<InteractiveFactoryObject>& fields);

  engine::Ref<core::ObjectData> Data() const { return data; }
  bool IsUse() const { return isUse; }

  bool IsCanInteract() const override { return !isUse && InteractiveObject::IsCanInteract(); }
  std::string BuildName() const override;
  engine::Ref<engine::Sprite> InteractiveSprite() const override;
  /// Opens its menu for the player.
  void OnInteractive(Person person) override;
  /// Marks it used, once its menu has taken the cost.
  void Use();

  engine::Signal<> OnUse;  ///< Used, now or in the save that it came from.

  using InteractiveObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 private:
  engine::Ref<core::ObjectData> data;
  bool isUse = false;
};

}  // namespace objects
