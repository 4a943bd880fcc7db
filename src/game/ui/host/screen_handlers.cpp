// The calls that show and hide a host's screen as a whole.

#include "engine/widgets/fade_group.h"
#include "game/events/hud_handlers.h"
#include "game/events/quest_handlers.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {
namespace {

class ScreenHandlers : public MenuHandlers,
                       public events::IUIHandler,
                       public events::ICutsceneHandler {
  void ShowUI() override { SwitchControlsOn(); }
  void HideUI() override { Switch(Controls::Off); }

  void ShowCutscene(engine::Ref<quests::Cutscene>) override {
    Host().CanvasGroup()->SetShown(false);
  }
  void HideCutscene() override { Host().CanvasGroup()->SetShown(true); }
};

const bool kIsAdded = MenuHandlers::Add<ScreenHandlers>();

}  // namespace
}  // namespace ui
