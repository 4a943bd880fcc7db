/*
 * Dresses a figure by showing one piece for each of face, hair and body, and by colouring the
 * pieces and the eyes. The three slot setters share one routine that swaps the shown piece and
 * moves the slot's pointer. The last colours are remembered on the component, so that a piece put
 * on later can take them, and this makes the order of some calls matter.
 */
#include "game/player/customization/customization_controller.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"

namespace player {

using engine::Color;

ENGINE_REGISTER(CustomizationController);

void CustomizationController::Describe(engine::Fields<CustomizationController>& fields) {
  fields.Required("faceScins", &CustomizationController::faceScins);
  fields.Required("hairScins", &CustomizationController::hairScins);
  fields.Required("bodyScins", &CustomizationController::bodyScins);
  fields.Optional("eyes", &CustomizationController::eyes);
}

void CustomizationController::Validate(engine::Problems& problems) const {
  if (faceScins.empty() || hairScins.empty() || bodyScins.empty()) {
    problems.push_back("it needs a face, a hair style and a body");
  }
}

void CustomizationController::OnCreate() {
  // A look put on before creation stays: one filled slot is enough to skip the reset.
  if (!currentFace && !currentHair && !currentBody) ResetAll();
}

void CustomizationController::ResetAll() {
  currentFace = ResetSkins(faceScins);
  currentHair = ResetSkins(hairScins);
  currentBody = ResetSkins(bodyScins);
}

const ScinView* CustomizationController::ResetSkins(const std::vector<ScinView>& scins) {
  // Every piece is hidden first, whichever was showing, so that just the first is left on. An
  // empty list would make the `at` below throw, which is why validation asks for a piece in each.
  for (const ScinView& piece : scins) piece.SetActiveSkin(false);
  scins.at(0).SetActiveSkin(true);
  return &scins.front();
}

void CustomizationController::Init(std::string_view faceKey, std::string_view hairKey,
                                   std::string_view bodyKey, Color hair, Color skin, Color iris) {
  SetBodySkin(bodyKey, skin);
  // Hair has to come before the face: it stores the hair colour that the face then takes for its
  // first layer. The other way round, the face would get the previous hair colour.
  SetHairSkin(hairKey, hair);
  SetFaceSkin(faceKey, skin);
  SetEyesColor(iris);
}

void CustomizationController::SetBodySkin(std::string_view key, Color color) {
  SetSkin(key, color, bodyScins, currentBody);
  skinColor = color;
}

void CustomizationController::SetHairSkin(std::string_view key, Color color) {
  SetSkin(key, color, hairScins, currentHair);
  SetHairColor(color);
}

void CustomizationController::SetFaceSkin(std::string_view key, Color color) {
  SetSkin(key, color, faceScins, currentFace);
  if (currentFace) currentFace->SetLayer1Color(hairColor);
  skinColor = color;
}

void CustomizationController::SetSkinColor(Color color) {
  if (currentFace) currentFace->SetColorSkin(color);
  if (currentBody) currentBody->SetColorSkin(color);
  skinColor = color;
}

void CustomizationController::SetHairColor(Color color) {
  if (currentHair) {
    currentHair->SetColorSkin(color);
    currentHair->SetColorRim(color);
  }
  // Stored even when no hair is on, since the next face reads it.
  hairColor = color;
}

void CustomizationController::SetEyesColor(Color color) {
  for (const auto& eye : eyes) eye->OwnMaterial().SetColor(kDetailColor, color);
  eyesColor = color;
}

void CustomizationController::SetSkin(std::string_view key, Color color,
                                      const std::vector<ScinView>& scins,
                                      const ScinView*& current) {
  // This runs before the lookup, so an unknown key still hides the old piece. With the same key
  // the piece stays on and is merely coloured again.
  if (current && current->SkinKey() != key) current->SetActiveSkin(false);

  const auto found = std::ranges::find(scins, key, &ScinView::SkinKey);
  if (found == scins.end()) {
    engine::LogError("Dont find skin {}", key);
    return;
  }
  // The slot points at the list's own element, so adding to or removing from that list later could
  // leave it dangling.
  current = &*found;
  current->SetActiveSkin(true);
  current->SetColorSkin(color);
}

}  // namespace player
