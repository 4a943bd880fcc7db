/*
 * Holds what both ends of a passage share: the kind that pairs them, the arrival point and the
 * move itself. A derived end looks up its partner and hands it to `LeadTo`, which takes the player
 * off this end and calls the partner's `MovePlayer`. Arrivals refresh the quests, for characters
 * as well.
 */
#include "game/objects/rooms/doorway.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/capsule_mover.h"
#include "game/core/catalogue/object_data.h"
#include "game/objects/building/build_zone.h"
#include "game/player/input/player_input.h"
#include "game/player/player_controller.h"
#include "game/quests/quests_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"

namespace objects {

using engine::Ref;

void Doorway::Describe(engine::Fields<Doorway>& fields) {
  fields.Base<InteractiveObject>();
  fields.Required("data", &Doorway::data);
  fields.Required("pointSpawn", &Doorway::pointSpawn);
  fields.Optional("onArrive", &Doorway::onArrive);
}

bool Doorway::IsOfKind(const core::ObjectData& kind) const { return data->ID() == kind.ID(); }

Ref<engine::Sprite> Doorway::InteractiveSprite() const { return data->ActionIcon(); }

void Doorway::OnPersonSelect(Person person, bool value) {
  if (!AsPlayer(person)) return;
  if (value) {
    quests::TutorialManager::ShowObjetClickIntercat(&GetNode(), globalID);
  } else {
    quests::TutorialManager::HideObjetClickIntercat(&GetNode());
  }
}

bool Doorway::LeadTo(Ref<Doorway> otherEnd, Person person) {
  const Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return false;
  // Before the check of the other end, so the action is also reset when the door leads nowhere.
  player->GetPlayerInput()->ResetAction();
  if (!otherEnd) return false;

  // This end lets go of the person while they are still here; the move follows.
  ClearNearObjects(person);
  OnPersonExit(person);
  otherEnd->MovePlayer(player->CharacterController());
  return true;
}

void Doorway::MovePlayer(Ref<engine::CapsuleMover> controller) {
  controller->GetComponent<player::PlayerController>()->MovePlayer(pointSpawn);
  BuildZone::UpdateTriggerEnter();
  quests::QuestsManager::UpdateQuests();
  onArrive();
}

void Doorway::MoveNPC(Ref<engine::Component> agent, engine::Vector3 offset) {
  // Switched off while the node is placed, so that what steers the character does not work against
  // the jump.
  agent->SetEnabled(false);
  agent->GetNode().SetPosition(pointSpawn->Position() + offset);
  agent->GetNode().SetRotation(pointSpawn->Rotation());
  agent->SetEnabled(true);
  quests::QuestsManager::UpdateQuests();
}

}  // namespace objects
