#include "game/ui/world_menus/upgrade/upgrade_button.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {

ENGINE_REGISTER(UpgradeButton);

void UpgradeButton::Describe(engine::Fields<UpgradeButton>& fields) {
  fields.Optional("animationGO", &UpgradeButton::animationGO);
  fields.Optional("button", &UpgradeButton::button);
}

void UpgradeButton::Init(engine::Ref<objects::InteractiveObject> interactiveObject,
                         std::function<void()> onClick) {
  if (!button) button = GetComponent<engine::Button>();
  button->onClick.Clear();
  button->onClick.Add(this, std::move(onClick));
  SetActiveAnimation(IsActiveUpgradeQuest(interactiveObject));
}

void UpgradeButton::SetActiveAnimation(bool value) { SetShown(animationGO, value); }

}  // namespace ui
