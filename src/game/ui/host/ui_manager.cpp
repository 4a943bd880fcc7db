/*
 * Runs the HUD and the Escape key for a menu host. On creation it opens the HUD and then
 * subscribes the handlers that answer the event bus; after that it reads the key events in every
 * update. Switching the controls changes the HUD's views and tells the player's controls over the
 * bus in the same call.
 */
#include "game/ui/host/ui_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/window/input.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"
#include "game/player/input/input_manager.h"
#include "game/quests/cutscenes/cutscene_manager.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/screens/hud/gameplay_menu.h"

namespace ui {

using core::EventBus;
using events::IPlayerControlsHandler;

ENGINE_REGISTER(UIManager);

void UIManager::OnCreate() {
  MenuHost::OnCreate();
  Open<GameplayMenu>();
  handlers = MenuHandlers::SubscribeAll(*this);
}

void UIManager::Update() {
  for (const engine::InputEvent& event : engine::GetInput().Events()) {
    const auto* key = std::get_if<engine::KeyInput>(&event);
    if (!key || key->key != engine::Key::Escape) continue;
    if (key->isDown && !isEscapeHeld) CloseTopMenu();
    isEscapeHeld = key->isDown;
  }
}

void UIManager::SetActiveControls(bool value, bool showQuests) {
  const engine::Ref<GameplayMenu> hud = GetActiveMenu<GameplayMenu>();
  if (!hud) return;

  if (!value) {
    hud->Close();
    hud->SetActiveQuestView(showQuests);
    hud->SetActiveZoneView(false);
    EventBus::RaiseEvent(&IPlayerControlsHandler::SetActiveControls, false);
    // With another menu still open the count is above 1, so neither branch runs and the HUD stays
    // as it is; the flag at the end still records that on was asked for.
    player::InputManager::Reset();
  } else if (CountOpenMenus() == 1) {
    hud->Open();
    hud->SetActiveQuestView(true);
    hud->SetActiveZoneView(true);
    // During a cutscene the HUD comes back, but the player's controls stay off.
    if (!quests::CutsceneManager::IsCutsceneActive()) {
      EventBus::RaiseEvent(&IPlayerControlsHandler::SetActiveControls, true);
    }
  }
  gameplayMenuIsDisactive = !value;
}

}  // namespace ui
