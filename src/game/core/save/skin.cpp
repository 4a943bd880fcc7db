/*
 * Names the saved fields of the player's look, and tells a finished look from one with choices
 * still open.
 */
#include "game/core/save/skin.h"

#include "engine/base/fields/fields.h"

namespace core {

void Skin::Describe(engine::Fields<Skin>& fields) {
  fields.Optional("genderType", &Skin::genderType);
  fields.Optional("faceKey", &Skin::faceKey);
  fields.Optional("hairKey", &Skin::hairKey);
  fields.Optional("indexColorHair", &Skin::indexColorHair);
  fields.Optional("indexColorEyes", &Skin::indexColorEyes);
  fields.Optional("indexColorSkin", &Skin::indexColorSkin);
}

// The skin colour comes before the eye colour here, but after it among the members. Both are int,
// so swapped arguments would still compile.
Skin::Skin(int genderType, std::string faceKey, std::string hairKey, int indexColorHair,
           int indexColorSkin, int indexColorEyes)
    : genderType(genderType),
      faceKey(std::move(faceKey)),
      hairKey(std::move(hairKey)),
      indexColorHair(indexColorHair),
      indexColorEyes(indexColorEyes),
      indexColorSkin(indexColorSkin) {}

// An unset number is -1, so the smallest one tells whether any is open: 0, 2, 1 and -1 give -1,
// and the skin is empty.
bool Skin::IsEmpty() const {
  return faceKey.empty() || hairKey.empty() ||
         std::min({genderType, indexColorHair, indexColorEyes, indexColorSkin}) < 0;
}

}  // namespace core
