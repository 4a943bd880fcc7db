#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/values/rect.h"
#include "engine/render/materials/texture.h"
#include "engine/widgets/text/fonts.h"

namespace engine {

class Sprite;

/// A rectangle of a texture.
struct Patch {
  Texture* texture = nullptr;  ///< None when there is nothing to draw.
  Rect uv;
  Rect pixels;  ///< Its size; for a glyph, also its place relative to the pen.
};

/// Glyphs and sprites, each rasterised at the size it is first seen at, in as few textures as
/// possible. Patches last until the next `Trim`.
class Atlas {
 public:
  const Patch& Find(const GlyphStyle& glyph);
  const Patch& Find(const Sprite& sprite, float pixelsPerUnit);
  const Patch& White();

  /// Starts afresh once sizes that are no longer used may have piled up.
  void Trim();

 private:
  /// A row of patches of about one height.
  struct Shelf {
    Texture* page = nullptr;
    Vector2Int next;  ///< Where the next patch goes.
    int height = 0;
  };

  Patch Add(const Image& image);
  Shelf& ShelfFor(Vector2Int size);

  std::vector<std::unique_ptr<Texture>> pages;
  std::vector<Shelf> shelves;
  int filledHeight = 0;  ///< Of the last page.

  std::map<GlyphStyle, Patch> glyphs;
  std::map<std::pair<Identity, int>, Patch> sprites;  ///< By sprite and height in pixels.
  Patch white;
};

}  // namespace engine
