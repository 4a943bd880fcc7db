// Turns pictures into textures for materials, which repeat and have mipmaps.

#include <SDL_image.h>

#include <cstring>
#include <mutex>

#include "engine/base/error.h"
#include "tools/content/steps.h"
#include "tools/content/textures/texture_output.h"

namespace content {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

engine::Image Decode(const std::string& bytes) {
  static std::mutex mutex;  // The library sets up its decoders on first use.
  const std::scoped_lock lock(mutex);
  const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_TRUE),
                       &SDL_FreeSurface);
  const Surface surface(
      loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
      &SDL_FreeSurface);
  const std::string problem = SDL_GetError();
  SDL_TLSCleanup();  // SDL never frees the error text of a thread that it did not start.
  if (!surface) throw engine::Error("the image cannot be read: {}", problem);

  engine::Image image({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    std::memcpy(&image.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                surface->w * sizeof(engine::Pixel));
  }
  return image.UpsideDown();
}

void ImportImage(Job& job, const std::string& path) {
  const engine::Image image = Decode(job.ReadSource(path));
  AddTexture(job, job.Name(), {.size = image.size, .repeats = true, .hasMipmaps = true},
             std::as_bytes(std::span(image.pixels)));
}

}  // namespace

CONTENT_IMPORTER(".png", ImportImage);

}  // namespace content
