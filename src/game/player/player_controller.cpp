/*
 * Runs the player's character, from its states, camera and looks to teleports, crouching,
 * footsteps and the use of objects. `OnCreate` gathers the components, and `Init` later hands over
 * the inventory, status and data, which the looks and the footsteps need. On each frame `Update`
 * runs the base agent and looks for a fall out of the world, and at intervals it refreshes the
 * selected object. Selection and action both ask `GetNearObject`, so they choose by the same rule.
 * Teleports and crouching share the test for headroom.
 */
#include "game/player/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/fields/fields.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/queries.h"
#include "engine/scene/time.h"
#include "game/core/agents/animation_controller.h"
#include "game/core/event_bus.h"
#include "game/core/save/skin.h"
#include "game/events/hud_handlers.h"
#include "game/objects/interactive_object.h"
#include "game/player/camera/camera_controller.h"
#include "game/player/customization/customization_controller.h"
#include "game/player/customization/customization_data.h"
#include "game/player/drone/dron.h"
#include "game/player/gear/board_controller.h"
#include "game/player/gear/hand_controller.h"
#include "game/player/input/player_input.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"
#include "game/player/states/board_state.h"
#include "game/player/states/build_state.h"
#include "game/player/states/craft_state.h"
#include "game/player/states/inventory_interact_state.h"
#include "game/player/states/move_state.h"
#include "game/player/states/move_to_interactive_state.h"
#include "game/player/states/move_to_state.h"
#include "game/player/states/object_extraction_state.h"
#include "game/player/states/phone_state.h"
#include "game/player/states/pick_up_item_state.h"
#include "game/session/settings/music_manager.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"

namespace player {
namespace {

using objects::InteractiveObject;

constexpr float kFallHeight = -10;  ///< Below this the player has left the world.
constexpr float kStepVolume = 0.25f;
constexpr double kStepPause = 0.04;  ///< Seconds in which a second footstep stays silent.
/// The share of the capsule's radius that feels for a ceiling. All of it would also feel walls.
constexpr float kHeadShare = 0.9f;

}  // namespace

ENGINE_REGISTER(PlayerController);

void PlayerController::Describe(engine::Fields<PlayerController>& fields) {
  fields.Required("cameraController", &PlayerController::cameraController);
  fields.Optional("dron", &PlayerController::dron);
  fields.Optional("cameraViewPoint", &PlayerController::cameraViewPoint);
  fields.Optional("sitPoint", &PlayerController::sitPoint);
  fields.Optional("cameraOnNeckViewPoint", &PlayerController::cameraOnNeckViewPoint);
  fields.Optional("startSitPoint", &PlayerController::startSitPoint);
  fields.Required("board", &PlayerController::board);
  fields.Optional("crouchHeight", &PlayerController::crouchHeight);
}

void PlayerController::OnCreate() {
  audioSource = GetComponent<engine::SoundSource>();
  characterController = GetComponent<engine::CapsuleMover>();
  handController = GetComponent<HandController>();
  customizationController = GetComponent<CustomizationController>();
  playerInput = GetComponent<PlayerInput>();
  // Taken before any crouch changes the capsule, as standing up returns to this height.
  standingHeight = characterController->Height();
  // Has to come before the lines below, which use `animationController`; nothing above has set it.
  AgentController::OnCreate();

  animationController->OnStepLeft.Add(this, &PlayerController::StepLeft);
  animationController->OnStepRight.Add(this, &PlayerController::StepRight);
  animationController->Animator()->onPosed.Add(&*board, &BoardController::AnimatorIK);
}

void PlayerController::InitState() {
  board->SetActive(false);
  AddState<MoveState>();
  AddState<MoveToInteractiveState>();
  AddState<MoveToState>();
  AddState<BoardState>();
  AddState<ObjectExtractionState>();
  AddState<PickUpItemState>();
  AddState<InventoryInteractState>();
  AddState<BuildState>();
  AddState<CraftState>();
  AddState<PhoneState>();
  // Entered last, when the other states are there for it to hand over to.
  ChangeState<MoveState>();
}

void PlayerController::Init(engine::Ref<PlayerInventory> inventory,
                            engine::Ref<PlayerStatus> status, engine::Ref<PlayerData> data,
                            const core::Skin& skin) {
  playerInventory = inventory;
  playerStatus = status;
  playerData = data;

  // The camera starts out looking the way the character faces, not in the input's default
  // direction.
  playerInput->SetCameraDirection(GetNode().Rotation());
  // Freed from its parent, so that the player's own turns do not swing the camera along.
  cameraController->GetNode().SetParent(nullptr);
  cameraController->SetPlayer(&GetNode(), playerData->PositionCameraPlayer());
  // Comes last because the outfit is read from `playerInventory`.
  Dress(skin);
}

void PlayerController::Dress(const core::Skin& skin) {
  const CustomizationData& looks = *PlayerManager::GetCustomizationData();
  // Face, hair and colours come from the saved skin, but the outfit comes from the equipment.
  customizationController->Init(skin.FaceKey(), skin.HairKey(), playerInventory->GetSkinKey(),
                                looks.HairColor(skin.IndexColorHair()),
                                looks.SkinColor(skin.IndexColorSkin()),
                                looks.EyesColor(skin.IndexColorEyes()));
}

void PlayerController::Update() {
  AgentController::Update();

  time += engine::DeltaTime();
  // The search goes through all near objects, so it runs at intervals and not on every frame.
  if (time >= timeUpdate) {
    OnUpdateSelectedObject();
    time = 0;
  }
  ReturnAfterFall();
}

engine::Quaternion PlayerController::Space() const { return cameraController->Space(); }

engine::Vector3 PlayerController::CameraForward() const {
  return cameraController->GetNode().Forward();
}

// Teleports

void PlayerController::ReturnAfterFall() {
  if (GetNode().Position().y >= kFallHeight) return;
  // With no level there is nowhere to return to, and the test comes again on the next frame.
  if (const auto level = world::LevelManager::CurrentLevel()) MovePlayer(level->StartPosition());
}

void PlayerController::MovePlayer(engine::Vector3 point) {
  // A teleport leaves triggers without their hearing of it.
  InteractiveObject::ClearNearObjects(this);

  // The mover stays out of the jump and is switched on again when the node stands at the new
  // point.
  characterController->SetEnabled(false);
  GetNode().SetPosition(point);
  // Raised after the move, so that listeners find the new position.
  core::EventBus::RaiseEvent(&events::ICameraHandler::UpdateOffset);
  characterController->SetEnabled(true);
  // The new place may have a low ceiling, where a standing capsule would not fit.
  if (!HasHeadroom()) RequestCrouch(true);
}

void PlayerController::MovePlayer(engine::Ref<engine::Node> point) {
  if (!point) return;
  // Turns first, so that the camera event raised by the other overload finds both the rotation and
  // the position in place.
  GetNode().SetRotation(point->Rotation());
  MovePlayer(point->Position());
}

// Crouching

bool PlayerController::IsCrouch() const { return playerInput->IsCrouch(); }

// Gives back the stance in force, which may not be the one asked for: standing up is refused under
// a low ceiling, and the caller may ask again.
bool PlayerController::RequestCrouch(bool value) {
  if (value == isCrouched || (!value && !HasHeadroom())) return isCrouched;
  isCrouched = value;

  const float height = isCrouched ? crouchHeight : standingHeight;
  characterController->SetHeight(height);
  // The centre sits at half the height, which keeps the feet at the node: a height of 1.8 puts it
  // at 0.9.
  characterController->SetCenter(engine::kUp * height / 2.0f);
  cameraController->SetCrouched(isCrouched);
  return isCrouched;
}

bool PlayerController::HasHeadroom() const {
  const float radius = characterController->Radius() * kHeadShare;
  // The top of the sphere starts at the crouching height and ends at the standing one. With
  // heights of 1 and 1.8 and a radius of 0.27, the centre starts at 0.73 and rises by 0.8, so the
  // top goes from 1 to 1.8.
  const engine::Ray rise{GetNode().Position() + engine::kUp * (crouchHeight - radius), engine::kUp};
  // The player's own layer is left out, or the capsule could count as its own ceiling.
  return !engine::CastSphere(
      rise, radius, standingHeight - crouchHeight,
      {.layers = ~engine::MaskOf(engine::kPlayerLayer), .skipTriggers = true});
}

// Using objects

engine::Ref<InteractiveObject> PlayerController::GetNearObject() {
  std::vector<engine::Ref<InteractiveObject>> usable = InteractiveObject::NearObjects(this);
  // Objects may have gone or been switched off since they were listed as near.
  std::erase_if(usable, [](const engine::Ref<InteractiveObject>& object) {
    return !object || !object->IsCanInteract() || !object->GetNode().IsActive();
  });
  if (usable.empty()) return {};

  // The nearest edge wins; of two that are equally near, the one less in front.
  return std::ranges::min(usable, {}, [this](const engine::Ref<InteractiveObject>& object) {
    const engine::Vector3 offset = object->GetNode().Position() - GetNode().Position();
    // An object 3 away with a radius of 2 has its edge at 1, and so beats one 2 away with a radius
    // of 0.5, whose edge is at 1.5.
    return std::pair(glm::length(offset) - object->RandiusInteractive(),
                     glm::dot(GetNode().Forward(), offset));
  });
}

void PlayerController::OnUpdateSelectedObject() {
  const engine::Ref<InteractiveObject> nearest = GetNearObject();
  if (nearest != selectedInteractiveObject) {
    // `MarkSelection` works on the stored object, so the old one is released before the field
    // changes and the new one is marked after.
    MarkSelection(false);
    selectedInteractiveObject = nearest;
    MarkSelection(true);
  }
  // Sent at every refresh, since the icon of the same object may have changed.
  core::EventBus::RaiseEvent(&events::IActionButtonUIHandler::OnChangeIcon,
                             nearest ? nearest->InteractiveSprite() : nullptr);
}

void PlayerController::MarkSelection(bool value) {
  if (!selectedInteractiveObject) return;
  selectedInteractiveObject->OnSelected(value);
  selectedInteractiveObject->OnPersonSelect(this, value);
}

void PlayerController::UpdateSelectedInteractiveObject() {
  if (!selectedInteractiveObject) return;
  // Takes the selection back and gives it again, so that the object deals with the player afresh;
  // `OnSelected` is not called.
  selectedInteractiveObject->OnPersonSelect(this, false);
  selectedInteractiveObject->OnPersonSelect(this, true);
}

float PlayerController::ReachOf(const InteractiveObject& object) const {
  return object.RandiusInteractive() + characterController->Radius();
}

void PlayerController::OnInteractive() {
  // Searches anew, as the stored selection may date from the last refresh.
  const engine::Ref<InteractiveObject> target = GetNearObject();
  if (!target) return;

  // With an interaction radius of 1.5 and a capsule of 0.3, the reach is 1.8: from 2.5 away the
  // player walks up first, and from 1.8 the object is used at once.
  if (glm::distance(GetNode().Position(), target->PointMove()) > ReachOf(*target)) {
    ChangeState<MoveToInteractiveState>(MoveToInteractiveTransition(target));
  } else {
    target->Interact(this);
  }
}

// Footsteps

void PlayerController::StepLeft() { StartRoutine(PlaySoundStep(playerData->StepLeft())); }

void PlayerController::StepRight() { StartRoutine(PlaySoundStep(playerData->StepRight())); }

engine::Routine PlayerController::PlaySoundStep(engine::Ref<engine::Sound> clip) {
  // Both feet share the flag, so two steps that land almost together make one sound. Steps without
  // movement input stay silent.
  if (soundStep || playerInput->GetMovement() == engine::Vector2()) co_return;

  soundStep = true;
  audioSource->PlayOnce(clip, session::MusicManager::SoundVolume() * kStepVolume);
  co_await engine::Seconds(kStepPause);
  // Cleared only after the pause; until then every further step is dropped, not queued.
  soundStep = false;
}

}  // namespace player
