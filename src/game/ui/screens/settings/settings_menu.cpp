/*
 * Fills the settings screen from the stored settings and sends changes back to SettingManager as
 * they are made. Settings picked from a list (quality, grass quality, FPS, language) pass through
 * a ChoiceList as an index, while the volumes and post effects are wired straight to the manager's
 * setters. OnCreate fills the controls, wires them, then shows the account, in that order. The
 * account part is redrawn on its own after a sign-in, and a separate handler class opens and
 * closes the screen on events.
 */
#include "game/ui/screens/settings/settings_menu.h"

#include <algorithm>
#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/platform/services/device.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/online/sign_in/authorization_manager.h"
#include "game/quests/quests_manager.h"
#include "game/session/save_manager.h"
#include "game/session/settings/setting_manager.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

namespace {

using core::EventBus;
using session::SaveManager;
using session::SettingManager;

/// As the sign-in panel's buttons name the service.
std::string_view ServiceName(online::AuthorizationType type) {
  // There is no default, so a compiler that checks switches can point here when a service is
  // added. Guest falls through to the empty name.
  switch (type) {
    case online::AuthorizationType::Apple:
      return "Apple";
    case online::AuthorizationType::Google:
      return "Google";
    case online::AuthorizationType::Facebook:
      return "Facebook";
    case online::AuthorizationType::Guest:
      break;
  }
  return "";
}

const std::vector<engine::Language>& Languages() {
  return engine::GetSystem<engine::Localization>().Languages();
}

// `labelOf` may be a member pointer or a callable, as std::invoke takes both. Values that are not
// strings are formatted, so the number 60 becomes "60".
template <class Entry, class Projection>
std::vector<std::string> LabelsOf(const std::vector<Entry>& entries, Projection labelOf) {
  std::vector<std::string> labels;
  for (const Entry& entry : entries) labels.push_back(fmt::to_string(std::invoke(labelOf, entry)));
  return labels;
}

// `index` is a position in Languages(), the same list the toggles are built from; at() throws if
// it is outside. The quest is updated second, so that it runs with the new language in place.
void OnChangeLanguage(int index) {
  SettingManager::SetLanguage(Languages().at(index).code);
  quests::QuestsManager::UpdateCurrentQuest();
}

/// The settings leave the HUD and the controls alone, but bring them back on closing unless they
/// were off when the settings opened.
class SettingHandlers : public MenuHandlers, public core::ISettingUIHandler {
  void ShowSetting() override {
    // Must come before Open, which could change the answer.
    settingsActiveGameplay = Host().GameplayMenuIsDisactive();
    Host().Open<SettingsMenu>();
  }

  void CloseSetting() override {
    Host().Close<SettingsMenu>();
    // If the HUD was showing when the settings opened, the flag is false and the controls are
    // switched on. If it was already off, they are left for whoever turned them off.
    if (!settingsActiveGameplay) SwitchControlsOn();
  }

  bool settingsActiveGameplay = false;  ///< The HUD was off when the settings opened.
};

// The constant exists for its initializer, which adds the handlers while static objects are set
// up.
const bool kIsAdded = MenuHandlers::Add<SettingHandlers>();

}  // namespace

ENGINE_REGISTER(SettingsMenu);

void SettingsMenu::Describe(engine::Fields<SettingsMenu>& fields) {
  fields.Required("mainSettings", &SettingsMenu::mainSettings);
  fields.Required("languageSettings", &SettingsMenu::languageSettings);
  fields.Required("qualityTemplate", &SettingsMenu::qualityTemplate);
  fields.Required("grassQualityTemplate", &SettingsMenu::grassQualityTemplate);
  fields.Required("fpsTemplate", &SettingsMenu::fpsTemplate);
  fields.Required("languageTemplate", &SettingsMenu::languageTemplate);
  fields.Required("languageText", &SettingsMenu::languageText);
  fields.Required("languageChange", &SettingsMenu::languageChange);
  fields.Required("languageBack", &SettingsMenu::languageBack);
  fields.Required("resetSaveView", &SettingsMenu::resetSaveView);
  fields.Required("resetSave", &SettingsMenu::resetSave);
  fields.Required("sound", &SettingsMenu::sound);
  fields.Required("music", &SettingsMenu::music);
  fields.Required("postEffects", &SettingsMenu::postEffects);
  fields.Required("logInView", &SettingsMenu::logInView);
  fields.Required("logInButton", &SettingsMenu::logInButton);
  // A layout may lack these two, so ShowAccount checks both before use.
  fields.Optional("accountView", &SettingsMenu::accountView);
  fields.Optional("accountLabel", &SettingsMenu::accountLabel);
  fields.Required("nicknameInput", &SettingsMenu::nicknameInput);
  fields.Required("nicknameButton", &SettingsMenu::nicknameButton);
  fields.Required("close", &SettingsMenu::close);
}

void SettingsMenu::OnCreate() {
  UpdateView();  // First, so that setting the controls stores nothing.
  WireControls();
  // UpdateView does not touch the account views or the nickname; this fills them.
  ShowAccount();
  // A second sign-in from here would put another account's save under the running location.
  online::AuthorizationManager::Instance()->OnSignInSuccess.Add(
      this, [this](const online::AuthorizationAccount*) { ShowAccount(); });
}

void SettingsMenu::UpdateView() {
  // The label's position is what ChooseQuality receives, so the labels must keep the order of the
  // manager's list, and GetQuality must count in that same list. The grass quality and FPS rows
  // below work alike.
  qualitys.Show(qualityTemplate,
                LabelsOf(SettingManager::CustomQualitySettings(),
                         &session::CustomQualitySetting::localizationKey),
                SettingManager::GetQuality(), &SettingManager::ChooseQuality);
  grassQualitys.Show(grassQualityTemplate,
                     LabelsOf(SettingManager::CustomGrassQualitySettings(),
                              &session::CustomGrassQualitySetting::localizationKey),
                     SettingManager::GetGrassQuality(), &SettingManager::ChooseGrassQuality);
  fps.Show(fpsTemplate, LabelsOf(SettingManager::FPS(), std::identity()), SettingManager::GetFPS(),
           &SettingManager::SetFPS);
  UpdateLanguages();

  sound->SetValue(SettingManager::GetSoundVolume());
  music->SetValue(SettingManager::GetMusicVolume());
  postEffects->SetOn(SettingManager::GetEnablePostEffect());
}

void SettingsMenu::UpdateLanguages() {
  const std::vector<engine::Language>& all = Languages();
  const auto found =
      std::ranges::find(all, SettingManager::CurrentLanguage(), &engine::Language::code);
  // A stored code that matches no language falls back to the first entry. The list must not be
  // empty, as at() below would then throw.
  const int current = found == all.end() ? 0 : static_cast<int>(found - all.begin());
  languageText->SetText(all.at(current).name);
  // Each language is named in itself, whichever is chosen.
  languages.Show(languageTemplate, LabelsOf(all, &engine::Language::name), current,
                 &OnChangeLanguage, true);
}

void SettingsMenu::WireControls() {
  languageChange->onClick.Add(this, [this] { ShowLanguagePage(true); });
  // Choosing a language changes the manager but not the name shown on the main page, so that name
  // is refreshed on the way back.
  languageBack->onClick.Add(this, [this] {
    UpdateLanguages();
    ShowLanguagePage(false);
  });
  sound->onValueChanged.Add(this, &SettingManager::SetSoundVolume);
  music->onValueChanged.Add(this, &SettingManager::SetMusicVolume);
  postEffects->onValueChanged.Add(this, &SettingManager::SetEnablePostEffect);
  close->onClick.Add(this, [] { EventBus::RaiseEvent(&core::ISettingUIHandler::CloseSetting); });
  resetSave->onClick.Add(this, [] { engine::GetDevice().OpenAddress(std::string(kDiscordUrl)); });
  logInButton->onClick.Add(this, [] { EventBus::RaiseEvent(&core::IAuthUIHandler::ShowAuthMenu); });

  // Ending the edit and pressing the button both send the text, so SetNickname can get the same
  // name more than once.
  const auto sendNickname = [this] { SaveManager::SetNickname(nicknameInput->Text()); };
  nicknameInput->onEndEdit.Add(this, sendNickname);
  nicknameButton->onClick.Add(this, sendNickname);
}

// Reads the account from the manager rather than from the sign-in event, so it also serves the
// first display, when no event has come.
void SettingsMenu::ShowAccount() {
  const online::AuthorizationAccount* account = online::AuthorizationManager::Account();
  // No account at all counts as a guest. Past the return below, `account` is therefore known not
  // to be null.
  const bool isGuest = !account || account->Type == online::AuthorizationType::Guest;
  logInView->SetActive(isGuest);
  resetSaveView->SetActive(!isGuest);
  nicknameInput->SetText(SaveManager::NickName());

  if (accountView) accountView->SetActive(!isGuest);
  if (!accountLabel || isGuest) return;
  // The name is the sign-in service's, and may hold anything.
  accountLabel->SetMarkup(false);
  accountLabel->SetKey("SignedInAs", {account->Name, std::string(ServiceName(account->Type))});
}

// The two pages are switched as opposites, so exactly one of them is active after a call.
void SettingsMenu::ShowLanguagePage(bool value) {
  mainSettings->SetActive(!value);
  languageSettings->SetActive(value);
}

}  // namespace ui
