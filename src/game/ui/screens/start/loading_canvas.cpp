/*
 * Hosts the loading menus across scene changes and keeps the version and player ID labels up to
 * date. Events open and close its menus, switch the small wait sign and hide the labels during a
 * cutscene. The ID is written by a routine that waits first: for the save manager at the start,
 * for a short delay after a sign-in.
 */
#include "game/ui/screens/start/loading_canvas.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/window/application.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/online/sign_in/authorization_manager.h"
#include "game/session/save_manager.h"
#include "game/ui/screens/start/loading_menu.h"
#include "game/ui/screens/start/new_version_menu.h"

namespace ui {

namespace {

constexpr double kPlayerIDDelay = 1;  // Seconds for the profile to arrive.

}  // namespace

ENGINE_REGISTER(LoadingCanvas);

void LoadingCanvas::Describe(engine::Fields<LoadingCanvas>& fields) {
  fields.Base<MenuHost>();
  fields.Optional("miniLoadbar", &LoadingCanvas::miniLoadbar);
  fields.Optional("version", &LoadingCanvas::version);
  fields.Optional("playerID", &LoadingCanvas::playerID);
}

void LoadingCanvas::OnCreate() {
  // This override replaces the host's own setup, so that has to be called here.
  MenuHost::OnCreate();
  GetNode().KeepAcrossScenes();
  core::EventBus::Subscribe(this);
  if (version) version->SetText("v. " + engine::Application::Version());

  const auto authorization = online::AuthorizationManager::Instance();
  authorization->OnSignInSuccess.Add(this, &LoadingCanvas::UpdatePlayerID);
  authorization->OnSignOut.Add(this, [this] { ShowPlayerID(""); });
}

void LoadingCanvas::Start() {
  StartRoutine(ShowPlayerIDAfter(engine::Until(&session::SaveManager::IsInitialized)));
}

void LoadingCanvas::ShowLoading() { Open<LoadingMenu>(); }

void LoadingCanvas::CloseLoading() { Close<LoadingMenu>(); }

void LoadingCanvas::UpdatePlayerID() {
  StartRoutine(ShowPlayerIDAfter(engine::Seconds(kPlayerIDDelay)));
}

// The sign is a plain switch, not a count: one close hides it after several shows.
void LoadingCanvas::ShowMiniLoadbar() {
  if (miniLoadbar) miniLoadbar->SetActive(true);
}

void LoadingCanvas::CloseMiniLoadbar() {
  if (miniLoadbar) miniLoadbar->SetActive(false);
}

void LoadingCanvas::ShowNewVersionMenu(std::string_view url) {
  // Open may give no menu, and then the address is dropped.
  if (const auto menu = Open<NewVersionMenu>()) menu->Init(url);
}

void LoadingCanvas::ShowCutscene(engine::Ref<quests::Cutscene> /*cutscene*/) {
  SetActiveSmallPrint(false);
}

void LoadingCanvas::HideCutscene() { SetActiveSmallPrint(true); }

void LoadingCanvas::SetActiveSmallPrint(bool value) {
  // Either label may be missing. The wait sign is not in the list, so a cutscene leaves it as it
  // was.
  for (const engine::Ref<engine::Label>& label : {version, playerID}) {
    if (label) label->GetNode().SetActive(value);
  }
}

// The wait is taken by value, so it lives as long as the routine. The ID is read after it, not
// when the routine starts.
engine::Routine LoadingCanvas::ShowPlayerIDAfter(engine::Wait wait) {
  co_await std::move(wait);
  ShowPlayerID(session::SaveManager::UserID());
}

void LoadingCanvas::ShowPlayerID(std::string id) {
  if (playerID) playerID->SetText(std::move(id));
}

}  // namespace ui
