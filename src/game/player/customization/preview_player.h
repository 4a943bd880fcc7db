#pragma once

#include "engine/scene/component.h"
#include "game/events/player_handlers.h"

namespace core {
class Skin;
}

namespace player {

class CustomizationController;

/// The figure on show in the character creator. Both genders wear every choice; one is visible.
class PreviewPlayer : public engine::Component, public events::IPreviewPlayerHandler {
 public:
  static void Describe(engine::Fields<PreviewPlayer>& fields);

  /// Shows a saved look, except for its eye colour. An empty one only shows the male figure.
  void SetSkin(const core::Skin& skin);

  void SetActiveGender(int type) override;
  void SetSkinColor(engine::Color color) override;
  void SetEyesColor(engine::Color color) override;
  void SetHairColor(engine::Color color) override;
  void SetFaceScin(std::string_view key, engine::Color color) override;
  void SetHairScin(std::string_view key, engine::Color color) override;
  void SetBodyScin(std::string_view key, engine::Color color) override;
  /// Turns it by that many degrees more.
  void SetRotation(float angle) override;

 private:
  void OnCreate() override;
  void OnEnable() override;

  engine::Ref<CustomizationController> male;
  engine::Ref<CustomizationController> female;
};

}  // namespace player
