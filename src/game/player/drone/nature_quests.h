#pragma once

#include <string>
#include <vector>

#include "engine/base/objects/object.h"

namespace objects {
class FoundationObject;
class InteractiveClearBuild;
class InteractiveDirt;
class InteractiveObject;
}  // namespace objects

namespace player {

/// The quests that the drone leaves after looking at the location's nature: take the worst fuel
/// out of what burns more than the cleaners can make up for, clear the worst dirt, refuel idle
/// cleaners, finish the cleaners' sites and build the kinds of cleaner that are missing. Each quest
/// follows the one made before it; each step takes the name of the last quest made and gives the
/// name of its own last, or the one it was given when it made none.
class NatureQuests {
 public:
  /// Looks over the live world objects and makes the quests, in the order above.
  static void Calculate();

  /// For each of water, ground and air that the burning fuel and fertilizer of `fuelBuilds`
  /// pollute more than the `clearBuilds` clean: a quest to take out the item that pollutes it most.
  static std::string AddQuestFualTrash(
      const std::vector<engine::Ref<objects::InteractiveClearBuild>>& clearBuilds,
      const std::vector<engine::Ref<objects::InteractiveObject>>& fuelBuilds,
      std::string lastQuestName);
  /// One quest for the first four piles, which the caller has put worst first.
  static std::string AddQuestTrash(const std::vector<engine::Ref<objects::InteractiveDirt>>& trash,
                                   std::string lastQuestName);
  /// Refuelling each idle cleaner, finishing each cleaner's site, and building each kind of cleaner
  /// (water, ground, air) that neither stands nor is being built.
  static std::string AddQuestClearBuild(
      const std::vector<engine::Ref<objects::InteractiveClearBuild>>& clearBuilds,
      const std::vector<engine::Ref<objects::FoundationObject>>& clearBuildsFoundation,
      std::string lastQuestName);
};

}  // namespace player
