#pragma once

#include <vector>

#include "engine/render/materials/material.h"
#include "engine/render/triangles.h"
#include "engine/widgets/appearance.h"
#include "engine/widgets/drawing/atlas.h"
#include "engine/widgets/drawing/polygon.h"

namespace engine {

class Graphic;

/// What lies within all of these.
using Mask = std::vector<HalfPlane>;

/// Turns a frame's graphics into triangles for the renderer. A new draw call begins only where the
/// texture changes, so a screen is usually one.
class Painter {
 public:
  Painter();

  void Paint(Graphic& graphic, const Appearance& appearance);
  /// After the frame's last graphic.
  void Finish();

  // For the graphic that is being painted, in the space of its node.

  void AddGrey(float amount) { brush.grey = std::max(brush.grey, amount); }
  void SetMask(Mask mask) { brush.mask = std::move(mask); }

  void DrawRect(const Rect& rect, Color color);
  void DrawTexture(Texture& texture, const Rect& rect, Color color);
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);
  /// `pen` is on the baseline. With an `outline`, the glyph is fattened by that much.
  void DrawGlyph(Font font, char32_t character, float size, float outline, Vector2 pen,
                 Color color);

 private:
  struct Brush {
    Matrix toScreen;
    Rect clip;
    Mask mask;
    Color tint;
    float grey = 0;
    float pixelsPerUnit = 1;  ///< What its glyphs and sprites are rasterised for.
    bool isUpright = false;   ///< Neither turned nor scaled, so that texels can lie on pixels.
  };

  static Brush BrushFor(const Node& node, const Appearance& appearance, const Corners& corners,
                        Vector2 size);

  Vector2 ToPixels(Vector2 point) const;
  Vector2 FromPixels(Vector2 pixels) const;
  Rect Snapped(const Rect& rect) const;
  void AddQuad(Texture* texture, const Rect& rect, const Rect& uv, Color color);
  void Flush();

  Material material;
  Atlas atlas;
  Brush brush;
  Triangles batch;
  bool isFrameBegun = false;
};

}  // namespace engine
