/*
 * Keeps one tool model under handRoot: taking an item creates the model and schedules its effect,
 * and removing it ends the effect and destroys the model later.
 */
#include "game/player/gear/hand_controller.h"

#include "engine/base/fields/fields.h"
#include "game/core/inventory/slot.h"
#include "game/core/items/item.h"
#include "game/player/gear/weapon_object.h"

namespace player {
namespace {

constexpr float kEffectDelay = 0.2f;  ///< Seconds from taking a tool to its effect.

}  // namespace

ENGINE_REGISTER(HandController);

void HandController::Describe(engine::Fields<HandController>& fields) {
  fields.Required("handRoot", &HandController::handRoot);
  fields.Optional("hammer", &HandController::hammer);
}

void HandController::SetActiveHammer(bool value) {
  if (hammer) hammer->SetActive(value);
}

void HandController::TakeItem(engine::Ref<core::Slot> slot,
                              engine::Ref<objects::InteractiveObject> interactiveObject) {
  // RemoveItem leaves itemInHand set, so a model still waiting out its delay is destroyed here.
  if (itemInHand) itemInHand->GetNode().Destroy();
  currentSlot = slot;

  // The slot must hold an item, as it is dereferenced at once.
  const core::Item& item = *slot->GetItem();
  itemInHand = engine::Instantiate(item.Prefab()->Get<WeaponObject>(), handRoot);
  engine::Node& model = itemInHand->GetNode();
  model.SetLocalPosition(item.PositionOnHand());
  model.SetLocalRotation(engine::Euler(item.RotationOnHand()));
  itemInHand->StartPatricles(interactiveObject, kEffectDelay);
}

void HandController::RemoveItem(float time) {
  currentSlot = nullptr;
  if (!itemInHand) return;
  // The timed form, even with 0 seconds, cancels a start that still waits: a tool removed 0.1
  // seconds after being taken never begins its effect.
  itemInHand->EndPatricles(0);
  itemInHand->GetNode().DestroyAfter(time);
}

}  // namespace player
