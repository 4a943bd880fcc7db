/*
 * Registers the effect with its one field, a material that has to be given.
 */
#include "engine/render/effects/post_effect.h"

#include "engine/base/fields/fields.h"
#include "engine/render/materials/material.h"

namespace engine {

ENGINE_REGISTER(PostEffect);

void PostEffect::Describe(Fields<PostEffect>& fields) {
  fields.Required("material", &PostEffect::material);
}

}  // namespace engine
