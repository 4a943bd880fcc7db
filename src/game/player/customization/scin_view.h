#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/values/color.h"
#include "engine/scene/node.h"

namespace engine {
class MeshRenderer;
}

namespace player {

/// The material property that dyes skin, hair and irises.
inline constexpr std::string_view kDetailColor = "_DetailColor";

/// One interchangeable piece of a figure: a face, a hair style or an outfit.
class ScinView {
 public:
  static void Describe(engine::Fields<ScinView>& fields);

  const std::string& SkinKey() const { return scinKey; }

  void SetActiveSkin(bool value) const;
  void SetColorSkin(engine::Color color) const { Dye(kDetailColor, color); }
  /// The sheen along the outline of hair.
  void SetColorRim(engine::Color color) const { Dye("_RimColor", color); }
  /// The eyebrows of a face.
  void SetLayer1Color(engine::Color color) const { Dye("_Layer1Color", color); }

 private:
  void Dye(std::string_view property, engine::Color color) const;

  std::string scinKey;
  engine::Ref<engine::MeshRenderer> renderer;
  /// The rest of the piece, shown and dyed with it: an outfit has a node on every limb.
  std::vector<engine::Ref<engine::Node>> additiveGo;
};

}  // namespace player
