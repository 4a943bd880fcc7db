/*
 * Shows a smoothed frame rate, and switches its node off unless the player data exists and asks
 * for the cheat HUD.
 */
#include "engine/base/fields/fields.h"
#include "engine/widgets/text/label.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"

namespace ui {

using engine::Ref;

/// The frame rate, for developers.
class FPSView : public engine::Component {
 public:
  static void Describe(engine::Fields<FPSView>& fields) {
    fields.Required("fpsText", &FPSView::fpsText);
  }

 private:
  static constexpr float kSmoothing = 0.1f;

  void OnCreate() override {
    const auto tuning = player::PlayerManager::GetPlayerData();
    GetNode().SetActive(tuning && tuning->UseCheatHUD());
  }

  void Update() override {
    // Moves a tenth of the way to the new frame: from 0.020, a frame of 0.030 gives 0.021, shown
    // as 48.
    deltaTime += (engine::DeltaTime() - deltaTime) * kSmoothing;
    fpsText->SetText(std::to_string(engine::CeilToInt(1 / deltaTime)));
  }

  Ref<engine::Label> fpsText;
  float deltaTime = 0;
};

ENGINE_REGISTER(FPSView);

}  // namespace ui
