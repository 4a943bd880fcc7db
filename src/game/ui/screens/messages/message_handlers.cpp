/*
 * Answers message events by opening the message panel with the arguments of the event, or by
 * passing brief messages to the HUD. Success and error messages open the panel step by step, since
 * they need initializers of their own, and then switch the controls off.
 */
#include "game/events/message_handlers.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/screens/hud/gameplay_menu.h"
#include "game/ui/screens/messages/message_panel.h"
#include "game/ui/screens/messages/message_view.h"

namespace ui {

namespace {

/// The message panel has ways of its own to be opened, and brief messages go to the HUD.
class MessageHandlers : public MenuHandlers, public events::IMessageUIHandler {
  using Action = MessagePanel::Action;
  using Arguments = std::vector<std::string>;

  void ShowMessagePanel(std::string_view key) override {
    Present<MessagePanel>(Controls::Off, key);
  }

  void ShowMessagePanel(std::string_view key, Action yesClick, Action noClick) override {
    Present<MessagePanel>(Controls::Off, key, yesClick, noClick);
  }

  void ShowMessagePanel(std::string_view key, Action yesClick, Action noClick,
                        const Arguments& arguments) override {
    Present<MessagePanel>(Controls::Off, key, yesClick, noClick, arguments);
  }

  // A single action belongs to the button that leads to a missing resource, not to a yes.
  void ShowMessagePanel(std::string_view message, Action findResClick) override {
    Present<MessagePanel>(Controls::Off, message, findResClick);
  }

  void ShowMessagePanelSuccess(std::string_view key, const Arguments& arguments) override {
    const auto panel = Host().Open<MessagePanel>();
    // Without a panel the controls are left as they are.
    if (!panel) return;
    panel->InitSuccess(key, arguments);
    Switch(Controls::Off);
  }

  void ShowMessagePanelError(std::string_view message) override {
    const auto panel = Host().Open<MessagePanel>();
    if (!panel) return;
    panel->InitError(message);
    Switch(Controls::Off);
  }

  void CloseMessagePanel() override { Dismiss<MessagePanel>(); }

  void ShowMessage(std::string_view key) override {
    const auto hud = Host().GetActiveMenu<GameplayMenu>();
    // The message is dropped if the gameplay menu is not active.
    if (hud) hud->GetMessageView()->ShowMessage(key);
  }

  // The OK button of a plain message raises this with its key; there is nothing to do for it here.
  void CloseMessage(std::string_view) override {}
};

// The variable exists for its initializer, which registers the class while static objects are set
// up.
const bool kIsAdded = MenuHandlers::Add<MessageHandlers>();

}  // namespace

}  // namespace ui
