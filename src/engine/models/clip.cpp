/*
 * Fills a clip authored as a model and an animation name with its own copy of that motion, and
 * throws when the model lacks it.
 */
#include "engine/models/clip.h"

#include "engine/base/fields/fields.h"
#include "engine/models/model.h"

namespace engine {

ENGINE_REGISTER(Clip);

void Clip::Describe(Fields<Clip>& fields) {
  fields.Required("model", &Clip::model);
  fields.Required("animation", &Clip::animation);
}

void Clip::OnLoaded() {
  const Motion* source = model->Data().FindMotion(animation);
  if (!source) throw Error("{} has no animation \"{}\"", model->Name(), animation);
  motion = *source;
}

}  // namespace engine
