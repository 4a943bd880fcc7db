#pragma once

#include <string>

#include "engine/models/model_data.h"

namespace content {

/// The bytes of a .glb file, which `engine::ReadGltf` reads back.
std::string WriteGltf(const engine::ModelData& model);

}  // namespace content
