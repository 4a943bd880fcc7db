/*
 * Dresses two figures, one for each gender setting, in the same look and shows one of them, so
 * that a change of gender needs no dressing again. Enabling it resets both and hands the saved
 * look to SetSkin, which turns saved indices into colours and then goes through the same setters
 * that single choices use.
 */
#include "game/player/customization/preview_player.h"

#include "engine/base/fields/fields.h"
#include "game/core/event_bus.h"
#include "game/core/save/data.h"
#include "game/player/customization/customization_controller.h"
#include "game/player/customization/customization_data.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"
#include "game/session/save_manager.h"

namespace player {

using engine::Color;
using session::SaveManager;

ENGINE_REGISTER(PreviewPlayer);

void PreviewPlayer::Describe(engine::Fields<PreviewPlayer>& fields) {
  fields.Required("male", &PreviewPlayer::male);
  fields.Required("female", &PreviewPlayer::female);
}

void PreviewPlayer::OnCreate() { core::EventBus::Subscribe(this); }

void PreviewPlayer::OnEnable() {
  // The reset has to come first: for an empty look SetSkin only picks the visible figure and would
  // leave earlier pieces and colours on.
  for (const auto& figure : {male, female}) figure->ResetAll();
  SetSkin(SaveManager::IsInitialized() ? SaveManager::GetData().Player().GetSkin() : core::Skin());
}

void PreviewPlayer::SetSkin(const core::Skin& skin) {
  if (skin.IsEmpty()) {
    SetActiveGender(0);
    return;
  }
  // The colours are looked up once here because the pieces below need them again: the face and
  // body take the skin colour, the hair style takes the hair colour.
  const auto choices = PlayerManager::GetCustomizationData();
  const Color skinColor = choices->SkinColor(skin.IndexColorSkin());
  const Color hairColor = choices->HairColor(skin.IndexColorHair());
  SetActiveGender(skin.GenderType());
  SetSkinColor(skinColor);
  SetHairColor(hairColor);
  SetFaceScin(skin.FaceKey(), skinColor);
  SetHairScin(skin.HairKey(), hairColor);
  // The outfit's key comes from the inventory, not from the saved look.
  SetBodyScin(PlayerManager::Inventory()->GetSkinKey(), skinColor);
}

void PreviewPlayer::SetActiveGender(int type) {
  male->GetNode().SetActive(type == 0);
  female->GetNode().SetActive(type != 0);
}

void PreviewPlayer::SetSkinColor(Color color) {
  for (const auto& figure : {male, female}) figure->SetSkinColor(color);
}

void PreviewPlayer::SetEyesColor(Color color) {
  for (const auto& figure : {male, female}) figure->SetEyesColor(color);
}

void PreviewPlayer::SetHairColor(Color color) {
  for (const auto& figure : {male, female}) figure->SetHairColor(color);
}

void PreviewPlayer::SetFaceScin(std::string_view key, Color color) {
  for (const auto& figure : {male, female}) figure->SetFaceSkin(key, color);
}

void PreviewPlayer::SetHairScin(std::string_view key, Color color) {
  for (const auto& figure : {male, female}) figure->SetHairSkin(key, color);
}

void PreviewPlayer::SetBodyScin(std::string_view key, Color color) {
  for (const auto& figure : {male, female}) figure->SetBodySkin(key, color);
}

void PreviewPlayer::SetRotation(float angle) {
  // Only the yaw is carried over, and pitch and roll become zero: a yaw of 30 turned by 15 gives
  // 45.
  const float yaw = engine::EulerAngles(GetNode().Rotation()).y;
  GetNode().SetRotation(engine::Euler({0, yaw + angle, 0}));
}

}  // namespace player
