/*
 * Flips pictures and writes them as PNG files through SDL, turning the bottom-first rows round on
 * the way.
 */
#include "engine/render/materials/image.h"

#include <SDL_image.h>

#include "engine/base/error.h"

namespace engine {

Image Image::UpsideDown() const {
  Image result(size);
  for (int y = 0; y < size.y; ++y) {
    // Row y lands on row height - 1 - y, so of three rows, 0 and 2 change places and 1 stays.
    std::copy_n(pixels.begin() + y * size.x, size.x, &result.At(0, size.y - 1 - y));
  }
  return result;
}

void Image::SavePng(const std::filesystem::path& path) const {
  std::error_code ignored;  // Saving will fail, and say why.
  std::filesystem::create_directories(path.parent_path(), ignored);

  // The surface borrows these pixels without copying them, so the image is declared first and thus
  // destroyed last.
  Image topFirst = UpsideDown();
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(topFirst.pixels.data(), size.x, size.y, 8 * sizeof(Pixel),
                                         size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw Error("cannot write {}: {}", path.string(), SDL_GetError());
  }
}

}  // namespace engine
