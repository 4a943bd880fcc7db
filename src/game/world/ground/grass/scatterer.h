#pragma once

#include "engine/render/compute/compute_shader.h"

namespace engine {
class Camera;
}

namespace world {

class DetailInstanceBuffer;

/// Has a kernel fill a `DetailInstanceBuffer` with the grass that a camera sees.
class Scatterer {
 public:
  static void Describe(engine::Fields<Scatterer>& fields);

  /// The player's grass setting; below 1 there is no grass.
  static int Density();

 protected:
  void FindKernel();
  /// `transform` takes the ground to the world.
  void Scatter(DetailInstanceBuffer& buffer, const engine::Matrix& transform,
               const engine::Camera& camera, engine::Vector2Int groups);

  engine::Kernel kernel;

 private:
  engine::Ref<engine::ComputeShader> computeShader;
};

}  // namespace world
