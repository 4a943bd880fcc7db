#pragma once

#include "game/objects/dirt/interactive_dirt.h"

namespace objects {

/// A pile of items that the player has dropped. It is harmless and can be looted until `TimeSpawn`.
/// Then it turns into a bag of trash for good, which pollutes and is picked up whole.
class InteractivePlayerDirt : public InteractiveDirt {
 public:
  static void Describe(engine::Fields<InteractivePlayerDirt>& fields);

  using InteractiveDirt::Spawn;
  /// Makes a new pile of the stack. Trash is trash at once.
  void Spawn(core::FastItem fitem);

  bool IsTrash() const;
  float TimeToTrash() const;     ///< In seconds; negative once passed.
  float AllTimeToTrash() const;  ///< The seconds that its first item keeps.
  float TimeProgress() const { return TimeToTrash() / AllTimeToTrash(); }

  float Pollution() const override { return IsTrash() ? InteractiveDirt::Pollution() : 0; }
  void OnInteractive(Person person) override;

  /// Replaces its inventory by one in which a single bag holds all that was not yet trash.
  void RespawnToTrash();
  static core::FastItem GetBagTrash(core::FastItem::Additives newTrash);

 private:
  void Update() override;

  engine::Signal<> onTrash;  ///< It has turned into trash, or has been restored as such.
  bool isTrash = false;
};

}  // namespace objects
