/*
 * Loads a model by reading its whole file from the pack and converting it at once.
 */
#include "engine/models/model.h"

#include "engine/assets/assets.h"
#include "engine/base/fields/fields.h"

namespace engine {

ENGINE_REGISTER(Model);

void Model::Describe(Fields<Model>& fields) { fields.Required("file", &Model::file); }

void Model::OnLoaded() { data = ReadGltf(ReadAssetFile(file)); }

}  // namespace engine
