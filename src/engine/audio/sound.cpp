/*
 * Registers Sound and describes its two fields, both of which are required.
 */
#include "engine/audio/sound.h"

#include "engine/base/fields/fields.h"

namespace engine {

ENGINE_REGISTER(Sound);

void Sound::Describe(Fields<Sound>& fields) {
  fields.Required("file", &Sound::file);
  fields.Required("length", &Sound::length);
}

}  // namespace engine
