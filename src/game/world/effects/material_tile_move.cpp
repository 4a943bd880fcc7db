/*
 * Scrolls a texture by adding to an offset every frame and writing it to the "_MainTex" of the
 * renderer's own material. OnCreate fetches that material once, and LateUpdate relies on it.
 */
#include "game/world/effects/material_tile_move.h"

#include "engine/base/fields/fields.h"
#include "engine/render/drawable.h"
#include "engine/render/materials/material.h"

namespace world {

ENGINE_REGISTER(MaterialTileMove);

void MaterialTileMove::Describe(engine::Fields<MaterialTileMove>& fields) {
  fields.Optional("speed", &MaterialTileMove::speed);
}

void MaterialTileMove::OnCreate() {
  tmpMaterial = &GetComponent<engine::Drawable>()->OwnMaterial();
}

void MaterialTileMove::LateUpdate() {
  // A speed of (0.5, 0) moves the texture half its width in a second, whatever the frame rate.
  offset += speed * engine::SmoothDeltaTime();
  tmpMaterial->SetTextureOffset("_MainTex", offset);
}

}  // namespace world
