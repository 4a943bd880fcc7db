/*
 * Describes a sprite's fields and checks its size, border and drawing, with one message for each
 * problem found.
 */
#include "engine/widgets/sprite.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/drawing/svg.h"

namespace engine {

ENGINE_REGISTER(Sprite);

void Sprite::Describe(Fields<Sprite>& fields) {
  fields.Required("svg", &Sprite::svg);
  fields.Required("size", &Sprite::size);
  fields.Optional("border", &Sprite::border);
  fields.Optional("zooms", &Sprite::zooms);
}

void Sprite::Validate(Problems& problems) const {
  constexpr Vector2Int kTrialSize{16, 16};
  if (size.x <= 0 || size.y <= 0) problems.push_back("its size must be above 0");
  // A border of exactly half is allowed: 20 in a width of 40 leaves corners that just touch.
  if (2 * border.x > size.x || 2 * border.y > size.y) problems.push_back("its corners overlap");
  if (!RasteriseSvg(svg, kTrialSize)) problems.push_back("it is not an SVG drawing");
}

}  // namespace engine
