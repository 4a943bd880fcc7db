/*
 * Paints a picture in a rectangle, whole or cut to its fill amount. `Paint` settles the area and
 * the grey, then calls `PaintWhole` once for a full picture or once for each mask of a partial
 * one. The masks are made of half-planes, each a point and a normal that faces the part that
 * stays.
 */
#include "engine/widgets/picture.h"

#include "engine/base/fields/fields.h"
#include "engine/render/materials/texture.h"
#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/sprite.h"

namespace engine {
namespace {

// The smaller scale decides, so nothing sticks out: a 50 by 50 shape in a 200 by 100 rectangle has
// scales 4 and 2, and becomes 100 by 100 in the middle.
Rect FittedWithin(const Rect& rect, Vector2 shape) {
  const Vector2 scales = rect.Size() / shape;
  const Vector2 half = shape * std::min(scales.x, scales.y) * 0.5f;
  return {rect.Center() - half, rect.Center() + half};
}

/// The slice of a clock face from one fraction of a turn to another, at most half a turn on.
Mask Wedge(Vector2 center, float from, float to, bool isClockwise) {
  const auto ahead = [&](float turns) {
    const float angle = turns * 2 * kPi;
    // The way the clock hand moves at that point, with y upwards: clockwise it is (1, 0) at the
    // top and (0, -1) a quarter turn later.
    return Vector2(isClockwise ? std::cos(angle) : -std::cos(angle), -std::sin(angle));
  };
  return {{center, ahead(from)}, {center, -ahead(to)}};
}

/// The convex pieces that together are the filled part of `rect`.
std::vector<Mask> FilledPieces(const Rect& rect, Fill fill, float amount) {
  switch (fill) {
    case Fill::Rightward:
      return {Mask{HalfPlane{rect.PointAt({amount, 0}), {-1, 0}}}};
    case Fill::Leftward:
      return {Mask{HalfPlane{rect.PointAt({1 - amount, 0}), {1, 0}}}};
    case Fill::Upward:
      return {Mask{HalfPlane{rect.PointAt({0, amount}), {0, -1}}}};
    case Fill::Downward:
      return {Mask{HalfPlane{rect.PointAt({0, 1 - amount}), {0, 1}}}};
    default:
      const bool isClockwise = fill == Fill::Clockwise;
      // Half-planes together cut out only convex pieces, so 0.75 of a turn is made of 0 to 0.375
      // and 0.375 to 0.75.
      return {Wedge(rect.Center(), 0, amount / 2, isClockwise),
              Wedge(rect.Center(), amount / 2, amount, isClockwise)};
  }
}

}  // namespace

ENGINE_REGISTER(Picture);

void Picture::Describe(Fields<Picture>& fields) {
  fields.Base<Graphic>();
  fields.Optional("sprite", &Picture::sprite);
  fields.Optional("texture", &Picture::texture);
  fields.Optional("isIcon", &Picture::isIcon);
  fields.Optional("overhang", &Picture::overhang);
  fields.Optional("fill", &Picture::fill);
  fields.Optional("fillAmount", &Picture::fillAmount);
  fields.Optional("greyAmount", &Picture::greyAmount);
}

void Picture::Paint(Painter& painter, const Rect& rect) {
  if (fillAmount <= 0 || GetColor().a <= 0) return;
  Rect area{rect.min - overhang, rect.max + overhang};
  if (isIcon && sprite) area = FittedWithin(area, sprite->size);
  if (area.IsEmpty()) return;

  painter.AddGrey(greyAmount);
  if (fillAmount >= 1) return PaintWhole(painter, area);
  for (Mask& piece : FilledPieces(area, fill, fillAmount)) {
    painter.SetMask(std::move(piece));
    PaintWhole(painter, area);
  }
}

void Picture::PaintWhole(Painter& painter, const Rect& rect) const {
  // A texture wins over a sprite even in an icon, whose area still has the sprite's proportions if
  // it has one.
  if (texture) return painter.DrawTexture(*texture, rect, GetColor());
  if (sprite) return painter.DrawSprite(*sprite, rect, GetColor());
  if (!isIcon) painter.DrawRect(rect, GetColor());
}

}  // namespace engine
