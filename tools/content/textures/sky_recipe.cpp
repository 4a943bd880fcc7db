/*
 * Ties the keys of a sky recipe to the members they fill, for the sky as a whole and for its
 * nested sun and clouds. Keys listed as optional have a default in the header.
 */
#include "tools/content/textures/sky_recipe.h"

#include "engine/base/fields/fields.h"

namespace content {

void SkyRecipe::Sun::Describe(engine::Fields<Sun>& fields) {
  fields.Required("heading", &Sun::heading);
  fields.Required("height", &Sun::height);
  fields.Optional("radius", &Sun::radius);
  fields.Optional("color", &Sun::color);
  fields.Optional("glow", &Sun::glow);
  fields.Optional("glowRadius", &Sun::glowRadius);
}

void SkyRecipe::Clouds::Describe(engine::Fields<Clouds>& fields) {
  // Required only within a clouds block, which is itself optional.
  fields.Required("count", &Clouds::count);
  fields.Optional("size", &Clouds::size);
  fields.Optional("color", &Clouds::color);
  fields.Optional("shade", &Clouds::shade);
}

void SkyRecipe::Describe(engine::Fields<SkyRecipe>& fields) {
  fields.Required("zenith", &SkyRecipe::zenith);
  fields.Required("middle", &SkyRecipe::middle);
  fields.Required("horizon", &SkyRecipe::horizon);
  // A sky without a sun is an empty `std::optional`; one without clouds keeps a `Clouds` whose
  // count is 0.
  fields.Optional("sun", &SkyRecipe::sun);
  fields.Optional("clouds", &SkyRecipe::clouds);
  fields.Optional("stars", &SkyRecipe::stars);
  fields.Optional("smog", &SkyRecipe::smog);
  fields.Optional("seed", &SkyRecipe::seed);
  fields.Optional("size", &SkyRecipe::size);
}

}  // namespace content
