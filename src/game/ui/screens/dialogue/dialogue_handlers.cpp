// The calls around a conversation: the HUD and the controls make way for the conversation screen.
// A character's menu only hides meanwhile, and comes back when the conversation ends.

#include "game/events/quest_handlers.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/menus/social/npc_menu.h"
#include "game/ui/screens/dialogue/dialogue_menu.h"
#include "game/ui/screens/hud/gameplay_menu.h"

namespace ui {
namespace {

using engine::Ref;

class DialogueHandlers : public MenuHandlers, public events::IDialogueUIHandler {
  void ShowDialogue() override {
    if (const Ref<GameplayMenu> hud = Host().GetActiveMenu<GameplayMenu>()) hud->HideAll();
    if (const Ref<NPCMenu> menu = Host().GetActiveMenu<NPCMenu>()) {
      menu->Close();
    } else {
      Switch(Controls::Off);
    }
    Host().Open<DialogueMenu>();
  }

  void CloseDialogue() override {
    Host().Close<DialogueMenu>();
    const Ref<NPCMenu> menu = Host().GetActiveMenu<NPCMenu>();
    if (!menu) return SwitchControlsOn();
    // Back to the look that the HUD has under a menu: its gauges without its controls.
    if (const Ref<GameplayMenu> hud = Host().GetActiveMenu<GameplayMenu>()) {
      hud->Open();
      hud->Close();
    }
    menu->Open();
  }
};

const bool kIsAdded = MenuHandlers::Add<DialogueHandlers>();

}  // namespace
}  // namespace ui
