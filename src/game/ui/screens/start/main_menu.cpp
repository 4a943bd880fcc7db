/*
 * Runs the start screen from sign-in to the preloading of assets. The start view stays hidden
 * until SignIn receives an account; a null account or a sign-out asks for a guest sign-in instead.
 * A tap on the start button begins the preload, and the bundle events then swap the start view for
 * the download progress and back.
 */
#include "game/ui/screens/start/main_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/pointer/pointer_router.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/core/event_bus.h"
#include "game/online/analytics/metrica_manager.h"
#include "game/online/content/bundles_manager.h"
#include "game/online/sign_in/authorization_manager.h"
#include "game/session/save_manager.h"
#include "game/ui/screens/start/download_progress.h"
#include "game/world/locations/location_manager.h"

namespace ui {

using core::EventBus;
using online::AuthorizationManager;
using online::AuthorizationType;
using session::SaveManager;

ENGINE_REGISTER(MainMenu);

void MainMenu::Describe(engine::Fields<MainMenu>& fields) {
  fields.Required("startView", &MainMenu::startView);
  fields.Required("loadBundleView", &MainMenu::loadBundleView);
  fields.Optional("betaView", &MainMenu::betaView);
  fields.Required("signInButton", &MainMenu::signInButton);
  fields.Required("signOutButton", &MainMenu::signOutButton);
  fields.Required("startGame", &MainMenu::startGame);
  fields.Required("progressText", &MainMenu::progressText);
  fields.Required("progressFill", &MainMenu::progressFill);
  fields.Required("cancelDowload", &MainMenu::cancelDowload);
}

void MainMenu::OnCreate() {
  AuthorizationManager::Instance()->OnSignInSuccess.Add(this, &MainMenu::SignIn);
  AuthorizationManager::Instance()->OnSignOut.Add(this, &MainMenu::SignOut);

  signInButton->onClick.Add(this,
                            [] { EventBus::RaiseEvent(&core::IAuthUIHandler::ShowAuthMenu); });
  signOutButton->onClick.Add(this, [this] {
    // The account is empty until a sign-in delivers one, and a null result empties it again, so
    // its type can be read only after this check.
    if (account) AuthorizationManager::LogOut(account->Type);
  });
  startGame->onClick.Add(this, &MainMenu::StartGame);
  cancelDowload->onClick.Add(this, &MainMenu::CancelDownload);

  startView->SetActive(false);
  EventBus::Subscribe(this);
}

void MainMenu::Update() {
  if (isReadyTold || !SaveManager::IsInitialized() || !startGame->GetNode().IsActive()) return;
  // Nothing may lie over the button, such as the privacy policy or a message.
  const engine::Vector2 middle = engine::WidgetOf(*startGame).ScreenRect().Center();
  const engine::Ref<engine::Node> hit = engine::PointerRouter::WidgetAt(middle);
  // The node hit may be a child of the button, so anything within it counts. With no hit, or
  // something else on top, the next frame tries again.
  if (!hit || !hit->IsWithin(startGame->GetNode())) return;
  isReadyTold = true;
  engine::LogInfo("{}", kMenuReadyLine);
}

void MainMenu::SignIn(const online::AuthorizationAccount* newAccount) {
  if (newAccount) {
    // Copied, because the sign-out handler needs the type long after this call has returned.
    account = *newAccount;
    // A guest is offered the sign-in button and any other account the sign-out button.
    const bool isGuest = account->Type == AuthorizationType::Guest;
    startView->SetActive(true);
    signOutButton->GetNode().Parent()->SetActive(!isGuest);
    signInButton->GetNode().SetActive(isGuest);
    startGame->GetNode().SetActive(true);
  } else {
    account.reset();
    AuthorizationManager::SignIn(AuthorizationType::Guest);
  }
  // Checked after either branch, so a null account can bring the policy up as well.
  if (!SaveManager::IsCheckPrivacyPolice()) {
    EventBus::RaiseEvent(&core::IPrivacyPolicyUIHandler::ShowPrivacyPolicyMenu);
  }
}

void MainMenu::SignOut() { AuthorizationManager::SignIn(AuthorizationType::Guest); }

void MainMenu::StartGame() {
  online::MetricaManager::Instance()->Init();
  // The save must be ready before IsNewPlayer is asked; an earlier tap ends here, and the player
  // has to tap again.
  if (!SaveManager::IsInitialized()) return;
  online::BundlesManager::PreLoadAssets(&world::LocationManager::LoadLoadingScene,
                                        SaveManager::IsNewPlayer());
}

void MainMenu::CancelDownload() {
  online::BundlesManager::StopPreloadAssets();
  // Called directly, so that the start view returns without waiting for a close event.
  CloseBundleLoad();
}

// Hides the start view only; loadBundleView is left to ProgressLoad, which hands it on with the
// first figures.
void MainMenu::OpenBundleLoad() { startView->SetActive(false); }

void MainMenu::ProgressLoad(float value, std::int64_t allSize) {
  ShowDownloadProgress(*loadBundleView, *progressText, *progressFill, value, allSize);
}

void MainMenu::CloseBundleLoad() {
  startView->SetActive(true);
  loadBundleView->SetActive(false);
}

}  // namespace ui
