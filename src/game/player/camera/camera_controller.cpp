#include "game/player/camera/camera_controller.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/lighting/environment.h"
#include "engine/scene/time.h"
#include "game/core/event_bus.h"
#include "game/player/camera/camera_collision.h"
#include "game/quests/dialogue/dialogue_handler.h"

namespace player {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vector3;

constexpr float kFieldOfView = 60;
constexpr float kNearClip = 0.01f;
/// When the player is shown alone, whatever stands between them and the camera is cut away.
constexpr float kPortraitNearClip = 1.7f;
/// A wall that pushes the camera closer than this would put it into the player's head.
constexpr float kClosestViewOfPlayer = 0.7f;

/// How far a speaker's shot keeps from scenery.
constexpr float kShotClearance = 0.25f;

Vector3 HeadingOf(const Node& node) { return {0, engine::EulerAngles(node.Rotation()).y, 0}; }

/// The one whose view point `point` is: its parent, when that can speak.
Ref<Node> SpeakerOf(const Node& point) {
  const Ref<Node> parent = point.Parent();
  return parent && parent->Get<quests::IDialogueHandler>() ? parent : nullptr;
}

/// Trees that are nearer to the camera than `distance` open up in the middle of the view.
void SeeThroughTrees(float distance) {
  engine::Environment::Current().globals.SetFloat("_SeeThrough", distance);
}

}  // namespace

ENGINE_REGISTER(CameraController);

void CameraController::Describe(engine::Fields<CameraController>& fields) {
  fields.Required("camera", &CameraController::camera);
  fields.Optional("withPlayer", &CameraController::withPlayer);
  fields.Optional("withoutPlayer", &CameraController::withoutPlayer);
  fields.Optional("withoutNPC", &CameraController::withoutNPC);
  fields.Optional("shotObstacles", &CameraController::shotObstacles);
  fields.Required("cameraTransform", &CameraController::cameraTransform);
  fields.Optional("target", &CameraController::target);
  fields.Optional("offset", &CameraController::offset);
  fields.Optional("crouchOffset", &CameraController::crouchOffset);
  fields.Optional("offsetRotation", &CameraController::offsetRotation);
  fields.Optional("speed", &CameraController::speed);
}

void CameraController::OnCreate() {
  core::EventBus::Subscribe(this);
  cameraCollision = GetComponent<CameraCollision>();
  MainCamera = camera;
  camera->SetPivot(&GetNode());
}

void CameraController::Start() {
  if (target) JumpToTarget();
}

void CameraController::Follow(Ref<Node> newTarget, Vector3 newOffset, bool isThePlayer) {
  target = newTarget;
  offset = newOffset;
  isPlayer = isThePlayer;
  speaker = !isPlayer && target ? SpeakerOf(*target) : nullptr;
  cameraCollision->SetActive(isPlayer);
  camera->SetCullingMask(withPlayer);
  camera->SetFieldOfView(kFieldOfView);
  camera->SetNearClip(kNearClip);
}

void CameraController::SetTarget(Ref<Node> newTarget, Vector3 newOffset) {
  Follow(newTarget, newOffset, false);
}

void CameraController::SetTarget(Ref<Node> newTarget, Vector3 newOffset, Vector3 rotation) {
  SetTarget(newTarget, newOffset);
  offsetRotation = rotation;
}

void CameraController::SetTarget(Ref<Node> newTarget, Vector3 newOffset, Vector3 rotation,
                                 ShowType showType) {
  SetTarget(newTarget, newOffset, rotation);
  if (showType == ShowType::Player) {
    camera->SetCullingMask(withoutNPC);
    camera->SetNearClip(kPortraitNearClip);
    // The near plane cuts away what stands between the player and the camera already.
    speaker = nullptr;
    // The player's own view: a glide there would pass through their body, which the near plane
    // would leave half cut away on the way.
    JumpToTarget();
  } else if (showType == ShowType::Other) {
    camera->SetCullingMask(withoutPlayer);
  }
}

void CameraController::SetTarget(Ref<Node> newTarget, Vector3 newOffset, Vector3 rotation,
                                 float fow, ShowType showType) {
  SetTarget(newTarget, newOffset, rotation, showType);
  camera->SetFieldOfView(fow);
}

void CameraController::SetPlayer(Ref<Node> player, Vector3 newOffset) {
  Follow(player, newOffset, true);
  offsetRotation = HeadingOf(*player);
  // The player's steering turns the rig from the next frame on. Left as it was, it would swing the
  // camera back to where it looked before: after a conversation, in which the player turned to the
  // speaker, that is often the player's face, with the speaker in between.
  core::EventBus::RaiseEvent<events::IPlayerControlsHandler>(
      [this](auto& controls) { controls.ChangeCameraRotation(engine::Euler(offsetRotation)); });
}

void CameraController::SetRotation(Vector3 direction) {
  if (isPlayer) offsetRotation = {direction.x, direction.y, 0};
}

void CameraController::UpdateOffset() {
  if (!target) return;
  offsetRotation = HeadingOf(*target);
  JumpToTarget();
  core::EventBus::RaiseEvent<events::IPlayerControlsHandler>(
      [this](auto& controls) { controls.ChangeCameraRotation(GetNode().Rotation()); });
}

void CameraController::JumpToTarget() {
  GetNode().SetPosition(target->Position());
  const Vector3 base = isPlayer ? Vector3() : engine::EulerAngles(target->Rotation());
  GetNode().SetRotation(engine::Euler(base + offsetRotation));
  cameraTransform->SetLocalPosition(ArmPosition());
  cameraCollision->JumpToRoot();
}

void CameraController::SetActiveCamera(bool value) { camera->GetNode().SetActive(value); }

void CameraController::SetCrouched(bool value) {
  isCrouched = value;
  cameraCollision->SetCrouched(value);
}

void CameraController::LateUpdate() {
  if (target) {
    const float share = speed * engine::SmoothDeltaTime();
    Node& rig = GetNode();
    rig.SetPosition(engine::Lerp(rig.Position(), target->Position(), share));
    cameraTransform->SetLocalPosition(
        engine::Lerp(cameraTransform->LocalPosition(), ArmPosition(), share));
    const Vector3 base = isPlayer ? Vector3() : engine::EulerAngles(target->Rotation());
    rig.SetRotation(engine::Euler(base + offsetRotation));
  }

  // After the rig has moved, or a quick turn would swing the camera into a wall for a frame.
  cameraCollision->UpdateCollision();
  if (speaker) KeepShotClear();
  if (isPlayer) {
    const bool isTooClose = cameraCollision->CurrentDistance() < kClosestViewOfPlayer;
    camera->SetCullingMask(isTooClose ? withoutPlayer : withPlayer);
  }
  const bool isBehindPlayer = isPlayer && camera->GetNode().IsActive();
  SeeThroughTrees(isBehindPlayer ? cameraCollision->CurrentDistance() : 0);
}

void CameraController::KeepShotClear() {
  Node& eye = camera->GetNode();
  const Vector3 at = speaker->Position();
  // From the speaker, at the camera's height: a point that people's shots look up from.
  const Vector3 from{at.x, eye.Position().y, at.z};
  const Vector3 out = eye.Position() - from;
  const float distance = glm::length(out);
  if (distance <= kShotClearance) return;
  const engine::QueryFilter scenery{.layers = shotObstacles,
                                    .skipTriggers = true,
                                    // People, the player and the drone are what the shot is of.
                                    .accepts = [](const engine::Collider& collider) {
                                      return !collider.GetNode().Get<quests::IDialogueHandler>();
                                    }};
  const engine::Ray view{from, out / distance};
  if (const auto hit = engine::CastSphere(view, kShotClearance, distance, scenery)) {
    eye.SetPosition(view.PointAt(hit->distance));
  }
}

}  // namespace player
