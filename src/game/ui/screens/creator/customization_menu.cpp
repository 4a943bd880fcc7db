/*
 * Lets the player put together a character and sends each choice to the preview through the event
 * bus. The state is a set of indices into the customization data: a listener stores the new index,
 * and an Update method looks up the key or colour and raises the event. Start creates one toggle
 * per choice, wires the controls and sends the first state before it closes the loading screen.
 * OnRandom goes through the same toggles, and OnSelect writes the indices and keys to the save and
 * starts the opening cutscene.
 */
#include "game/ui/screens/creator/customization_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/save/data.h"
#include "game/events/player_handlers.h"
#include "game/player/customization/customization_data.h"
#include "game/player/player_manager.h"
#include "game/quests/cutscenes/cutscene_manager.h"
#include "game/session/save_manager.h"
#include "game/ui/screens/start/download_progress.h"
#include "game/world/locations/location_manager.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Ref;
using engine::Toggle;
using events::IPreviewPlayerHandler;
using session::SaveManager;

// These two values are sent to the preview and saved as they are, and OnRandom relies on them
// being 0 and 1.
constexpr int kMale = 0;
constexpr int kFemale = 1;
// The body names are keys passed on to the preview, so their spelling is part of the contract.
constexpr std::string_view kUsualBody = "BodyDefoult";
constexpr std::string_view kOtherBody = "BodyV1";
constexpr char kOpeningCutscene[] = "STARTING";

// The customization data must be available before the menu starts, since the result is
// dereferenced as it comes.
const player::CustomizationData& Choices() {
  return *player::PlayerManager::GetCustomizationData();
}

// The upper bound is left out, so a count of 2 gives 0 or 1. The count must be above zero for the
// result to be a valid index.
int RandomIndex(std::size_t count) { return engine::RandomRange(0, static_cast<int>(count)); }

}  // namespace

ENGINE_REGISTER(CustomizationMenu);

void CustomizationMenu::Describe(engine::Fields<CustomizationMenu>& fields) {
  fields.Required("maleToggle", &CustomizationMenu::maleToggle);
  fields.Required("femaleToggle", &CustomizationMenu::femaleToggle);
  fields.Required("previewSkinButton", &CustomizationMenu::previewSkinButton);
  fields.Required("previreSkinSelected", &CustomizationMenu::previreSkinSelected);
  fields.Required("currentFaceText", &CustomizationMenu::currentFaceText);
  fields.Required("lastFaceButton", &CustomizationMenu::lastFaceButton);
  fields.Required("nextFaceButton", &CustomizationMenu::nextFaceButton);
  fields.Required("hairStyleToggleTemplate", &CustomizationMenu::hairStyleToggleTemplate);
  fields.Required("skinColorToggleTemplate", &CustomizationMenu::skinColorToggleTemplate);
  fields.Required("eyesColorToggleTemplate", &CustomizationMenu::eyesColorToggleTemplate);
  fields.Required("hairColorToggleTemplate", &CustomizationMenu::hairColorToggleTemplate);
  fields.Required("nicknameInput", &CustomizationMenu::nicknameInput);
  fields.Required("nicknameButton", &CustomizationMenu::nicknameButton);
  fields.Required("randomButton", &CustomizationMenu::randomButton);
  fields.Required("selectButton", &CustomizationMenu::selectButton);
  fields.Required("loadBundleView", &CustomizationMenu::loadBundleView);
  fields.Required("progressText", &CustomizationMenu::progressText);
  fields.Required("progressFill", &CustomizationMenu::progressFill);
}

void CustomizationMenu::OnCreate() {
  loadBundleView->SetActive(false);
  // Subscribing here, before Start, lets bus events reach the menu while its choices are not built
  // yet.
  EventBus::Subscribe(this);
}

void CustomizationMenu::Start() {
  ChooseWhenOn(*maleToggle, &CustomizationMenu::OnSetGender, kMale);
  ChooseWhenOn(*femaleToggle, &CustomizationMenu::OnSetGender, kFemale);
  previewSkinButton->onClick.Add(this, &CustomizationMenu::OnPreviewSkin);
  lastFaceButton->onClick.Add(this, &CustomizationMenu::OnLastFace);
  nextFaceButton->onClick.Add(this, &CustomizationMenu::OnNextFace);
  CreateChoices();
  randomButton->onClick.Add(this, &CustomizationMenu::OnRandom);
  selectButton->onClick.Add(this, &CustomizationMenu::OnSelect);
  SetUpNickname();

  // The colours go first, since the face takes its eyebrows from the hair.
  UpdateSkinColor();
  UpdateEyesColor();
  UpdateHairColor();
  UpdateHairView();
  UpdateView();
  // The loading screen goes last, when the choices exist and the preview has been told of them.
  EventBus::RaiseEvent(&core::ILoadingUIHandler::CloseLoading);
}

void CustomizationMenu::CreateChoices() {
  const std::vector<player::SkinType>& styles = Choices().HairScins();
  hairStylesToggles =
      CreateToggles(hairStyleToggleTemplate, styles.size(), &CustomizationMenu::OnSetHairStyle);
  // Toggle and style share an index, so each label takes its key from the style that the toggle
  // will choose.
  for (std::size_t index = 0; index < styles.size(); ++index) {
    hairStylesToggles[index]->GetNode().GetInChildren<engine::Label>()->SetKey(styles[index].Key());
  }
  colorSkinToggles = CreateSwatches(skinColorToggleTemplate, Choices().SkinColors(),
                                    &CustomizationMenu::OnSetSkinColor);
  colorEyesToggles = CreateSwatches(eyesColorToggleTemplate, Choices().EyesColors(),
                                    &CustomizationMenu::OnSetEyesColor);
  colorHairToggles = CreateSwatches(hairColorToggleTemplate, Choices().HairColors(),
                                    &CustomizationMenu::OnSetHairColor);
}

// Makes `count` copies beside the pattern and returns them in order, so that a toggle's position
// is also the index it passes to `choose`. A count of zero gives an empty list and still hides the
// pattern.
CustomizationMenu::Toggles CustomizationMenu::CreateToggles(Ref<Toggle> pattern, std::size_t count,
                                                            Choose choose) {
  Toggles toggles;
  for (int index = 0; index < static_cast<int>(count); ++index) {
    const Ref<Toggle> toggle = engine::Instantiate(pattern, pattern->GetNode().Parent());
    toggle->GetNode().SetName(fmt::format("Choice{}", index));
    // The first choice is switched on before the listener is added, so building the list does not
    // call `choose`. It matches a current index of 0.
    toggle->SetOn(index == 0);
    ChooseWhenOn(*toggle, choose, index);
    toggles.push_back(toggle);
  }
  // The pattern is switched off only after the loop, so the copies are taken while it is still as
  // it was set up.
  pattern->GetNode().SetActive(false);
  return toggles;
}

// Builds plain toggles first, then tints the picture in each with the palette colour of the same
// index.
CustomizationMenu::Toggles CustomizationMenu::CreateSwatches(
    Ref<Toggle> pattern, const std::vector<engine::Color>& palette, Choose choose) {
  const Toggles toggles = CreateToggles(pattern, palette.size(), choose);
  for (std::size_t index = 0; index < palette.size(); ++index) {
    toggles[index]->GetNode().GetInChildren<engine::Picture>()->SetColor(palette[index]);
  }
  return toggles;
}

// A toggle reports both going on and going off. Moving from one choice to another can therefore
// bring two reports, and only the one from the newly chosen toggle counts. The member pointer lets
// this one helper serve gender, hair and all the colours.
void CustomizationMenu::ChooseWhenOn(Toggle& toggle, Choose choose, int index) {
  toggle.onValueChanged.Add(this, [this, choose, index](bool isOn) {
    if (isOn) (this->*choose)(index);
  });
}

void CustomizationMenu::SetUpNickname() {
  // The stored name is put in before the listener is added, so filling the field is not taken for
  // an edit.
  nicknameInput->SetText(SaveManager::NickName());
  nicknameInput->onEndEdit.Add(this,
                               [](const std::string& text) { SaveManager::SetNickname(text); });
  // The text is read at the moment of the press, not when the listener is added.
  nicknameButton->onClick.Add(this, [this] { SaveManager::SetNickname(nicknameInput->Text()); });
}

void CustomizationMenu::ProgressLoad(float value, std::int64_t allSize) {
  ShowDownloadProgress(*loadBundleView, *progressText, *progressFill, value, allSize);
}

void CustomizationMenu::OnSetGender(int gender) {
  currentGender = gender;
  UpdateGender();
}

void CustomizationMenu::OnPreviewSkin() {
  // The flag is flipped first, so the body sent to the preview and the mark on the button both
  // follow the new state. The skin colour goes along with the body.
  previewSkin = !previewSkin;
  EventBus::RaiseEvent(&IPreviewPlayerHandler::SetBodyScin, previewSkin ? kOtherBody : kUsualBody,
                       Choices().SkinColor(currentSkinColor));
  previreSkinSelected->SetActive(previewSkin);
}

void CustomizationMenu::StepFace(int step) {
  const int count = static_cast<int>(Choices().FaceScins().size());
  // Adding the count keeps the sum from going below zero when stepping back. With five faces, a
  // step of -1 from 0 gives (0 - 1 + 5) % 5 = 4, and a step of 1 from 4 gives 10 % 5 = 0. There
  // must be at least one face.
  currentFace = (currentFace + step + count) % count;
  UpdateFaceView();
}

void CustomizationMenu::OnSetHairStyle(int index) {
  currentHair = index;
  UpdateHairView();
}

void CustomizationMenu::OnSetSkinColor(int index) {
  currentSkinColor = index;
  UpdateSkinColor();
}

void CustomizationMenu::OnSetEyesColor(int index) {
  currentEyesColor = index;
  UpdateEyesColor();
}

void CustomizationMenu::OnSetHairColor(int index) {
  currentHairColor = index;
  UpdateHairColor();
}

// Gender, skin colour and hair colour are set through their toggles alone, whose listeners store
// the index. Hair style and eye colour get their index here as well as their toggle, and the face,
// which has no toggle, gets just the index.
void CustomizationMenu::OnRandom() {
  (RandomIndex(2) == kMale ? maleToggle : femaleToggle)->SetOn(true);
  currentHair = RandomIndex(hairStylesToggles.size());
  currentFace = RandomIndex(Choices().FaceScins().size());
  currentEyesColor = RandomIndex(colorEyesToggles.size());

  // The indices above are already new, so a listener that runs now sends the new hair and eyes,
  // not the old ones.
  hairStylesToggles[currentHair]->SetOn(true);
  engine::RandomOf(colorSkinToggles)->SetOn(true);
  engine::RandomOf(colorHairToggles)->SetOn(true);
  colorEyesToggles[currentEyesColor]->SetOn(true);
  UpdateView();
}

void CustomizationMenu::OnSelect() {
  // Face and hair are saved by key, so their lists can be reordered without changing a saved
  // character. The colours are saved as indices, so the order of the palettes has to stay. The
  // last three arguments are plain indices for hair, skin and eyes, and a mix-up in their order
  // would still compile.
  SaveManager::GetData().Player().SetSkin(
      core::Skin(currentGender, Choices().FaceScins()[currentFace].Key(),
                 Choices().HairScins()[currentHair].Key(), currentHairColor, currentSkinColor,
                 currentEyesColor));
  // The character is saved before the cutscene starts, as that leads away from this screen.
  SaveManager::Save(true, true);
  // LoadLoadingScene is handed over as a function and is not called here.
  quests::CutsceneManager::StartCutscene(kOpeningCutscene, false,
                                         world::LocationManager::LoadLoadingScene);
}

// The gender goes first, and every part is then sent again so that the figure now shown gets the
// choices made so far.
void CustomizationMenu::UpdateGender() {
  EventBus::RaiseEvent(&IPreviewPlayerHandler::SetActiveGender, currentGender);
  UpdateFaceView();
  UpdateHairView();
  UpdateSkinColor();
  UpdateEyesColor();
  UpdateHairColor();
}

void CustomizationMenu::UpdateFaceView() {
  // One key serves twice: it names the face for the preview and is the key of the label's text.
  const std::string& key = Choices().FaceScins()[currentFace].Key();
  EventBus::RaiseEvent(&IPreviewPlayerHandler::SetFaceScin, key,
                       Choices().SkinColor(currentSkinColor));
  currentFaceText->SetKey(key);
}

// Style and colour travel together, so a new style arrives in the chosen colour.
void CustomizationMenu::UpdateHairView() {
  EventBus::RaiseEvent(&IPreviewPlayerHandler::SetHairScin,
                       Choices().HairScins()[currentHair].Key(),
                       Choices().HairColor(currentHairColor));
}

void CustomizationMenu::UpdateSkinColor() {
  EventBus::RaiseEvent(&IPreviewPlayerHandler::SetSkinColor, Choices().SkinColor(currentSkinColor));
}

void CustomizationMenu::UpdateEyesColor() {
  EventBus::RaiseEvent(&IPreviewPlayerHandler::SetEyesColor, Choices().EyesColor(currentEyesColor));
}

void CustomizationMenu::UpdateHairColor() {
  EventBus::RaiseEvent(&IPreviewPlayerHandler::SetHairColor, Choices().HairColor(currentHairColor));
}

}  // namespace ui
