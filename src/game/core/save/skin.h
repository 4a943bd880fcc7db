#pragma once

#include <string>

#include "engine/base/fields/fields_fwd.h"

namespace core {

/// The look that the player chose in the character creator.
class Skin {
 public:
  static void Describe(engine::Fields<Skin>& fields);

  Skin() = default;
  Skin(int genderType, std::string faceKey, std::string hairKey, int indexColorHair,
       int indexColorSkin, int indexColorEyes);

  /// Whether any choice is still open.
  bool IsEmpty() const;

  int GenderType() const { return genderType; }
  const std::string& FaceKey() const { return faceKey; }
  const std::string& HairKey() const { return hairKey; }
  int IndexColorHair() const { return indexColorHair; }
  int IndexColorEyes() const { return indexColorEyes; }
  int IndexColorSkin() const { return indexColorSkin; }

 private:
  int genderType = -1;
  std::string faceKey;
  std::string hairKey;
  int indexColorHair = -1;
  int indexColorEyes = -1;
  int indexColorSkin = -1;
};

}  // namespace core
