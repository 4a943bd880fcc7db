#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/player/customization/scin_view.h"

namespace player {

/// Puts a look onto one figure. A key that no piece has is logged, and leaves that slot bare.
class CustomizationController : public engine::Component {
 public:
  static void Describe(engine::Fields<CustomizationController>& fields);
  void Validate(engine::Problems& problems) const override;

  /// Shows the first face, hair style and outfit. The colours stay.
  void ResetAll();

  /// Dresses the figure from head to foot.
  void Init(std::string_view faceKey, std::string_view hairKey, std::string_view bodyKey,
            engine::Color hair, engine::Color skin, engine::Color iris);

  void SetBodySkin(std::string_view key, engine::Color color);
  void SetBodySkin(std::string_view key) { SetBodySkin(key, skinColor); }
  void SetHairSkin(std::string_view key, engine::Color color);
  /// Also gives the eyebrows the present hair colour, which nothing else does.
  void SetFaceSkin(std::string_view key, engine::Color color);

  void SetSkinColor(engine::Color color);
  void SetHairColor(engine::Color color);
  void SetEyesColor(engine::Color color);

 private:
  void OnCreate() override;

  /// Shows only the first piece, and returns it.
  static const ScinView* ResetSkins(const std::vector<ScinView>& scins);
  static void SetSkin(std::string_view key, engine::Color color, const std::vector<ScinView>& scins,
                      const ScinView*& current);

  std::vector<ScinView> faceScins;
  std::vector<ScinView> hairScins;
  std::vector<ScinView> bodyScins;
  std::vector<engine::Ref<engine::MeshRenderer>> eyes;

  engine::Color skinColor = engine::kWhite;
  engine::Color eyesColor = engine::kWhite;
  engine::Color hairColor = engine::kWhite;
  // These point into the lists above, which never change.
  const ScinView* currentFace = nullptr;
  const ScinView* currentHair = nullptr;
  const ScinView* currentBody = nullptr;
};

}  // namespace player
