// The calls around a conversation: the HUD and the controls make way for the conversation screen.

#include "game/events/quest_handlers.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/screens/dialogue/dialogue_menu.h"
#include "game/ui/screens/hud/gameplay_menu.h"

namespace ui {
namespace {

class DialogueHandlers : public MenuHandlers, public events::IDialogueUIHandler {
  // Not built yet: the character menu, which a conversation hides in place of the HUD.
  void ShowDialogue() override {
    if (const engine::Ref<GameplayMenu> hud = Host().GetActiveMenu<GameplayMenu>()) hud->HideAll();
    Switch(Controls::Off);
    Host().Open<DialogueMenu>();
  }

  void CloseDialogue() override {
    Host().Close<DialogueMenu>();
    SwitchControlsOn();
  }
};

const bool kIsAdded = MenuHandlers::Add<DialogueHandlers>();

}  // namespace
}  // namespace ui
