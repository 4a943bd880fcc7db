/*
 * Draws glyphs and sprites once and packs them into shared texture pages. Find looks for a
 * finished patch and, on a miss, renders an image that Add places on a shelf, a row of images of
 * similar height. Trim discards pages and patches together, so no patch found earlier may be used
 * after it has done so.
 */
#include "engine/widgets/drawing/atlas.h"

#include "engine/widgets/drawing/svg.h"
#include "engine/widgets/sprite.h"

namespace engine {
namespace {

constexpr Vector2Int kPageSize{2048, 1024};
constexpr std::size_t kMostPages = 6;
constexpr int kGutter = 1;  ///< Empty texels that keep neighbours from bleeding into each other.
constexpr int kShelfStep = 8;
constexpr float kLargestSprite = 2040;

}  // namespace

const Patch& Atlas::Find(const GlyphStyle& glyph) {
  // Leaves an entry even when the image is empty, so a glyph without pixels is not rendered again.
  const auto [entry, isNew] = glyphs.try_emplace(glyph);
  Patch& patch = entry->second;
  if (!isNew) return patch;

  const GlyphImage rendered = GetSystem<Fonts>().Render(glyph);
  patch = Add(rendered.image);
  patch.pixels = {rendered.corner, rendered.corner + rendered.image.size};
  return patch;
}

const Patch& Atlas::Find(const Sprite& sprite, float pixelsPerUnit) {
  const float largest = kLargestSprite / std::max(sprite.size.x, sprite.size.y);
  // Caps the longer side at 2040 pixels: a sprite of 4080 by 1020 units gets at most 0.5 pixels a
  // unit. One that zooms takes the cap at once, so a single image serves every scale.
  const float scale = sprite.zooms ? largest : std::min(pixelsPerUnit, largest);
  const int height = std::max(1, RoundToInt(sprite.size.y * scale));
  // Scales that round to the same height share an image.
  const auto [entry, isNew] = sprites.try_emplace({sprite.GetIdentity(), height});
  if (isNew) {
    const int width = CeilToInt(sprite.size.x * height / sprite.size.y);
    entry->second = Add(RasteriseSvg(sprite.svg, {width, height}).value_or(Image()));
  }
  return entry->second;
}

const Patch& Atlas::White() {
  if (white.texture) return white;
  Image image({2, 2});
  std::ranges::fill(image.pixels, Pixel::From(kWhite));
  white = Add(image);
  // Collapses the patch to the middle of the block, where filtering meets only white texels.
  white.uv = {white.uv.Center(), white.uv.Center()};
  return white;
}

void Atlas::Trim() {
  if (pages.size() > kMostPages) *this = {};
}

Patch Atlas::Add(const Image& image) {
  if (image.pixels.empty()) return {};
  const Vector2Int room = image.size + 2 * kGutter;
  Shelf& shelf = ShelfFor(room);
  const Vector2Int corner = shelf.next + kGutter;
  shelf.next.x += room.x;

  shelf.page->Write(corner, image.size, std::as_bytes(std::span(image.pixels)));
  const Vector2 pageSize = shelf.page->Size();
  return {.texture = shelf.page,
          .uv = {Vector2(corner) / pageSize, Vector2(corner + image.size) / pageSize},
          .pixels = {{}, image.size}};
}

Atlas::Shelf& Atlas::ShelfFor(Vector2Int size) {
  // Rounds up to a multiple of 8, so that images of nearly equal height share shelves: 13 becomes
  // 16. Such an image may use shelves of 16 or 24, but not 32, which would waste half.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    const bool suits = shelf.height >= height && shelf.height < 2 * height;
    if (suits && shelf.next.x + size.x <= shelf.page->Size().x) return shelf;
  }
  // New shelves go only on the last page, which filledHeight measures; older shelves still take
  // what fits.
  if (pages.empty() || filledHeight + height > pages.back()->Size().y) {
    // An image taller than the usual page gets a page of its size: 2040 and its gutters make 2042,
    // rounded up to 2048.
    const TextureSettings settings{.size = glm::max(kPageSize, {size.x, height})};
    pages.push_back(std::make_unique<Texture>(settings));
    filledHeight = 0;
  }
  shelves.push_back({pages.back().get(), {0, filledHeight}, height});
  filledHeight += height;
  return shelves.back();
}

}  // namespace engine
