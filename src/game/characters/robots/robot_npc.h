#pragma once

#include "game/objects/interactive_object.h"
#include "game/quests/dialogue/dialogue_handler.h"

namespace engine {
class ConversationEvents;
class ConversationTrigger;
}  // namespace engine

namespace characters::robots {

/// A robot that stands in a location and talks when the player uses it. Its `ConversationTrigger`
/// holds the conversation, and `ConversationEvents` sit beside it. It keeps nothing in the save, so
/// it is placed as a `STATIC_SCENE` object with a global id of its own, which makes it usable.
class RobotNPC : public objects::InteractiveObject, public quests::IDialogueHandler {
 public:
  static void Describe(engine::Fields<RobotNPC>& fields);

  /// Starts its conversation, unless one runs, when the player uses it.
  void OnInteractive(objects::Person person) override;
  /// Starts its conversation with the player, without asking anything further.
  void ConversationStart(engine::Ref<player::PlayerController> playerController);

  using InteractiveObject::Spawn;
  void Spawn(const core::LocationObject&) override {}
  void Remove() override {}

  bool IsDialogue() const { return isDialogue; }
  engine::Ref<engine::Sprite> InteractiveSprite() const override { return interactiveSprite; }
  engine::Ref<engine::Node> CameraTargetView() const override { return cameraTargetView; }

 protected:
  void OnCreate() override;

 private:
  void OnConversationStart(engine::Ref<engine::Node> actor);
  void OnConversationEnd(engine::Ref<engine::Node> actor);

  bool isDialogue = false;
  engine::Ref<engine::ConversationTrigger> trigger;
  engine::Ref<engine::ConversationEvents> events;
  engine::Ref<engine::Sprite> interactiveSprite;  ///< On the action button.
  engine::Ref<engine::Node> cameraTargetView;     ///< What a conversation's camera frames.
};

}  // namespace characters::robots
