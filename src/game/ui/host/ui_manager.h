#pragma once

#include <memory>
#include <vector>

#include "game/ui/host/menu_host.h"

namespace ui {

/// The menu host of the main menu and of every location. It opens the HUD, if it has one, and
/// answers the event bus's calls for menus through its `MenuHandlers`.
class UIManager : public MenuHost {
 public:
  /// Switches the HUD and the player's controls. They only come on when the HUD is the one open
  /// menu. `showQuests` keeps the quest box while they are off. Does nothing without a HUD.
  void SetActiveControls(bool value, bool showQuests);

  /// Whether the last `SetActiveControls` asked for off.
  bool GameplayMenuIsDisactive() const { return gameplayMenuIsDisactive; }

 private:
  void OnCreate() override;
  /// Escape closes the menu on top. A key that is held repeats, but closes only one.
  void Update() override;
  /// Stops answering at once: the next scene's host may be asked while this one is taken down.
  void OnDestroy() override { handlers.clear(); }

  std::vector<std::unique_ptr<engine::Object>> handlers;
  bool gameplayMenuIsDisactive = false;
  bool isEscapeHeld = false;
};

}  // namespace ui
