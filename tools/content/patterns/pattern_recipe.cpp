// `Pattern { width = 32, shades = { ... } }`: a grey texture that repeats, from its texels.

#include "engine/render/materials/image.h"
#include "tools/content/recipe.h"
#include "tools/content/steps.h"
#include "tools/content/textures/texture_output.h"

namespace content {
namespace {

struct PatternRecipe {
  static void Describe(engine::Fields<PatternRecipe>& fields) {
    fields.Required("width", &PatternRecipe::width);
    fields.Required("shades", &PatternRecipe::shades);
  }

  int width = 0;
  std::vector<float> shades;  ///< From 0 to 1, row by row from the bottom.
};

void GeneratePattern(Job& job, const engine::Value& value) {
  const auto [width, shades] = ReadRecipe<PatternRecipe>(value);
  if (width < 1 || shades.empty() || shades.size() % width != 0) {
    throw engine::Error("shades: they must fill whole rows of {}", width);
  }
  std::vector<engine::Pixel> pixels;
  for (const float shade : shades) pixels.push_back(engine::Pixel::From({shade, shade, shade}));
  AddTexture(job, job.Name(), {.size = {width, shades.size() / width}, .repeats = true},
             std::as_bytes(std::span(pixels)));
}

}  // namespace

CONTENT_GENERATOR("Pattern", GeneratePattern);

}  // namespace content
