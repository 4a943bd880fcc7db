#pragma once

#include <optional>
#include <string>

#include "engine/base/values/math.h"
#include "engine/scene/node.h"

namespace content {

/// Where a preview's camera stands. See `PreviewOptions`.
struct View {
  float yaw = 0;
  float pitch = 0;
  float zoom = 1;
  std::optional<engine::Vector3> target;
};

/// Whether there are meshes on or below `root`.
bool HasMeshes(const engine::Node& root);

/// Gives the world what it lacks of a camera, a sun and, if `subject` has meshes, a floor.
void SetUpStage(const engine::Node& subject);

/// Moves the main camera so that the meshes of `subject` fill the picture.
void AimCamera(const engine::Node& subject, const View& view);

/// A line for a picture's caption, with the size and the triangles of the meshes of `subject`.
std::string MeasuresOf(const engine::Node& subject);

}  // namespace content
