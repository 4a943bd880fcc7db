#pragma once

#include "engine/models/geometry.h"
#include "tools/content/shapes/shape.h"

namespace content {

/// Gives a surface its normals and colours, and cuts it into the triangles of one part.
engine::Geometry Shade(const Surface& surface, const Paint& paint);

}  // namespace content
