/*
 * Turns the shell's UI events into calls on the menu host: each Show opens one menu type and the
 * matching Close closes it. The sign-in menu goes through Present and Dismiss instead, with the
 * controls off. The settings pair also carries a flag from opening to closing.
 */
#include "game/core/events/shell_handlers.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/screens/panels/auth_gameplay_menu.h"
#include "game/ui/screens/panels/internet_error.h"
#include "game/ui/screens/panels/loadbar.h"
#include "game/ui/screens/panels/privacy_policy_menu.h"
#include "game/ui/screens/settings/settings_menu.h"

namespace ui {

namespace {

class ShellHandlers : public MenuHandlers,
                      public core::ILoadbarUIHandler,
                      public core::IInternetErrorUIHandler,
                      public core::IAuthUIHandler,
                      public core::IPrivacyPolicyUIHandler,
                      public core::ISettingUIHandler {
  void ShowLoadbar() override { Host().Open<Loadbar>(); }
  void CloseLoadbar() override { Host().Close<Loadbar>(); }

  void ShowInternetError() override { Host().Open<InternetError>(); }
  void CloseInternetError() override { Host().Close<InternetError>(); }

  void ShowAuthMenu() override { Present<AuthGameplayMenu>(Controls::Off); }
  void CloseAuthMenu() override { Dismiss<AuthGameplayMenu>(); }

  void ShowPrivacyPolicyMenu() override { Host().Open<PrivacyPolicyMenu>(); }
  void ClosePrivacyPolicyMenu() override { Host().Close<PrivacyPolicyMenu>(); }

  void ShowSetting() override {
    // Read before Open, so that it describes the screen the player came from.
    settingsActiveGameplay = Host().GameplayMenuIsDisactive();
    Host().Open<SettingsMenu>();
  }

  void CloseSetting() override {
    Host().Close<SettingsMenu>();
    // Opened over a running HUD, the flag is false and the controls come back; opened with the HUD
    // off, it is true and they stay as they are.
    if (!settingsActiveGameplay) SwitchControlsOn();
  }

  bool settingsActiveGameplay = false;  ///< The HUD was off when the settings opened.
};

const bool kIsAdded = MenuHandlers::Add<ShellHandlers>();

}  // namespace

}  // namespace ui
