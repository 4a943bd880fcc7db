#pragma once

#include <string_view>
#include "game/ui/kit/abstract_menu_ui.h"
#include "game/ui/screens/settings/choice_list.h"

namespace engine {
class Button;
class Label;
class Slider;
class TextField;
}  // namespace engine

namespace ui {

/// The invitation to the players' chat server.
inline constexpr std::string_view kDiscordUrl = "https://chat.vireluna.invalid/invite";

/// The settings screen. Every choice goes to the settings manager at once.
class SettingsMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<SettingsMenu>& fields);

  /// Brings every control in line with the stored settings.
  void UpdateView() override;

 private:
  void OnCreate() override;
  void WireControls();
  void ShowAccount();
  void UpdateLanguages();
  void ShowLanguagePage(bool value);

  engine::Ref<engine::Node> mainSettings;
  engine::Ref<engine::Node> languageSettings;
  engine::Ref<engine::Toggle> qualityTemplate;
  engine::Ref<engine::Toggle> grassQualityTemplate;
  engine::Ref<engine::Toggle> fpsTemplate;
  engine::Ref<engine::Toggle> languageTemplate;
  engine::Ref<engine::Label> languageText;
  engine::Ref<engine::Button> languageChange;
  engine::Ref<engine::Button> languageBack;
  engine::Ref<engine::Node> resetSaveView;  ///< For a signed-in player.
  engine::Ref<engine::Button> resetSave;    ///< Opens `kDiscordUrl`.
  engine::Ref<engine::Slider> sound;
  engine::Ref<engine::Slider> music;
  engine::Ref<engine::Toggle> postEffects;
  engine::Ref<engine::Node> logInView;  ///< For a guest.
  engine::Ref<engine::Button> logInButton;
  engine::Ref<engine::Node> accountView;    ///< For a signed-in player,
  engine::Ref<engine::Label> accountLabel;  ///< which says whose account it is.
  engine::Ref<engine::TextField> nicknameInput;
  engine::Ref<engine::Button> nicknameButton;
  engine::Ref<engine::Button> close;

  ChoiceList qualitys;
  ChoiceList grassQualitys;
  ChoiceList fps;
  ChoiceList languages;
};

}  // namespace ui
