/*
 * Finds a camera and calls Draw from the renderer's onDraw while the component is active.
 * LateUpdate notes whether there was a camera before it looks for one, so a camera it finds is
 * first drawn with after the next late update.
 */
#include "game/world/ground/grass/grass_driver.h"

#include "engine/render/camera.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/renderer.h"
#include "game/core/event_bus.h"
#include "game/world/ground/grass/ground_map.h"
#include "game/world/ground/grass/scatterer.h"

namespace world {

void GrassDriver::OnCreate() {
  core::EventBus::Subscribe(this);
  engine::GetSystem<engine::Renderer>().onDraw.Add(this, [this] {
    // The camera is tested again because it may have gone since the late update.
    if (IsActiveAndEnabled() && hadCamera && mainCamera) Draw(*mainCamera);
  });
}

void GrassDriver::OnDestroy() { buffer.reset(); }

void GrassDriver::LateUpdate() {
  hadCamera = static_cast<bool>(mainCamera);
  if (!hadCamera) mainCamera = engine::Camera::Main();
}

bool GrassDriver::IsGrassWanted() const { return showGrass && Scatterer::Density() >= 1; }

void GrassDriver::ShareDirt(engine::Ref<engine::Texture> dirtMask, const engine::Bounds& bounds) {
  SetDirtMask(engine::Environment::Current().globals, dirtMask, bounds);
}

}  // namespace world
