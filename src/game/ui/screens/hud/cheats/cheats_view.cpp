#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"

namespace ui {

/// The HUD's button of the cheat menu, there only for a player whose tuning or launch asks for it.
class CheatsView : public engine::Component {
 public:
  static void Describe(engine::Fields<CheatsView>& fields) {
    fields.Required("button", &CheatsView::button);
  }

 private:
  void OnCreate() override {
    const engine::Ref<player::PlayerData> tuning = player::PlayerManager::GetPlayerData();
    GetNode().SetActive(tuning && tuning->UseCheatHUD());
    button->onClick.Add(this,
                        [] { core::EventBus::RaiseEvent(&core::ICheatUIHandler::ShowCheatMenu); });
  }

  engine::Ref<engine::Button> button;
};

ENGINE_REGISTER(CheatsView);

}  // namespace ui
