#include "game/quests/tutorial/tutorial_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/preferences.h"

namespace quests {
namespace {

/// The preference keys of the hints that are shown only once.
constexpr std::string_view kOneShotKeys[] = {
    "NotEnoughEnergy_Stage1_Completed",  "BoostCraft_Completed",
    "NoInventorySpace_Stage2_Completed", "BoostGrow_Completed",
    "Tutorial_Destroy_Interact",
};

}  // namespace

ENGINE_REGISTER(TutorialManager);

void TutorialManager::ResetTutorial() {
  for (const std::string_view key : kOneShotKeys) engine::GetPreferences().Remove(key);
}

}  // namespace quests
