#pragma once

#include "engine/scene/component.h"

namespace engine {
class Material;
}

namespace world {

/// Slides the texture of its renderer along, without touching others that share the material.
class MaterialTileMove : public engine::Component {
 public:
  static void Describe(engine::Fields<MaterialTileMove>& fields);

 private:
  void OnCreate() override;
  void LateUpdate() override;

  engine::Vector2 speed;  ///< Widths and heights of the texture a second.
  engine::Ref<engine::Material> tmpMaterial;
  engine::Vector2 offset;
};

}  // namespace world
