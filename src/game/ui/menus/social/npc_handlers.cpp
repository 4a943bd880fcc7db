// The calls of the character menu and the gift menu. The character menu stays open, hidden, while
// the gift menu is; giving a gift leaves the controls off for the conversation that follows.

#include "engine/dialogue/dialogue.h"
#include "game/characters/npc.h"
#include "game/events/menu_handlers.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/menus/inventory/gift_menu.h"
#include "game/ui/menus/social/npc_menu.h"

namespace ui {
namespace {

using engine::Ref;

class NPCHandlers : public MenuHandlers,
                    public events::INPCUIHandler,
                    public events::IGiftUIHandler {
  void ShowNPCMenu(Ref<characters::NPC> npc, Ref<player::PlayerController> player) override {
    Present<NPCMenu>(Controls::Off, npc, player);
  }

  void CloseNPCMenu() override {
    if (const Ref<NPCMenu> menu = Host().GetActiveMenu<NPCMenu>(); menu && menu->NPC()) {
      menu->NPC()->SetCanInteract(true);
    }
    Dismiss<NPCMenu>();
  }

  void ShowGift(Ref<characters::NPC> npc, Ref<player::PlayerController> player) override {
    if (const Ref<NPCMenu> menu = Host().GetActiveMenu<NPCMenu>()) menu->Close();
    Present<GiftMenu>(Controls::Off, npc, player);
  }

  void CloseGift() override {
    Dismiss<GiftMenu>();
    if (const Ref<NPCMenu> menu = Host().GetActiveMenu<NPCMenu>()) menu->Open();
  }

  /// The conversation after the gift brings the character menu back when it ends; without one
  /// (a character that says nothing to gifts) the menu comes back at once.
  void CloseAndGiveGift() override {
    Host().Close<GiftMenu>();
    if (engine::GetDialogue().IsConversationActive()) return;
    if (const Ref<NPCMenu> menu = Host().GetActiveMenu<NPCMenu>()) menu->Open();
  }
};

const bool kIsAdded = MenuHandlers::Add<NPCHandlers>();

}  // namespace
}  // namespace ui
