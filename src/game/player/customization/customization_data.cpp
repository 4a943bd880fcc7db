/*
 * Holds the choices for building a figure and looks colours up by index, replacing an index
 * outside the palette with the first entry.
 */
#include "game/player/customization/customization_data.h"

#include "engine/base/fields/fields.h"

namespace player {
namespace {

using engine::Color;

Color EntryOrFirst(const std::vector<Color>& palette, int index) {
  // In a palette of three, 2 gives the last colour, while 3 and -1 both give entry 0. The signed
  // size keeps a negative index from being compared as a huge unsigned number. An empty palette
  // has no entry to fall back on, so `at` throws.
  return palette.at(index >= 0 && index < std::ssize(palette) ? index : 0);
}

}  // namespace

ENGINE_REGISTER(CustomizationData);

void SkinType::Describe(engine::Fields<SkinType>& fields) {
  fields.Required("nameKey", &SkinType::nameKey).KeyOf("UI");
}

void CustomizationData::Describe(engine::Fields<CustomizationData>& fields) {
  fields.Required("malePrefab", &CustomizationData::malePrefab);
  fields.Required("femalePrefab", &CustomizationData::femalePrefab);
  fields.Required("faceScins", &CustomizationData::faceScins);
  fields.Required("hairScins", &CustomizationData::hairScins);
  fields.Required("skinColors", &CustomizationData::skinColors);
  fields.Required("eyesColors", &CustomizationData::eyesColors);
  fields.Required("hairColors", &CustomizationData::hairColors);
}

void CustomizationData::Validate(engine::Problems& problems) const {
  if (faceScins.empty() || hairScins.empty()) {
    problems.push_back("it needs a face and a hair style");
  }
  // The lookups fall back to the first entry, so each palette must have at least one.
  if (skinColors.empty() || eyesColors.empty() || hairColors.empty()) {
    problems.push_back("each palette needs a colour");
  }
}

Color CustomizationData::SkinColor(int index) const { return EntryOrFirst(skinColors, index); }

Color CustomizationData::EyesColor(int index) const { return EntryOrFirst(eyesColors, index); }

Color CustomizationData::HairColor(int index) const { return EntryOrFirst(hairColors, index); }

}  // namespace player
