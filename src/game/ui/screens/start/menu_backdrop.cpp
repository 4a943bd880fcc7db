#include "game/ui/screens/start/menu_backdrop.h"

#include "engine/assets/loading.h"
#include "engine/base/fields/fields.h"
#include "game/online/sign_in/authorization_manager.h"

namespace ui {
namespace {

constexpr double kLongestWait = 1;  ///< Real seconds after which the scenery comes anyway.

}  // namespace

ENGINE_REGISTER(MenuBackdrop);

void MenuBackdrop::Describe(engine::Fields<MenuBackdrop>& fields) {
  fields.Required("scenery", &MenuBackdrop::scenery);
}

void MenuBackdrop::OnCreate() {
  online::AuthorizationManager::Instance()->OnSignInSuccess.Add(
      this, [this](const online::AuthorizationAccount*) { BringIn(); });
  StartRoutine(BringInAnyway());
}

engine::Routine MenuBackdrop::BringInAnyway() {
  co_await engine::RealSeconds(kLongestWait);
  BringIn();
}

/// The copy comes at the end of the next frame, after the save's load has raised its sign.
void MenuBackdrop::BringIn() {
  if (std::exchange(isBroughtIn, true)) return;
  static_cast<void>(engine::InstantiateAsync(scenery, &GetNode()));
}

}  // namespace ui
