#pragma once

#include "engine/base/objects/signal.h"
#include "game/core/singleton.h"
#include "game/events/quest_handlers.h"

namespace player {

/// The state of the on-screen controls, with the keyboard standing by for the stick and sprint.
class InputManager : public core::Singleton<InputManager> {
 public:
  // The HUD's buttons call these.
  engine::Signal<> OnClickSocial;
  engine::Signal<> OnClickInventory;
  engine::Signal<events::TypeQuestMenu> OnClickQuest;
  engine::Signal<> OnClickUseFood1;
  engine::Signal<> OnClickUseFood2;
  engine::Signal<> OnClickBuild;
  engine::Signal<> OnClickGarden;
  engine::Signal<> OnClickPhone;

  /// The stick, or the keys while it rests: x to the right and y forward, at most 1 long.
  static engine::Vector2 Movement() { return Instance()->movement; }
  static void SetJoysticMovement(engine::Vector2 input) { Instance()->joystickMovement = input; }

  static bool IsAction() { return Instance()->isAction; }
  static void SetAction(bool value) { Instance()->isAction = value; }

  /// The sprint toggle, or the left Shift key.
  static bool IsSprint();
  static void SetSprint(bool value) { Instance()->isSprint = value; }

  /// Whether the hoverboard drives itself.
  static bool AutoMove() { return Instance()->autoMove; }
  static void SetAutoMove(bool value) { Instance()->autoMove = value; }

  // These two do nothing without a manager.
  static void ResetAction();
  /// Lets go of the stick and of every button.
  static void Reset();

 private:
  void Update() override;

  bool isAction = false;
  bool isSprint = false;
  bool autoMove = false;
  engine::Vector2 movement;
  engine::Vector2 joystickMovement;
};

}  // namespace player
