#pragma once

#include <optional>
#include <string_view>

#include "game/core/events/shell_handlers.h"
#include "game/online/sign_in/authorization_account.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
class Picture;
}  // namespace engine

namespace ui {

/// Logged once, in the first frame in which a tap on the start button would start the game.
inline constexpr std::string_view kMenuReadyLine = "The main menu takes a tap";

/// The start screen. It is part of its scene, and no host opens it.
class MainMenu : public AbstractMenuUI, public core::IBundleLoadHandler {
 public:
  static void Describe(engine::Fields<MainMenu>& fields);

  void OpenBundleLoad() override;
  void ProgressLoad(float value, std::int64_t allSize) override;
  void CloseBundleLoad() override;

 private:
  void OnCreate() override;
  void Update() override;
  void SignIn(const online::AuthorizationAccount* newAccount);
  void SignOut();
  void StartGame();
  void CancelDownload();

  engine::Ref<engine::Node> startView;  ///< Hidden until a sign-in, and during a download.
  engine::Ref<engine::Node> loadBundleView;
  engine::Ref<engine::Node> betaView;
  engine::Ref<engine::Button> signInButton;
  engine::Ref<engine::Button> signOutButton;  ///< It is shown and hidden with its parent.
  engine::Ref<engine::Button> startGame;
  engine::Ref<engine::Label> progressText;
  engine::Ref<engine::Picture> progressFill;
  engine::Ref<engine::Button> cancelDowload;
  std::optional<online::AuthorizationAccount> account;  ///< The last sign-in's result.
  bool isReadyTold = false;
};

}  // namespace ui
