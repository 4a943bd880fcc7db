#pragma once

#include <vector>

#include "engine/base/values/color.h"
#include "game/core/events/shell_handlers.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
class Picture;
class TextField;
class Toggle;
}  // namespace engine

namespace ui {

/// The character creator. It is part of its scene, and no host opens it. The figure beside it hears
/// of each choice through the event bus; the look is saved only when it is confirmed.
class CustomizationMenu : public AbstractMenuUI, public core::IBundleLoadHandler {
 public:
  static void Describe(engine::Fields<CustomizationMenu>& fields);

  void UpdateView() override { UpdateGender(); }

  void OpenBundleLoad() override {}
  void ProgressLoad(float value, std::int64_t allSize) override;
  void CloseBundleLoad() override { loadBundleView->SetActive(false); }

  void OnLastFace() { StepFace(-1); }
  void OnNextFace() { StepFace(1); }
  void OnSetHairStyle(int index);
  void OnSetSkinColor(int index);
  void OnSetEyesColor(int index);
  void OnSetHairColor(int index);
  void OnRandom();
  /// Saves the look and starts the game.
  void OnSelect();

 private:
  using Toggles = std::vector<engine::Ref<engine::Toggle>>;
  using Choose = void (CustomizationMenu::*)(int index);

  void OnCreate() override;
  void Start() override;

  void CreateChoices();
  /// Copies `pattern` for each choice, with the first one on, and hides it.
  Toggles CreateToggles(engine::Ref<engine::Toggle> pattern, std::size_t count, Choose choose);
  Toggles CreateSwatches(engine::Ref<engine::Toggle> pattern,
                         const std::vector<engine::Color>& palette, Choose choose);
  void ChooseWhenOn(engine::Toggle& toggle, Choose choose, int index);
  void SetUpNickname();

  void OnSetGender(int gender);
  void OnPreviewSkin();
  void StepFace(int step);

  void UpdateGender();
  void UpdateFaceView();
  void UpdateHairView();
  void UpdateSkinColor();
  void UpdateEyesColor();
  void UpdateHairColor();

  engine::Ref<engine::Toggle> maleToggle;
  engine::Ref<engine::Toggle> femaleToggle;
  engine::Ref<engine::Button> previewSkinButton;
  engine::Ref<engine::Node> previreSkinSelected;
  engine::Ref<engine::Label> currentFaceText;
  engine::Ref<engine::Button> lastFaceButton;
  engine::Ref<engine::Button> nextFaceButton;
  engine::Ref<engine::Toggle> hairStyleToggleTemplate;
  engine::Ref<engine::Toggle> skinColorToggleTemplate;
  engine::Ref<engine::Toggle> eyesColorToggleTemplate;
  engine::Ref<engine::Toggle> hairColorToggleTemplate;
  engine::Ref<engine::TextField> nicknameInput;
  engine::Ref<engine::Button> nicknameButton;
  engine::Ref<engine::Button> randomButton;
  engine::Ref<engine::Button> selectButton;
  engine::Ref<engine::Node> loadBundleView;
  engine::Ref<engine::Label> progressText;
  engine::Ref<engine::Picture> progressFill;

  Toggles hairStylesToggles;
  Toggles colorSkinToggles;
  Toggles colorEyesToggles;
  Toggles colorHairToggles;

  bool previewSkin = false;  ///< The figure tries on the other outfit, which is not saved.
  int currentGender = 0;     ///< 0 male, 1 female.
  // Indices into the lists of `player::CustomizationData`.
  int currentFace = 0;
  int currentHair = 0;
  int currentSkinColor = 0;
  int currentEyesColor = 0;
  int currentHairColor = 0;
};

}  // namespace ui
