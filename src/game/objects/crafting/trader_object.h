#pragma once

#include "game/objects/crafting/craft_object.h"

namespace objects {

/// A station whose recipes are exchanges on the spot. It never has a job.
class TraderObject : public CraftObject {
 public:
  void OnInteractive(Person person) override;
  /// The player has to hold the inputs, and have room for the result.
  void StartCraft(player::PlayerController& player, const core::RecipeData& recipe,
                  int count) override;
};

}  // namespace objects
