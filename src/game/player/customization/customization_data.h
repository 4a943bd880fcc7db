#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_reference.h"
#include "engine/base/values/color.h"

namespace player {

/// A face or a hair style that the character creator offers.
class SkinType {
 public:
  static void Describe(engine::Fields<SkinType>& fields);

  /// Both the key of the piece on the figures and that of its name in the table "UI".
  const std::string& Key() const { return nameKey; }

 private:
  std::string nameKey;
};

/// Gives the keys and indices of a saved `core::Skin` their meaning. No list is empty.
class CustomizationData : public engine::Asset {
 public:
  static void Describe(engine::Fields<CustomizationData>& fields);
  void Validate(engine::Problems& problems) const override;

  /// The player's template: male for 0, female for any other gender.
  const engine::AssetReference& GetPlayerPrefab(int type) const {
    return type == 0 ? malePrefab : femalePrefab;
  }

  const std::vector<SkinType>& FaceScins() const { return faceScins; }
  const std::vector<SkinType>& HairScins() const { return hairScins; }
  const std::vector<engine::Color>& SkinColors() const { return skinColors; }
  const std::vector<engine::Color>& EyesColors() const { return eyesColors; }
  const std::vector<engine::Color>& HairColors() const { return hairColors; }

  // An index outside its palette, as a save may hold, gives the first colour.
  engine::Color SkinColor(int index) const;
  engine::Color EyesColor(int index) const;
  engine::Color HairColor(int index) const;

 private:
  engine::AssetReference malePrefab;
  engine::AssetReference femalePrefab;
  std::vector<SkinType> faceScins;
  std::vector<SkinType> hairScins;
  std::vector<engine::Color> skinColors;
  std::vector<engine::Color> eyesColors;
  std::vector<engine::Color> hairColors;
};

}  // namespace player
