#pragma once

#include "game/core/agents/agent_controller.h"
#include "game/objects/interactive_person.h"
#include "game/quests/dialogue/dialogue_handler.h"

namespace engine {
class CapsuleMover;
class Sound;
class SoundSource;
}  // namespace engine
namespace core {
class Skin;
}

namespace player {

class BoardController;
class CameraController;
class CustomizationController;
class Dron;
class HandController;
class PlayerData;
class PlayerInput;
class PlayerInventory;
class PlayerStatus;

/// The player in a location. Its states, in states/, do the walking, riding and working. It keeps
/// the nearest usable object selected, plays the footsteps, and comes back after a fall.
class PlayerController : public core::AgentController,
                         public objects::IInteractivePerson,
                         public quests::IDialogueHandler {
 public:
  static void Describe(engine::Fields<PlayerController>& fields);

  /// Once, right after it is created: sets the camera free to follow it, and dresses the figure.
  void Init(engine::Ref<PlayerInventory> playerInventory, engine::Ref<PlayerStatus> playerStatus,
            engine::Ref<PlayerData> playerData, const core::Skin& skin);

  /// Teleports the player, and the camera with them.
  void MovePlayer(engine::Vector3 point);
  /// The same to a node's position and rotation; nothing for an empty one.
  void MovePlayer(engine::Ref<engine::Node> point);

  /// Lowers or raises the capsule and the camera. Under a low ceiling the player stays down, so it
  /// gives whether they crouch now.
  bool RequestCrouch(bool value);

  engine::Ref<engine::Node> SceneObject() const override { return &GetNode(); }
  /// Uses the nearest object, walking there first if it is out of reach.
  void OnInteractive() override;
  void OnPersonEnter(engine::Ref<objects::InteractiveObject>) override { OnUpdateSelectedObject(); }
  void OnPersonExit(engine::Ref<objects::InteractiveObject>) override { OnUpdateSelectedObject(); }
  /// Lets the selected object show its hints afresh.
  void UpdateSelectedInteractiveObject();
  /// How near the player has to come to an object's `PointMove` to use it.
  float ReachOf(const objects::InteractiveObject& object) const;

  /// The camera's heading, by which the stick is turned into a direction in the world.
  engine::Quaternion Space() const;
  engine::Vector3 CameraForward() const;
  bool IsCrouch() const;

  /// What the legs are doing. The states ease it towards what the stick asks for.
  engine::Vector3 AnimationDirection() const { return animationDirection; }
  void SetAnimationDirection(engine::Vector3 value) { animationDirection = value; }

  // These three are empty until `Init`.
  engine::Ref<PlayerInventory> Inventory() const { return playerInventory; }
  engine::Ref<PlayerStatus> Status() const { return playerStatus; }
  engine::Ref<PlayerData> Data() const { return playerData; }

  engine::Ref<PlayerInput> GetPlayerInput() const { return playerInput; }
  engine::Ref<HandController> Hand() const { return handController; }
  engine::Ref<BoardController> Board() const { return board; }
  engine::Ref<Dron> GetDron() const { return dron; }
  engine::Ref<engine::CapsuleMover> CharacterController() const { return characterController; }
  engine::Ref<engine::SoundSource> AudioSource() const { return audioSource; }
  engine::Ref<CustomizationController> GetCustomizationController() const {
    return customizationController;
  }

  engine::Ref<engine::Node> CameraTargetView() const override { return cameraViewPoint; }
  engine::Ref<engine::Node> CameraOnNeckViewPoint() const { return cameraOnNeckViewPoint; }
  engine::Ref<engine::Node> SitPoint() const { return sitPoint; }
  /// What the action button acts on now, if anything.
  engine::Ref<objects::InteractiveObject> SelectedObject() const {
    return selectedInteractiveObject;
  }
  engine::Ref<engine::Node> StartSitPoint() const { return startSitPoint; }

 private:
  void OnCreate() override;
  void InitState() override;
  void Update() override;

  void Dress(const core::Skin& skin);
  void ReturnAfterFall();
  bool HasHeadroom() const;

  engine::Ref<objects::InteractiveObject> GetNearObject();
  void OnUpdateSelectedObject();
  void MarkSelection(bool value);

  void StepLeft();
  void StepRight();
  engine::Routine PlaySoundStep(engine::Ref<engine::Sound> clip);

  engine::Ref<CameraController> cameraController;
  engine::Ref<Dron> dron;
  engine::Ref<engine::Node> cameraViewPoint;        ///< What a conversation's camera looks at,
  engine::Ref<engine::Node> cameraOnNeckViewPoint;  ///< and where it stands during a line.
  engine::Ref<engine::Node> sitPoint;               ///< Where a character sits on the player,
  engine::Ref<engine::Node> startSitPoint;          ///< and where it climbs up from.
  engine::Ref<BoardController> board;
  float crouchHeight = 1.2f;  ///< Of the capsule.

  engine::Ref<PlayerData> playerData;
  engine::Ref<PlayerInventory> playerInventory;
  engine::Ref<PlayerStatus> playerStatus;

  engine::Ref<PlayerInput> playerInput;
  engine::Ref<HandController> handController;
  engine::Ref<CustomizationController> customizationController;
  engine::Ref<engine::SoundSource> audioSource;
  engine::Ref<engine::CapsuleMover> characterController;

  engine::Ref<objects::InteractiveObject> selectedInteractiveObject;
  engine::Vector3 animationDirection;
  float standingHeight = 0;
  bool isCrouched = false;
  float time = 0;           ///< Seconds since the selection was last renewed.
  float timeUpdate = 0.4f;  ///< Seconds between two renewals.
  bool soundStep = false;   ///< Whether a footstep has just sounded.
};

}  // namespace player
