#pragma once

#include "game/objects/interactive_game_object.h"

namespace objects {

/// A place to keep items in, which opens the storage menu and stays when it is emptied. It has
/// plain slots or, if its kind is a stock, one slot for each item that the kind takes.
class Container : public InteractiveGameObject {
 public:
  /// The cap of each slot of a stock; 0 for any other container.
  int Capacity() const;
  /// Gives a stock that capacity, and raises the level of any container.
  void UpdateMaxCountOnStock(int count);

  void OnInteractive(Person person) override;

  using InteractiveGameObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

 protected:
  void OnCreate() override;
  void OnUpdateInvenory(core::Slot& /*slot*/) override { UpdateProperties(); }

 private:
  engine::Ref<core::StockInentory> Stock() const;
};

}  // namespace objects
