#pragma once

#include <string>

#include "game/core/catalogue/npc_data.h"
#include "game/core/save/location_object.h"
#include "game/objects/interactive_object.h"

namespace engine {
class ConversationEvents;
class ConversationTrigger;
}  // namespace engine

namespace player {
class PlayerController;
}

namespace characters {

class NPCController;

/// A character in a location: using it opens the character menu; it talks, takes gifts, follows
/// the player, rides on the player and walks to places, and keeps its record among the characters
/// of the save.
///
/// Not built yet: all of it; there are no characters, so nothing reaches these.
class NPC : public objects::InteractiveObject {
 public:
  using InteractiveObject::Spawn;
  /// Restores a saved character.
  virtual void Spawn(const core::NPCObject& record) = 0;
  /// Its record. The content compiler also asks for it, before any hook has run.
  virtual core::NPCObject GetNPCObject() const = 0;

  /// Who the character is.
  engine::Ref<core::NPCData> Data() const { return {}; }
  /// The key name, by which conversations, quests and scripts know it; not the name shown.
  std::string ConversantName() const { return {}; }
  /// The conversation it runs next; the screens choose its title before `ConversationStart`.
  engine::Ref<engine::ConversationTrigger> Trigger() const { return {}; }
  engine::Ref<engine::ConversationEvents> Events() const { return {}; }
  engine::Ref<NPCController> Controller() const { return {}; }

  /// In a conversation, or with its menu open. The walking states hold still while it is.
  bool IsDialogue() const { return false; }
  bool FollowToPlayer() const { return false; }
  bool SitOnPlayer() const { return false; }

  /// Whether the cool-down since the last gift or talk has passed, and the seconds left of it:
  /// positive while it runs.
  bool CanGift() const { return false; }
  bool CanTalk() const { return false; }
  float GiftTime() const { return 0; }
  float TalkTime() const { return 0; }
  /// Whether the player may use it: a character without relations only while one of the opening
  /// replies of its quest conversation is open.
  bool IsCanTalk() const { return false; }

  /// Starts the conversation that the trigger holds, with the player as the actor.
  void ConversationStart(engine::Ref<player::PlayerController> /*playerController*/) {}
  virtual void MoveTo(int locationID, engine::Vector3 position, engine::Vector3 rotation) = 0;
  void MoveToPlayer(bool /*value*/) {}
  void OnSitOnPlayer(bool /*value*/, bool /*immidiatly*/) {}
  /// Stamp the gift or talk cool-down with the present time, and save.
  void UpdateGift() {}
  void UpdateTalk() {}
  /// The hearts that rise when the relation grows.
  void PlayHearts() {}
};

}  // namespace characters
