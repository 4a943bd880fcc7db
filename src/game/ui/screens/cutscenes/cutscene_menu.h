#pragma once

#include "engine/widgets/pointer/pointer_handlers.h"
#include "game/quests/cutscenes/cutscene_view.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Picture;
}

namespace ui {

/// Lies over a cutscene. With the developer HUD on, holding a finger on it skips the cutscene.
class CutsceneMenu : public AbstractMenuUI,
                     public engine::PressHandler,
                     public quests::ICutsceneView {
 public:
  static void Describe(engine::Fields<CutsceneMenu>& fields);

  void Init(engine::Ref<quests::Cutscene> shown);
  void Show(engine::Ref<quests::Cutscene> shown) override;
  void Hide() override;

 private:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void Update() override;

  void LetGo();

  engine::Ref<engine::Picture> skipImage;  ///< A ring that fills under the finger.
  engine::Ref<quests::Cutscene> cutscene;
  bool onPress = false;
  float timer = 0;  ///< Seconds held.
};

}  // namespace ui
