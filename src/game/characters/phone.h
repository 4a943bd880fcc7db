#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/quests/dialogue/dialogue_handler.h"

namespace engine {
class ConversationEvents;
class ConversationTrigger;
}  // namespace engine

namespace core {
class NPCData;
}

namespace player {
class PlayerController;
}

namespace characters {

/// Runs a character's quest conversation, "<key name>Quests", without the character: as a call on
/// the phone, or as the player's own monologue ("PlayerQuests"). It needs a `ConversationTrigger`
/// and `ConversationEvents` on its node. At the start the current quest's reward is shown; at the
/// end the quest log and the variables are saved.
class Phone : public engine::Component, public quests::IDialogueHandler {
 public:
  static void Describe(engine::Fields<Phone>& fields);

  /// Starts "<conversant>Quests". `isPhone` holds the phone to the player's ear while it runs. A
  /// request while the phone's conversation runs is dropped.
  void ConversationStart(std::string_view conversant,
                         engine::Ref<player::PlayerController> playerController, bool isPhone);
  /// Calls the character: its quest conversation, with the phone held when `isPhone`. Without a
  /// character nothing starts, and an error is logged.
  void ConversationStart(engine::Ref<core::NPCData> npc,
                         engine::Ref<player::PlayerController> playerController, bool isPhone);

  /// The player, whom the phone's conversations frame.
  engine::Ref<engine::Node> CameraTargetView() const override;

  bool IsDialogue() const { return isDialogue; }
  bool IsPhone() const { return isPhone; }

 private:
  void OnCreate() override;
  void OnConversationStart(engine::Ref<engine::Node> actor);
  void OnConversationEnd(engine::Ref<engine::Node> actor);

  engine::Ref<engine::ConversationTrigger> trigger;
  engine::Ref<engine::ConversationEvents> events;
  bool isDialogue = false;
  bool isPhone = false;  ///< Of the last request.
  engine::Ref<player::PlayerController> playerController;
};

}  // namespace characters
