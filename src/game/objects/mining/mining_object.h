#pragma once

#include "game/objects/interactive_game_object.h"

namespace objects {

/// One kind of cleanliness of a mine's zone, beside what the mine asks for.
struct MiningCondition {
  float percent = 0;  ///< 100 outside every zone.
  float minimum = 0;  ///< From 0 to 1.

  float Fraction() const { return percent / 100; }
  bool IsMet() const { return Fraction() > minimum; }
};

/// A building that fills its own slots while its zone is clean enough, also while the player is
/// away. Its `TimeSpawn` is the moment of the last production.
class MiningObject : public InteractiveGameObject {
 public:
  MiningCondition Ground() const;
  MiningCondition Water() const;
  MiningCondition Air() const;
  /// Whether the zone lets it produce.
  bool CheckPollition() const { return Ground().IsMet() && Water().IsMet() && Air().IsMet(); }

  /// Ends `count` periods. They give nothing in a polluted zone, and what does not fit is lost.
  void AddItem(int count);

  // The menu charges for these two.
  void AddSlot();
  using InteractiveGameObject::Upgrade;
  void Upgrade() override;

  void OnInteractive(Person person) override;

  using InteractiveGameObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 private:
  void OnCreate() override;
  void Update() override;
  void OnUpdateInvenory(core::Slot& /*slot*/) override { UpdateProperties(); }

  void MakeSlots(int count, int level);
  bool IsFull() const;

  engine::Ref<core::SelectedCountSlotInventory> slots;  ///< The inventory, by its own kind.
};

}  // namespace objects
