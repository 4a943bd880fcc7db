/*
 * Shows the privacy policy with a single button, which records the player's consent and then
 * raises the event that closes the menu.
 */
#include "game/ui/screens/panels/privacy_policy_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/session/save_manager.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

ENGINE_REGISTER(PrivacyPolicyMenu);
const bool kIsAdded = MenuCalls<&core::IPrivacyPolicyUIHandler::ShowPrivacyPolicyMenu,
                                &core::IPrivacyPolicyUIHandler::ClosePrivacyPolicyMenu,
                                PrivacyPolicyMenu, Controls::Untouched>::Add();

void PrivacyPolicyMenu::Describe(engine::Fields<PrivacyPolicyMenu>& fields) {
  fields.Required("button", &PrivacyPolicyMenu::button);
}

void PrivacyPolicyMenu::OnCreate() {
  button->onClick.Add(this, [] {
    // Saved before the close event, so whatever reacts to the closing already finds the consent
    // stored.
    session::SaveManager::SavePrivacyPolice();
    core::EventBus::RaiseEvent(&core::IPrivacyPolicyUIHandler::ClosePrivacyPolicyMenu);
  });
}

}  // namespace ui
