/*
 * Reads an SVG from memory through SDL_image and turns the surface into an image with
 * premultiplied alpha and its bottom row first. A failure to open or parse it gives no image.
 */
#include "engine/widgets/drawing/svg.h"

#include <SDL_image.h>

namespace engine {
namespace {

Pixel Premultiplied(Pixel pixel) {
  const auto scaled = [&](int channel) {
    // Adding 127 rounds to the nearest value: a channel of 50 at alpha 100 gives 20, where plain
    // division would give 19.
    return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
  };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

std::optional<Image> RasteriseSvg(std::string_view svg, Vector2Int size) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
  if (!source) return std::nullopt;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      IMG_LoadSizedSVG_RW(source.get(), size.x, size.y), SDL_FreeSurface);
  if (!surface) return std::nullopt;

  // The library rounds its own size up, which can add an empty row or column.
  Image image(glm::min(size, {surface->w, surface->h}));
  for (int y = 0; y < image.size.y; ++y) {
    const auto* row = static_cast<const Pixel*>(surface->pixels) + y * surface->w;
    for (int x = 0; x < image.size.x; ++x)
      image.At(x, image.size.y - 1 - y) = Premultiplied(row[x]);
  }
  return image;
}

}  // namespace engine
