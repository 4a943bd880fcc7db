#pragma once

#include "game/objects/interactive_inventory_object.h"

namespace core {
class ObjectData;
}

namespace objects {

class MovementBuildObject;

/// A world object of a catalogued kind: a resource or a building. The player works it with a tool,
/// loots it or picks it up. It dies once, when its health or its inventory runs out.
class InteractiveGameObject : public InteractiveInventoryObject {
 public:
  static void Describe(engine::Fields<InteractiveGameObject>& fields);
  void Validate(engine::Problems& problems) const override;

  engine::Ref<core::ObjectData> Data() const { return data; }
  bool IsDead() const { return isDead; }
  float Health() const { return health; }  ///< The hits that it still takes.
  /// Where its pop-ups and bars appear.
  engine::Vector3 PositionWithOffset() const;

  bool IsCanInteract() const override { return InteractiveObject::IsCanInteract() && !isDead; }
  std::string BuildName() const override;
  engine::Ref<engine::Sprite> InteractiveSprite() const override;
  void OnPersonSelect(Person person, bool value) override;
  void OnInteractive(Person person) override;

  /// Hands the player all that it holds. What does not fit stays.
  virtual void OnUse(Person person);
  /// One hit. A second after the last, the person gets what it holds, and it dies.
  void OnDamage(Person person, float value);
  /// Deletes its record at once, and its node when the animation ends. `person` may be empty.
  virtual void OnDead(Person person);
  void OnDespawn();

  using InteractiveObject::Spawn;
  using InteractiveObject::Upgrade;
  /// Up to the kind's last level. The model follows at the next restore.
  void Upgrade() override;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 protected:
  void OnCreate() override;
  engine::Routine IEStart() override;
  void OnUpdateInvenory(core::Slot& slot) override;

  /// How it goes when it has no `IAnimationObject`.
  virtual engine::Routine IEDead(Person person);
  /// The player has put it down in a new place.
  virtual void OnFinishMovement() {}

  /// Sets the player to work with one of the kind's tools, or says that they have none.
  void StartExtraction(player::PlayerController& player);
  /// Applies to its zone what the kind's going does.
  void AffectZone() const;
  /// Moves `TimeSpawn` up to the present, and stores the record.
  void StampNow();
  void HideHints();

  engine::Ref<core::ObjectData> data;
  float uiBarOffset = 0;  ///< The height of its pop-ups and bars.

  float health = 1;
  bool isDead = false;
  Person currentPerson;  ///< Who used it last.
  engine::Ref<MovementBuildObject> movementBuild;

 private:
  engine::Routine TakeHit(Person person, float value);

  // For chips, dust and sounds.
  engine::Signal<> onHit;
  engine::Signal<> onDeath;
};

/// Is saved like any other, but can never be selected or used.
class InteractiveAnyObject : public InteractiveGameObject {
 public:
  bool IsCanInteract() const override { return false; }
  void OnInteractive(Person /*person*/) override {}
};

}  // namespace objects
