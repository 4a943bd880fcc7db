// The calls of the chat server's gift. Its screen waits until the player is free: only the HUD
// open, no conversation running and the loading screen gone, so that it neither covers another
// menu nor hides beneath one.

#include "engine/scene/routine.h"
#include "game/events/menu_handlers.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/menus/offer/discord_offer_menu.h"
#include "game/ui/screens/dialogue/dialogue_menu.h"
#include "game/ui/screens/hud/gameplay_menu.h"
#include "game/ui/screens/start/loading_canvas.h"
#include "game/ui/screens/start/loading_menu.h"

namespace ui {
namespace {

constexpr double kRetrySeconds = 1;  ///< Between two looks at whether the player is free.

bool IsLoadingScreenUp() {
  const engine::Ref<LoadingCanvas> canvas = engine::FindComponent<LoadingCanvas>();
  return canvas && canvas->IsActiveMenu<LoadingMenu>();
}

class OfferHandlers : public MenuHandlers, public events::IOfferUIHandler {
  void ShowDiscordOffer(const online::Offer& offer) override {
    Host().StartRoutine(IEShowMenu(offer));
  }
  void CloseDiscordOffer() override { Dismiss<DiscordOfferMenu>(); }

  bool IsPlayerFree() const {
    return Host().CountOpenMenus() <= 1 && Host().IsActiveMenu<GameplayMenu>() &&
           !Host().IsActiveMenu<DialogueMenu>() && !IsLoadingScreenUp();
  }

  engine::Routine IEShowMenu(online::Offer offer) {
    while (!IsPlayerFree()) co_await engine::Seconds(kRetrySeconds);
    Present<DiscordOfferMenu>(Controls::Off, offer);
  }
};

const bool kIsAdded = MenuHandlers::Add<OfferHandlers>();

}  // namespace
}  // namespace ui
