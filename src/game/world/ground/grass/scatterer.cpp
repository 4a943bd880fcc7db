/*
 * Hands the scattering kernels their common inputs and runs them to fill a buffer with instances
 * and blossoms. `FindKernel` has to come before `Scatter`, since both work on the one `kernel`. A
 * subclass sets its own inputs on that kernel first and calls `Scatter` last, because `Scatter`
 * dispatches before it returns.
 */
#include "game/world/ground/grass/scatterer.h"

#include "engine/base/fields/fields.h"
#include "engine/render/camera.h"
#include "game/session/settings/setting_manager.h"
#include "game/world/ground/grass/detail_instance_buffer.h"

namespace world {
namespace {

const engine::PropertyId kInstances = "_Instances";
const engine::PropertyId kBlossoms = "_Blossoms";
const engine::PropertyId kTargetTransform = "_TargetTransform";
const engine::PropertyId kDensity = "_Density";
const engine::PropertyId kCameraPosition = "_CameraPosition";
const engine::PropertyId kCameraFrustumPlanes = "_CameraFrustumPlanes";

/// For a scene that is shown without the game around it, as in a preview.
constexpr int kDensityWithoutSettings = 2;

}  // namespace

void Scatterer::Describe(engine::Fields<Scatterer>& fields) {
  fields.Required("computeShader", &Scatterer::computeShader);
}

int Scatterer::Density() {
  using session::SettingManager;
  return SettingManager::Instance() ? SettingManager::GetGrassQualityDensity()
                                    : kDensityWithoutSettings;
}

void Scatterer::FindKernel() { kernel = computeShader->FindKernel("DistributeOnTarget"); }

void Scatterer::Scatter(DetailInstanceBuffer& buffer, const engine::Matrix& transform,
                        const engine::Camera& camera, engine::Vector2Int groups) {
  // A copy, so that the `begin` and `end` taken below belong to one array that outlives the
  // frustum.
  const auto frustumPlanes = camera.GetFrustum().planes;
  kernel.SetBuffer(kInstances, buffer.Buffer());
  kernel.SetBuffer(kBlossoms, buffer.BlossomBuffer());
  kernel.SetMatrix(kTargetTransform, transform);
  kernel.SetFloat(kDensity, static_cast<float>(Density()));
  kernel.SetVector(kCameraPosition, camera.GetNode().Position());
  kernel.SetVectors(kCameraFrustumPlanes, {frustumPlanes.begin(), frustumPlanes.end()});

  // Both counters go back to zero before the dispatch, or this frame's instances would be counted
  // on top of the last frame's. `Resize` comes after it, once the kernel has been given its work.
  buffer.Buffer()->ResetCounter();
  buffer.BlossomBuffer()->ResetCounter();
  kernel.Dispatch(groups.x, groups.y);
  buffer.Resize();
}

}  // namespace world
