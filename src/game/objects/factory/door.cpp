/*
 * Trigger events keep a list of the people's colliders in the doorway, and that list together with
 * the lock decides when the leaves slide. Entering adds a collider and may open the door; leaving
 * removes it and may shut the door once the list is empty. Both go through Move, which replaces a
 * slide that is still running. The shut positions are read once at creation and serve as the base
 * for later targets, so the leaves have to stand shut at that moment.
 */
#include "game/objects/factory/door.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace objects {

using engine::Ref;
using engine::Vector3;

ENGINE_REGISTER(Door);

void Door::Describe(engine::Fields<Door>& fields) {
  fields.Optional("leftDoor", &Door::leftDoor);
  fields.Optional("rightDoor", &Door::rightDoor);
  fields.Optional("leftDoorMovePoisition", &Door::leftDoorMovePoisition);
  fields.Optional("rightDoorMovePosition", &Door::rightDoorMovePosition);
  fields.Optional("lockGO", &Door::lockGO);
  fields.Optional("isLock", &Door::isLock);
  fields.Action("Lock", &Door::Lock);
  fields.Action("Unlock", &Door::Unlock);
}

void Door::OnCreate() {
  if (lockGO) lockGO->SetActive(isLock);
  if (leftDoor) leftDoorPosition = leftDoor->LocalPosition();
  if (rightDoor) rightDoorPosition = rightDoor->LocalPosition();
}

void Door::Lock() {
  isLock = true;
  if (lockGO) lockGO->SetActive(true);
}

void Door::Unlock() {
  isLock = false;
  if (lockGO) lockGO->SetActive(false);
  if (AnyoneInside()) Move(true);
}

// The body's tag is compared with "NPC" alone, so the player counts only through a collider whose
// own node carries the tag.
bool Door::IsPerson(const engine::Collider& collider) {
  const std::string& tag = collider.GetNode().Tag();
  if (tag == "Player" || tag == "NPC") return true;
  const Ref<engine::Body> body = collider.AttachedBody();
  return body && body->GetNode().Tag() == "NPC";
}

bool Door::AnyoneInside() {
  // A collider that is destroyed or switched off inside leaves without a word.
  std::erase_if(colliders, [](const Ref<engine::Collider>& each) {
    return !each || !each->IsEnabled() || !each->GetNode().IsActive();
  });
  return !colliders.empty();
}

void Door::OnTriggerEnter(engine::Collider& other) {
  if (!IsPerson(other)) return;
  const Ref<engine::Collider> entered(&other);
  // Someone with two colliders in the trigger has two entries, so the door waits for both to
  // leave.
  if (std::ranges::find(colliders, entered) == colliders.end()) colliders.push_back(entered);
  // The list is filled even while the door is locked; that is how Unlock finds those who are
  // waiting.
  if (!isOpen && !isLock) Move(true);
}

void Door::OnTriggerExit(engine::Collider& other) {
  if (!IsPerson(other)) return;
  std::erase(colliders, Ref<engine::Collider>(&other));
  if (isOpen && !AnyoneInside() && !isLock) Move(false);
}

void Door::Move(bool open) {
  // Two slides at once would both write the leaves' positions each frame.
  moving.Stop();
  // Set when the motion begins, not when it ends, so someone who enters while the leaves are
  // closing turns them round at once.
  isOpen = open;
  moving = StartRoutine(open ? Slide(leftDoorPosition + leftDoorMovePoisition,
                                     rightDoorPosition + rightDoorMovePosition)
                             : Slide(leftDoorPosition, rightDoorPosition));
}

engine::Routine Door::Slide(Vector3 leftTarget, Vector3 rightTarget) {
  // Starting from where the leaves are now keeps a reversed slide from jumping. It still takes the
  // full kMoveSeconds, however short the way left.
  const Vector3 leftStart = leftDoor ? leftDoor->LocalPosition() : Vector3{};
  const Vector3 rightStart = rightDoor ? rightDoor->LocalPosition() : Vector3{};
  for (float t = 0; t < 1; t += engine::DeltaTime() / kMoveSeconds) {
    if (leftDoor)
      leftDoor->SetLocalPosition(glm::mix(leftStart, leftTarget, std::clamp(t, 0.0f, 1.0f)));
    if (rightDoor)
      rightDoor->SetLocalPosition(glm::mix(rightStart, rightTarget, std::clamp(t, 0.0f, 1.0f)));
    co_await engine::NextFrame();
  }
  // The loop ends before it draws t = 1: with frames of 0.25 s it draws 0, 0.25, 0.5 and 0.75.
  // These lines put the leaves exactly on their targets.
  if (leftDoor) leftDoor->SetLocalPosition(leftTarget);
  if (rightDoor) rightDoor->SetLocalPosition(rightTarget);
}

}  // namespace objects
