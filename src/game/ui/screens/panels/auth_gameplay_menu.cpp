/*
 * Shows the sign-in choices and follows a sign-in from the button press to its result. A press
 * raises the loadbar and hands the chosen service to AuthorizationManager; the manager answers
 * through OnSignInSuccess, which takes the loadbar down and either closes the menu or shows an
 * error. Opening and closing run through IAuthUIHandler events, so the buttons never close the
 * menu directly.
 */
#include "game/ui/screens/panels/auth_gameplay_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/events/message_handlers.h"
#include "game/online/sign_in/authorization_manager.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

using core::EventBus;
using online::AuthorizationManager;
using online::AuthorizationType;

ENGINE_REGISTER(AuthGameplayMenu);
const bool kIsAdded =
    MenuCalls<&core::IAuthUIHandler::ShowAuthMenu, &core::IAuthUIHandler::CloseAuthMenu,
              AuthGameplayMenu, Controls::Off>::Add();

void AuthGameplayMenu::Describe(engine::Fields<AuthGameplayMenu>& fields) {
  fields.Required("appleSignInButton", &AuthGameplayMenu::appleSignInButton);
  fields.Required("googleSignInButton", &AuthGameplayMenu::googleSignInButton);
  fields.Required("facebookSignInButton", &AuthGameplayMenu::facebookSignInButton);
  fields.Optional("guestSignInButton", &AuthGameplayMenu::guestSignInButton);
  fields.Required("closeButton", &AuthGameplayMenu::closeButton);
}

void AuthGameplayMenu::OnCreate() {
  // Despite its name, this event also brings failures, as a null account.
  AuthorizationManager::Instance()->OnSignInSuccess.Add(
      this, [this](const online::AuthorizationAccount* account) { SignIn(account); });

  appleSignInButton->onClick.Add(this, [this] { SignIn(AuthorizationType::Apple); });
  googleSignInButton->onClick.Add(this, [this] { SignIn(AuthorizationType::Google); });
  facebookSignInButton->onClick.Add(this, [this] { SignIn(AuthorizationType::Facebook); });
  // The guest button shares this action: it starts no sign-in and just closes the menu.
  const auto close = [] { EventBus::RaiseEvent(&core::IAuthUIHandler::CloseAuthMenu); };
  if (guestSignInButton) guestSignInButton->onClick.Add(this, close);
  closeButton->onClick.Add(this, close);

  appleSignInButton->GetNode().SetActive(false);
  googleSignInButton->GetNode().SetActive(true);
  facebookSignInButton->GetNode().SetActive(true);
}

void AuthGameplayMenu::SignIn(AuthorizationType authorizationType) {
  // The loadbar goes up before the request starts, so a result that arrives at once still finds it
  // there to close.
  EventBus::RaiseEvent(&core::ILoadbarUIHandler::ShowLoadbar);
  AuthorizationManager::SignIn(authorizationType);
}

void AuthGameplayMenu::SignIn(const online::AuthorizationAccount* account) {
  EventBus::RaiseEvent(&core::ILoadbarUIHandler::CloseLoadbar);
  // On failure the menu stays open, so the player can try again or pick another service.
  if (account) {
    EventBus::RaiseEvent(&core::IAuthUIHandler::CloseAuthMenu);
  } else {
    EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanel, "ErrorEnter");
  }
}

}  // namespace ui
