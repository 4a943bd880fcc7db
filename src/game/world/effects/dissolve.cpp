/*
 * Drives the "_DissolvePower" of a material down frame by frame until a limit is passed. Both
 * components lower `sliceAmount` from 0 by time and speed, and PowerAt turns it into the power.
 * DissolveOnCollision waits for a touch, works on the other object's material and finally destroys
 * its own node. DissolveOnSceneLoad works on its own renderer and merely stops.
 */
#include "game/world/effects/dissolve.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader.h"
#include "engine/render/materials/texture.h"

namespace world {
namespace {

constexpr float kWholePower = 0.65f;
constexpr float kPowerPerSlice = 0.7833269f;
constexpr float kLastPowerOnCollision = -0.1f;
constexpr float kLastPowerOnSceneLoad = -0.5f;
constexpr float kEmissionThickness = -0.05f;

// The slice runs from 0 downwards, so the power starts at 0.65 and falls. At speed 1, one second
// gives a slice of -1 and a power of about -0.13.
float PowerAt(float sliceAmount) { return kWholePower + sliceAmount * kPowerPerSlice; }

template <class T>
void DisableIfPresent(engine::Ref<engine::Node> node) {
  if (!node) return;
  if (const auto component = node->Get<T>()) component->SetEnabled(false);
}

}  // namespace

ENGINE_REGISTER(DissolveOnCollision);
ENGINE_REGISTER(DissolveOnSceneLoad);

void DissolveOnCollision::Describe(engine::Fields<DissolveOnCollision>& fields) {
  fields.Optional("dissolveShader", &DissolveOnCollision::dissolveShader);
  fields.Optional("dissolvePattern", &DissolveOnCollision::dissolvePattern);
  fields.Optional("dissolveEmissionColor", &DissolveOnCollision::dissolveEmissionColor);
  fields.Optional("dissolveSpeed", &DissolveOnCollision::dissolveSpeed);
  fields.Optional("checkForTag", &DissolveOnCollision::checkForTag);
  fields.Optional("objectTag", &DissolveOnCollision::objectTag);
}

void DissolveOnCollision::OnTriggerEnter(engine::Collider& other) {
  // With the check on, a thing with another tag leaves the trigger untouched and still waiting.
  if (checkForTag && other.GetNode().Tag() != objectTag) return;
  collided = true;
  collidedObject = &other.GetNode();
  if (!checkForTag) return;

  // The trigger only disappears from view here. Its node has to live on, because its Update
  // carries the dissolve.
  DisableIfPresent<engine::Drawable>(&GetNode());
  collidedObject->SetTag("");
  DisableIfPresent<engine::Collider>(&GetNode());
}

void DissolveOnCollision::Update() {
  if (!collided) return;
  sliceAmount -= engine::DeltaTime() * dissolveSpeed;
  const float power = PowerAt(sliceAmount);
  ShowOnCollidedObject(power);
  // Passed once the slice is below about -0.96: roughly 1 second at speed 1, or 9.6 seconds at the
  // default 0.1.
  if (power >= kLastPowerOnCollision) return;

  // The dissolved object keeps its node and loses just its collider, so nothing bumps into what
  // can no longer be seen.
  DisableIfPresent<engine::Collider>(collidedObject);
  GetNode().Destroy();
}

void DissolveOnCollision::ShowOnCollidedObject(float power) const {
  const auto renderer = collidedObject ? collidedObject->Get<engine::Drawable>() : nullptr;
  // With nothing to draw on, Update still counts down and removes the trigger at the end.
  if (!renderer) return;

  engine::Material& material = renderer->OwnMaterial();
  // The whole set is written each frame, so an object that a later touch swaps in gets the shader
  // and colours too.
  material.SetShader(dissolveShader);
  material.SetColor("_DissolveEmissionColor", dissolveEmissionColor);
  material.SetFloat("_DissolveEmissionThickness", kEmissionThickness);
  material.SetTexture("_DissolveTex", dissolvePattern);
  material.SetFloat("_DissolvePower", power);
}

void DissolveOnSceneLoad::Describe(engine::Fields<DissolveOnSceneLoad>& fields) {
  fields.Optional("dissolveSpeed", &DissolveOnSceneLoad::dissolveSpeed);
}

void DissolveOnSceneLoad::Update() {
  if (!dissolve) return;
  sliceAmount -= engine::DeltaTime() * dissolveSpeed;
  const float power = PowerAt(sliceAmount);
  GetComponent<engine::Drawable>()->OwnMaterial().SetFloat("_DissolvePower", power);
  // The limit lies lower than for a collision: the slice has to pass about -1.47, which takes some
  // 15 seconds at the default speed. The last power is written before the flag drops, and stays on
  // the material.
  dissolve = power >= kLastPowerOnSceneLoad;
}

}  // namespace world
