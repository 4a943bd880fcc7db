#pragma once

#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/save/location_object.h"
#include "game/events/menu_handlers.h"
#include "game/objects/interactive_object.h"
#include "game/quests/dialogue/dialogue_handler.h"

namespace engine {
class ConversationEvents;
class ConversationTrigger;
class ParticleEmitter;
}  // namespace engine

namespace player {
class PlayerController;
}

namespace characters {

class NPCController;

/// The last walk that a character was sent on: a point of a location, and the way to face there.
struct MoveLocation {
  int locationId = 0;
  engine::Vector3 position;
  engine::Vector3 rotation;  ///< Euler angles.
};

/// A character in a location: using it opens the character menu; it talks, takes gifts, follows
/// the player, rides on the player and walks to places, and keeps its record among the characters
/// of the save. Its template has its `NPCController`, a `ConversationTrigger` and
/// `ConversationEvents` on the same node.
///
/// Its conversations are "<key name>Quests", which it runs itself, and "<key name>Talk" and
/// "<key name>Gift", which the screens choose by writing the title into `Trigger()` before
/// `ConversationStart`. A quest conversation that hands in the current quest shows its reward as it
/// starts.
class NPC : public objects::InteractiveObject,
            public events::INPCUIHandler,
            public quests::IDialogueHandler {
 public:
  static void Describe(engine::Fields<NPC>& fields);

  using InteractiveObject::Spawn;
  /// Restores a saved character, and has it follow or ride on again a second after the level has
  /// loaded, if it did.
  virtual void Spawn(const core::NPCObject& record);
  /// A character that the level manager has not restored stores a record of its own.
  void Spawn(std::string newGlobalID) override;
  /// Its record: where it stands, or the end of the last walk it was sent on. The content compiler
  /// also asks for it, before any hook has run.
  core::NPCObject GetNPCObject() const;
  void UpdateProperties() override;
  /// A character's record is never deleted by the character.
  void Remove() override {}

  /// Who the character is.
  engine::Ref<core::NPCData> Data() const { return data; }
  /// The key name, by which conversations, quests and scripts know it; not the name shown.
  std::string ConversantName() const { return data ? data->ConversantKeyName() : ""; }
  /// The conversation it runs next; the screens choose its title before `ConversationStart`.
  engine::Ref<engine::ConversationTrigger> Trigger() const { return trigger; }
  engine::Ref<engine::ConversationEvents> Events() const { return events; }
  engine::Ref<NPCController> Controller() const { return controller; }
  engine::Ref<engine::Node> CameraTargetView() const override { return cameraTargetView; }
  engine::Ref<engine::Sprite> InteractiveSprite() const override;

  /// In a conversation, or with its menu open. The walking states hold still while it is.
  bool IsDialogue() const { return isDialogue || isDialogueMenu; }
  bool FollowToPlayer() const { return moveToPlayer; }
  bool SitOnPlayer() const { return sitOnPlayer; }
  /// The last walk it was sent on; it stays while the character lives.
  const std::optional<MoveLocation>& GetMoveLocation() const { return moveLocation; }

  /// Whether the cool-down since the last gift or talk has passed: strictly more than its seconds.
  /// Never for a character without relations. A character never gifted can take one at once.
  bool CanGift() const;
  bool CanTalk() const;
  /// Seconds left of the cool-down: positive while it runs, 0 or less once it has passed.
  float GiftTime() const;
  float TalkTime() const;
  /// Whether the player may use it: a character without relations only while one of the opening
  /// replies of its quest conversation is open.
  bool IsCanTalk() const;
  bool IsCanInteract() const override { return InteractiveObject::IsCanInteract() && IsCanTalk(); }

  /// Starts the conversation that the trigger holds, with the player as the actor.
  void ConversationStart(engine::Ref<player::PlayerController> playerController);
  /// Walks to `position` in location `locationID` and turns to `rotation` (Euler degrees); for
  /// another location, to the exit towards it. The record names the target at once; the walk
  /// waits, a second at a time, while a conversation or its menu is open. Only the newest waiting
  /// walk is made.
  virtual void MoveTo(int locationID, engine::Vector3 position, engine::Vector3 rotation);
  /// Starts or stops following the player.
  void MoveToPlayer(bool value);
  /// Climbs onto the player's seat, or down again. `immidiatly` sits it there without the walk.
  void OnSitOnPlayer(bool value, bool immidiatly);
  /// Stamp the gift or talk cool-down with the present time, and save.
  void UpdateGift();
  void UpdateTalk();
  /// The hearts that rise when the relation grows.
  void PlayHearts();

  void OnSelected(bool value) override { InteractiveObject::OnSelected(value); }
  void OnPersonSelect(objects::Person person, bool value) override;
  void OnInteractive(objects::Person person) override;

  // Every character hears these, whichever character the menu is about.
  void ShowNPCMenu(engine::Ref<NPC> npc,
                   engine::Ref<player::PlayerController> playerController) override;
  void CloseNPCMenu() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  engine::Routine IEStart() override;

 private:
  void OnConversationStart(engine::Ref<engine::Node> actor);
  void OnConversationEnd(engine::Ref<engine::Node> actor);
  /// Whether the conversation starting is a quest talk that hands in the current quest.
  bool IsHandingIn() const;
  /// Whom it turns to in a conversation of `actor`'s.
  engine::Ref<engine::Node> WhomToFace(engine::Ref<engine::Node> actor) const;
  engine::Routine WaitAndMove(MoveLocation target);
  engine::Routine RestoreFollowing();
  engine::Routine RestoreRiding();

  engine::Ref<core::NPCData> data;
  engine::Ref<engine::Node> cameraTargetView;  ///< What conversations frame.
  std::string timeLastGiftSpawn;               ///< Date strings.
  std::string timeLastTalkSpawn;
  engine::Ref<engine::ParticleEmitter> hearts;
  engine::Ref<NPCController> controller;
  engine::Ref<engine::ConversationTrigger> trigger;
  engine::Ref<engine::ConversationEvents> events;
  bool isDialogue = false;                                 ///< A conversation with it runs.
  bool isDialogueMenu = false;                             ///< Its menu is open.
  engine::Ref<player::PlayerController> playerController;  ///< Of the last conversation.
  bool moveToPlayer = false;
  bool sitOnPlayer = false;
  std::optional<MoveLocation> moveLocation;
  engine::RoutineHandle waitingMove;  ///< The walk that waits for a menu or a conversation.
};

}  // namespace characters
