/*
 * Turns the player's use, conversation events and movement orders into flags, controller calls and
 * a saved record for one character. Orders and cool-down stamps take one path: the member is set
 * first, then UpdateProperties writes the snapshot from GetNPCObject into the save, so the record
 * already holds the new state. The walking itself is left to the controller, which may be absent.
 * IsDialogue joins the conversation and menu flags, and a waiting walk polls it. Restoring runs
 * the other way: Spawn copies a record into the members and leaves following and riding to
 * routines that wait for the level.
 */
#include "game/characters/npc.h"

#include <utility>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/dialogue/dialogue.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/node.h"
#include "game/characters/movement/npc_controller.h"
#include "game/core/event_bus.h"
#include "game/core/save/data.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/events/message_handlers.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/closing_stages.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"

namespace characters {

using core::EventBus;
using core::Utility;
using engine::Ref;
using session::SaveManager;

namespace {

/// How long a walk waits between two looks at an open menu or conversation, and how long
/// restored followers and riders wait after the level has loaded.
constexpr double kWaitSeconds = 1;

// Adds the cool-down to the stamp and subtracts the present time. With a stamp of 12:00:00 and 60
// seconds, 12:00:45 gives 15, 12:01:00 gives 0 and 12:01:01 gives -1. CanGift and CanTalk ask for
// less than 0, so at exactly 0 the answer is still no.
float SecondsLeft(const std::string& stamp, int coolDown) {
  const engine::DateTime end = Utility::ConvertToDateTime(stamp).AddSeconds(coolDown);
  return static_cast<float>((end - core::TimeTick::Now()).TotalSeconds());
}

}  // namespace

ENGINE_REGISTER(NPC);

void NPC::Describe(engine::Fields<NPC>& fields) {
  fields.Base<InteractiveObject>();
  fields.Required("data", &NPC::data);
  fields.Optional("cameraTargetView", &NPC::cameraTargetView);
  fields.Optional("hearts", &NPC::hearts);
}

// Its life

void NPC::OnCreate() {
  InteractiveObject::OnCreate();
  // Both stamps start as a default date in text form, so that SecondsLeft has a date to convert
  // before the first gift or talk. Restoring a saved record replaces them.
  timeLastGiftSpawn = Utility::ConvertToString({});
  timeLastTalkSpawn = Utility::ConvertToString({});
  controller = GetNode().Get<NPCController>();
  trigger = GetNode().Get<engine::ConversationTrigger>();
  events = GetNode().Get<engine::ConversationEvents>();
  if (events) {
    events->onConversationStart.Add(this, &NPC::OnConversationStart);
    events->onConversationEnd.Add(this, &NPC::OnConversationEnd);
  }
  EventBus::Subscribe(this);
}

engine::Routine NPC::IEStart() {
  co_await InteractiveObject::IEStart();
  // Does nothing for a character that has already been restored, so the saved record is not
  // replaced by a fresh one.
  Spawn(globalID);
  // The trigger starts its conversation only when `ConversationStart` asks, with the player.
  if (trigger) trigger->SetActor(&GetNode());
}

void NPC::OnDestroy() {
  InteractiveObject::OnDestroy();
  EventBus::Unsubscribe(this);
}

Ref<engine::Sprite> NPC::InteractiveSprite() const {
  return data ? data->InteractiveSprite() : nullptr;
}

// Cool-downs

bool NPC::CanGift() const {
  if (!data || !data->CanInteractRelation()) return false;
  return GiftTime() < 0;
}

bool NPC::CanTalk() const {
  if (!data || !data->CanInteractRelation()) return false;
  return TalkTime() < 0;
}

float NPC::GiftTime() const {
  // Without data the cool-down counts as 0 seconds, which leaves the stamp minus the present time.
  return SecondsLeft(timeLastGiftSpawn, data ? data->CoolDawnGiftPerSecond() : 0);
}

float NPC::TalkTime() const {
  return SecondsLeft(timeLastTalkSpawn, data ? data->CoolDawnTalkPerSecond() : 0);
}

void NPC::UpdateGift() {
  timeLastGiftSpawn = Utility::ConvertToString(core::TimeTick::Now());
  UpdateProperties();
}

void NPC::UpdateTalk() {
  timeLastTalkSpawn = Utility::ConvertToString(core::TimeTick::Now());
  UpdateProperties();
}

void NPC::PlayHearts() {
  if (hearts) hearts->Play();
}

// A character with relations can talk at once, without a look at the dialogue database. For the
// others the opening replies of the quest conversation are tried in order, and the first whose
// condition holds settles it.
bool NPC::IsCanTalk() const {
  if (!data) return false;
  if (data->CanInteractRelation()) return true;
  engine::Dialogue& dialogue = engine::GetDialogue();
  const engine::DialogueDatabase* database = dialogue.Database();
  const engine::DialogueConversation* conversation =
      database ? database->FindConversation(data->ConversantKeyName() + "Quests") : nullptr;
  // Without its quest conversation, a character without relations has nothing to say.
  if (!conversation || conversation->entries.empty()) return false;
  for (const int link : conversation->StartEntry().links) {
    const engine::DialogueEntry* reply = conversation->Find(link);
    // A reply without a condition does not count as open: it would hold at any time and make the
    // character usable with no quest to talk about.
    if (!reply || reply->condition.empty()) continue;
    if (dialogue.IsTrue(reply->condition)) return true;
  }
  return false;
}

// Use

void NPC::OnPersonSelect(objects::Person person, bool value) {
  if (!AsPlayer(person)) return;
  if (value) {
    quests::TutorialManager::ShowObjetClickIntercat(&GetNode(), globalID);
  } else {
    quests::TutorialManager::HideObjetClickIntercat(&GetNode());
  }
}

void NPC::OnInteractive(objects::Person person) {
  // A running conversation blocks a new use; the menu flag is not tested here.
  if (isDialogue) return;
  const Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return;
  // Set before the event is raised, so that IsDialogue already holds while the handlers run and a
  // waiting walk stays put.
  isDialogueMenu = true;
  if (controller) controller->FaceTowards(&player->GetNode());
  EventBus::RaiseEvent(&events::INPCUIHandler::ShowNPCMenu, Ref<NPC>(this), player);
}

void NPC::ShowNPCMenu(Ref<NPC> /*npc*/, Ref<player::PlayerController> /*playerController*/) {
  // The arguments are ignored: whichever character the menu is for, this one drops its selection.
  OnSelected(false);
}

void NPC::CloseNPCMenu() {
  // The event names no character, so each one that hears it clears its own flag. A walk waiting on
  // the menu goes on at its next look.
  isDialogueMenu = false;
  quests::QuestsManager::UpdateQuests();
}

// Conversations

void NPC::ConversationStart(Ref<player::PlayerController> player) {
  // Kept before the trigger starts, because WhomToFace falls back on it when the start event names
  // the character itself as the actor.
  playerController = player;
  if (!trigger) {
    engine::LogError("{} has no conversation trigger", GetNode().Path());
    return;
  }
  trigger->StartConversation(player ? Ref<engine::Node>(&player->GetNode()) : nullptr);
}

// All of these must hold: the trigger's title is this character's quest conversation, the current
// quest stands at a return stage, and its record names this character and has a reward. The Talk
// and Gift conversations fail at the title.
bool NPC::IsHandingIn() const {
  if (!trigger || !data || trigger->Title() != data->ConversantKeyName() + "Quests") return false;
  const Ref<quests::Quest> quest = quests::QuestsManager::CurrentQuest();
  if (!quest || !quest->CurrentStage().As<quests::ReturnNPCQuest>()) return false;
  const core::QuestDataJSON& record = quest->QuestData();
  return record.ConversantName == data->ConversantKeyName() && record.HasReward();
}

void NPC::OnConversationStart(Ref<engine::Node> actor) {
  // The flag is tested before it is set below, so a start event that comes while a conversation
  // runs does not show the reward twice. IsHandingIn has also made sure that there is a current
  // quest to read.
  if (!isDialogue && IsHandingIn()) {
    const core::QuestDataJSON& record = quests::QuestsManager::CurrentQuest()->QuestData();
    EventBus::RaiseEvent(&events::IRewardUIHandler::ShowReward, record.Reward, record.Energy);
  }
  isDialogue = true;
  OnSelected(false);
  if (controller) controller->FaceTowards(WhomToFace(actor));
}

Ref<engine::Node> NPC::WhomToFace(Ref<engine::Node> actor) const {
  // The player, whoever began it: a conversation that the character's own trigger starts has the
  // character as its actor.
  if (actor && actor.Get() != &GetNode()) return actor;
  // The player of the last ConversationStart comes before the manager's player; with neither, the
  // result is null.
  if (playerController) return &playerController->GetNode();
  const Ref<player::PlayerController> player = player::PlayerManager::GetPlayerController();
  return player ? Ref<engine::Node>(&player->GetNode()) : nullptr;
}

void NPC::OnConversationEnd(Ref<engine::Node> /*actor*/) {
  isDialogue = false;
  if (SaveManager::IsInitialized()) {
    // The dialogue state goes into the save data before Save is called, so that what the
    // conversation changed is part of what is saved.
    SaveManager::GetData().Quests().SetValue(engine::GetDialogue().GetSaveString());
    SaveManager::Save(true, true);
  }
  quests::QuestsManager::UpdateQuests();
  OnSelected(false);
}

// Movement

void NPC::MoveTo(int locationID, engine::Vector3 position, engine::Vector3 rotation) {
  // Set before UpdateProperties, since GetNPCObject takes the location and pose from here. The
  // record therefore names the target even if the walk has yet to begin.
  moveLocation = MoveLocation{locationID, position, rotation};
  UpdateProperties();
  // An order that still waits is given up: the record already names the newer one.
  waitingMove.Stop();
  waitingMove = StartRoutine(WaitAndMove(*moveLocation));
}

// The target is taken by value: the coroutine keeps its own copy across the waits, whatever
// happens to moveLocation meanwhile. With no conversation or menu open the loop is skipped and the
// controller gets the order without a pause.
engine::Routine NPC::WaitAndMove(MoveLocation target) {
  while (IsDialogue()) co_await engine::Seconds(kWaitSeconds);
  if (controller) controller->MoveTo(target.locationId, target.position, target.rotation);
}

void NPC::MoveToPlayer(bool value) {
  moveToPlayer = value;
  UpdateProperties();
  if (!controller) return;
  if (value) {
    // The callback saves the record again when the controller runs it, which may be later than
    // this call; hence the test of the captured reference.
    controller->MoveToPlayer([self = Ref<NPC>(this)] {
      if (self) self->UpdateProperties();
    });
  } else {
    controller->MoveState();
  }
}

void NPC::OnSitOnPlayer(bool value, bool immidiatly) {
  sitOnPlayer = value;
  // The flag is saved even without a controller, so the record keeps the wish to ride although
  // nothing moves now.
  UpdateProperties();
  if (!controller) return;
  if (value) {
    controller->MoveToPlayerAndSit(immidiatly);
  } else {
    controller->EndSitOnPlayer();
  }
}

engine::Routine NPC::RestoreFollowing() {
  co_await engine::Until(&world::LevelManager::IsLoad);
  co_await engine::Seconds(kWaitSeconds);
  // Goes through MoveToPlayer, so the controller also gets the callback that saves the record.
  MoveToPlayer(true);
}

// Waits as RestoreFollowing does, then seats the character directly instead of having it walk to
// the player again.
engine::Routine NPC::RestoreRiding() {
  co_await engine::Until(&world::LevelManager::IsLoad);
  co_await engine::Seconds(kWaitSeconds);
  sitOnPlayer = true;
  UpdateProperties();
  if (controller) controller->MoveToPlayerAndSit(true);
}

// Its record

void NPC::Spawn(const core::NPCObject& record) {
  globalID = record.GlobalID;
  timeSpawn = record.TimeSpawn;
  // Off while it is put down, so that it is seated afresh where the record says.
  const Ref<engine::NavAgent> agent = controller ? controller->Agent() : nullptr;
  if (agent) agent->SetEnabled(false);
  TakePose(record);
  if (agent) agent->SetEnabled(true);
  timeLastGiftSpawn = record.TimeLastGiftSpawn;
  timeLastTalkSpawn = record.TimeLastTalkSpawn;
  // The two flags are copied rather than set through MoveToPlayer and OnSitOnPlayer, which would
  // give the controller orders before the level has loaded. The routines started below give them
  // later.
  moveToPlayer = record.MoveToPlayer;
  sitOnPlayer = record.SitOnPlayer;
  Restore(record);
  if (controller) controller->CheckPosition();
  if (moveToPlayer) StartRoutine(RestoreFollowing());
  if (sitOnPlayer) StartRoutine(RestoreRiding());
}

void NPC::Spawn(std::string newGlobalID) {
  if (IsSpawned()) return;
  if (!newGlobalID.empty()) globalID = std::move(newGlobalID);
  // Restores the character from its own snapshot, so a new character takes the same path as a
  // saved one, and then stores that record.
  Restore(GetNPCObject());
  UpdateProperties();
}

void NPC::UpdateProperties() {
  // Without an identifier nothing is stored; the members that the caller has just changed keep
  // their values.
  if (globalID.empty()) {
    engine::LogError("{} GlobalID == -1", GetNode().Name());
    return;
  }
  if (!SaveManager::IsInitialized()) return;
  SaveManager::GetData().NonPlayerCharacters().UpdateObject(GetNPCObject());
  SaveManager::Save(false, true);
}

core::NPCObject NPC::GetNPCObject() const {
  core::NPCObject record;
  // Comes first, because the lines below set fields of the same record and the later value stays.
  FillRecord(record);
  record.ObjectID = 0;
  record.TypeObject = core::TypeObject::NPC;
  record.LocationID = world::LevelManager::LevelID();
  record.Name = ConversantName();
  record.TimeLastGiftSpawn = timeLastGiftSpawn;
  record.TimeLastTalkSpawn = timeLastTalkSpawn;
  record.MoveToPlayer = moveToPlayer;
  record.SitOnPlayer = sitOnPlayer;
  // The last ordered walk overrides the present place. A character in location 2 that is sent to
  // location 5 is recorded in 5 at once, at the target's position and rotation.
  if (moveLocation) {
    record.LocationID = moveLocation->locationId;
    record.Position = moveLocation->position;
    record.Rotation = moveLocation->rotation;
  }
  return record;
}

}  // namespace characters
