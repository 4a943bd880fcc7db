#pragma once

#include "engine/render/roster.h"

namespace engine {

class Material;

/// While enabled, passes the cameras' picture through a material, which gets it as "_MainTex".
/// Widgets stay as they are. Of several, the one enabled last holds.
class PostEffect : public Rostered<PostEffect> {
 public:
  static void Describe(Fields<PostEffect>& fields);

  Ref<Material> GetMaterial() const { return material; }

 private:
  Ref<Material> material;
};

}  // namespace engine
