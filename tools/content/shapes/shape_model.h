#pragma once

#include "engine/base/fields/value.h"
#include "engine/models/model_data.h"

namespace content {

/// The material of shapes that name none.
inline constexpr std::string_view kUsualMaterial = "lit";

/// Builds what `shape.model` of content/kit/shape.lua describes. Throws `Error` for a mistake in
/// it.
///
/// Shapes outside any joint go to a first node named "Body".
engine::ModelData BuildShapeModel(const engine::Value& description);

}  // namespace content
