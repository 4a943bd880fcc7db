#pragma once

#include "game/online/sign_in/authorization_account.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
}  // namespace engine

namespace ui {

/// The sign-in screen. It closes after any sign-in that succeeds, and reports any that fails.
class AuthGameplayMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<AuthGameplayMenu>& fields);

 private:
  void OnCreate() override;
  void SignIn(online::AuthorizationType authorizationType);
  void SignIn(const online::AuthorizationAccount* account);

  engine::Ref<engine::Button> appleSignInButton;  ///< Hidden on this platform.
  engine::Ref<engine::Button> googleSignInButton;
  engine::Ref<engine::Button> facebookSignInButton;
  engine::Ref<engine::Button> guestSignInButton;
  engine::Ref<engine::Button> closeButton;
};

}  // namespace ui
