/*
 * Graphics become clipped, tinted quads, gathered into one batch of triangles for as long as they
 * share a texture. `Paint` works out a brush from the appearance and calls the graphic back, whose
 * draw calls then find patches in the atlas and end in `AddQuad`. That cuts each quad, projects it
 * and appends it, and flushes the batch first when the texture changes. `Finish` has to follow the
 * last graphic of a frame: it sends the remaining batch and lets the next `Paint` trim the atlas.
 */
#include "engine/widgets/drawing/painter.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/platform/window/screen.h"
#include "engine/render/materials/shader.h"
#include "engine/render/renderer.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint{0.88f, 0.86f, 0.84f};
constexpr float kDisabledGrey = 0.9f;
constexpr float kLargestOverhang = 48;  ///< How far a graphic may paint beyond its rectangle.

/// A few steps serve all scales, so that an animation does not rasterise anew in each frame.
float RoundedScale(float scale) {
  // Steps are a factor of the square root of two apart: 0.9 becomes 1, and 1.3 becomes about 1.41.
  // The clamp also keeps a scale of 0 away from the logarithm.
  return std::exp2(std::round(2 * std::log2(Clamp(scale, 0.25f, 2.0f))) / 2);
}

/// Along each axis, the four lines that cut `rect` into two corners and a middle.
std::array<Vector2, 4> SliceLines(const Rect& rect, Vector2 corner) {
  return {rect.min, rect.min + corner, rect.max - corner, rect.max};
}

}  // namespace

Painter::Painter() : material(LoadAsset<Shader>("shaders/widget"), Blend::Premultiplied) {}

void Painter::Paint(Graphic& graphic, const Appearance& appearance) {
  // Only the first call of a frame trims, even if its graphic turns out to be invisible. Trimming
  // later could drop patches that the waiting batch still uses.
  if (!std::exchange(isFrameBegun, true)) atlas.Trim();
  if (appearance.alpha <= 0 || appearance.clip.IsEmpty()) return;

  const Rect rect = WidgetOf(graphic).LocalRect();
  const Rect reach{rect.min - kLargestOverhang, rect.max + kLargestOverhang};
  const std::optional<Corners> corners = appearance.Project(graphic.GetNode(), reach);
  // The test uses the enlarged rectangle, so a graphic just outside the clip is still painted when
  // its overhang may reach inside.
  if (!corners || appearance.clip.Intersection(BoxAround(*corners)).IsEmpty()) return;

  // The whole brush is replaced, so a mask or grey set by the previous graphic does not carry
  // over.
  brush = BrushFor(graphic.GetNode(), appearance, *corners, reach.Size());
  graphic.Paint(*this, rect);
}

void Painter::Finish() {
  Flush();
  isFrameBegun = false;
}

Painter::Brush Painter::BrushFor(const Node& node, const Appearance& appearance,
                                 const Corners& corners, Vector2 size) {
  // Corner 0 is the origin, with corner 1 along x and corner 3 along y. A reach 196 wide that
  // projects to 98 gives 0.5, and the larger of the two axes decides the sharpness.
  const Vector2 right = (corners[1] - corners[0]) / size.x;
  const Vector2 up = (corners[3] - corners[0]) / size.y;
  const float scale = std::max(glm::length(right), glm::length(up));
  Brush brush{
      .toScreen = appearance.worldToScreen * node.LocalToWorld(),
      .clip = appearance.clip,
      .grey = appearance.isGreyedOut ? kDisabledGrey : 0,
      .pixelsPerUnit = GetSystem<Screen>().PixelsPerUnit() * RoundedScale(scale),
  };
  if (appearance.pressedAt) {
    const Vector3 middle(*appearance.pressedAt, 0);
    // Shrinks about the pressed point, after the projection to the screen: what lay 100 units from
    // that point ends up 94 from it.
    const Matrix shrink = glm::scale(glm::translate(Matrix(), middle), Vector3(kPressedScale));
    brush.toScreen = glm::translate(shrink, -middle) * brush.toScreen;
    brush.tint = kPressedTint;
  }
  // Set after the pressed tint, which replaces the whole colour and would otherwise undo the fade.
  brush.tint.a = appearance.alpha;
  brush.isUpright = glm::mat3(brush.toScreen) == glm::mat3();
  return brush;
}

void Painter::DrawRect(const Rect& rect, Color color) {
  // Plain rectangles take their texels from the atlas too, so they can stay in one batch with
  // glyphs and sprites.
  const Patch& white = atlas.White();
  AddQuad(white.texture, rect, white.uv, color);
}

void Painter::DrawTexture(Texture& texture, const Rect& rect, Color color) {
  AddQuad(&texture, rect, {{0, 0}, {1, 1}}, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
  if (sprite.border == Vector2()) {
    // The whole sprite stretches, so it is rasterised for its more stretched axis: a 100 by 100
    // sprite in a 200 by 50 rectangle asks for twice the density.
    const Vector2 scales = rect.Size() / sprite.size;
    const Patch& patch = atlas.Find(sprite, brush.pixelsPerUnit * std::max(scales.x, scales.y));
    return AddQuad(patch.texture, Snapped(rect), patch.uv, color);
  }

  // The corners shrink together when there is no room for them, and so stay round.
  const Vector2 room = rect.Size() / glm::max(2.0f * sprite.border, 1.0f);
  // With a border of 20 each way and a rectangle of 30 by 100, the room is 0.75 and 2.5, so the
  // corners become 15 by 15. The lower bound of 1 above avoids dividing by a zero border.
  const Vector2 corner = sprite.border * std::min({1.0f, room.x, room.y});
  const Patch& patch = atlas.Find(sprite, brush.pixelsPerUnit);
  const auto lines = SliceLines(rect, corner);
  // The texture is cut at the sprite's full border, even where the drawn corners have shrunk.
  const auto uvs = SliceLines(patch.uv, patch.uv.Size() * sprite.border / sprite.size);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto slice = [&](const auto& cuts) {
        return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      };
      // Neighbouring slices share a cut line and so round to the same pixel, which leaves no seam.
      // Slices without area are dropped by `AddQuad`.
      AddQuad(patch.texture, Snapped(slice(lines)), slice(uvs), color);
    }
  }
}

void Painter::DrawGlyph(Font font, char32_t character, float size, float outline, Vector2 pen,
                        Color color) {
  GlyphStyle style{font, character, size * brush.pixelsPerUnit, outline * brush.pixelsPerUnit};
  if (brush.isUpright) {
    // The bitmap lies on whole pixels, and the rest of the way is drawn into it.
    const Vector2 exact = ToPixels(pen);
    const Vector2 whole{std::floor(exact.x), std::round(exact.y)};
    // An `exact.x` of 10.6 puts the bitmap at pixel 10 and turns the remaining 0.6 into a phase.
    // Rounding down keeps that remainder from being negative; y has no phase and goes to the
    // nearest pixel.
    style.phase = FloorToInt((exact.x - whole.x) * GlyphStyle::kPhases);
    pen = FromPixels(whole);
  }
  const Patch& patch = atlas.Find(style);
  const Rect rect{pen + patch.pixels.min / brush.pixelsPerUnit,
                  pen + patch.pixels.max / brush.pixelsPerUnit};
  AddQuad(patch.texture, rect, patch.uv, color);
}

Vector2 Painter::ToPixels(Vector2 point) const {
  // Applies only the translation of `toScreen`, so it holds only for an upright brush; both
  // callers check that first.
  return (point + Vector2(brush.toScreen[3])) * brush.pixelsPerUnit;
}

Vector2 Painter::FromPixels(Vector2 pixels) const {
  return pixels / brush.pixelsPerUnit - Vector2(brush.toScreen[3]);
}

Rect Painter::Snapped(const Rect& rect) const {
  if (!brush.isUpright) return rect;
  return {FromPixels(glm::round(ToPixels(rect.min))), FromPixels(glm::round(ToPixels(rect.max)))};
}

void Painter::AddQuad(Texture* texture, const Rect& rect, const Rect& uv, Color color) {
  if (!texture || rect.IsEmpty() || color.a <= 0) return;
  Polygon polygon(rect, uv);
  // The mask is in the node's space and must cut before the projection, while the clip is in
  // screen space and must cut after it.
  for (const HalfPlane& plane : brush.mask) polygon.Cut(plane);
  for (Polygon::Point& point : polygon.Points()) {
    const Vector4 projected = brush.toScreen * Vector4(point.position, 0, 1);
    point.position = Vector2(projected) / projected.w;
  }
  polygon.Cut(brush.clip);

  // Has to come before the texture is set and `first` is taken, since flushing empties the batch.
  if (batch.texture.Get() != texture) Flush();
  batch.texture = texture;
  const Pixel tint = Pixel::From(color * brush.tint);
  const auto first = static_cast<std::uint32_t>(batch.vertices.size());
  for (const Polygon::Point& point : polygon.Points()) {
    batch.vertices.push_back({Vector3(point.position, 0), point.uv, tint, Vector4(brush.grey)});
  }
  // A fan from the first point, which suits a convex polygon: four points give 0 1 2 and 0 2 3.
  // Fewer than three points add nothing.
  for (std::uint32_t last = first + 2; last < batch.vertices.size(); ++last) {
    batch.indices.insert(batch.indices.end(), {first, last - 1, last});
  }
}

void Painter::Flush() {
  batch.material = &material;
  if (!batch.indices.empty()) GetSystem<Renderer>().DrawOnScreen(std::move(batch));
  // Gives the batch a known empty state after the move.
  batch = {};
}

}  // namespace engine
