/*
 * Checks what a character does apart from walking: cool-downs for gifts and talks, who can be
 * spoken to, handing in quests, orders held back by an open menu, and calls by phone. A test
 * writes records into the save, enters a scene whose characters take them up, and then compares
 * the live character with its saved record. Rewards and the phone button are heard through the
 * event bus by `screen`.
 */
#include "game/characters/npc.h"

#include "engine/dialogue/conversation_trigger.h"
#include "engine/dialogue/dialogue.h"
#include "game/characters/phone.h"
#include "game/core/event_bus.h"
#include "game/core/save/data.h"
#include "game/events/hud_handlers.h"
#include "game/events/message_handlers.h"
#include "game/player/states/move_state.h"
#include "game/player/states/phone_state.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "tests/game/characters/character_test.h"

namespace characters {
namespace {

using engine::QuestState;
using engine::Ref;
using session::SaveManager;

/// Hears the rewards and the phone button.
struct Screen : engine::Object, events::IRewardUIHandler, events::IPhoneUIHandler {
  // Keeps the number of stacks shown, not of items: a reward of two wood counts as 1.
  void ShowReward(const std::vector<core::FastItem>& items, int) override {
    rewards.push_back(items.size());
  }
  void CloseReward() override {}
  void SetActivePhone(bool value) override { phone.push_back(value); }

  std::vector<std::size_t> rewards;
  std::vector<bool> phone;
};

class Characters : public tests::CharacterTest {
 protected:
  Characters() { core::EventBus::Subscribe(&screen); }

  static core::save::NonPlayerCharacters& Saved() {
    return SaveManager::GetData().NonPlayerCharacters();
  }
  // Null when nothing has this id or when what has it is no NPC.
  static Ref<NPC> Find(std::string_view globalID) {
    return objects::InteractiveObject::Find(globalID).As<NPC>();
  }
  // Looks among the records of the place alone, so a character saved at another location gives
  // nothing.
  static std::optional<core::NPCObject> SavedRecord(std::string_view globalID) {
    for (const core::NPCObject& record : Saved().GetNPCObjects(kPlace)) {
      if (record.GlobalID == globalID) return record;
    }
    return std::nullopt;
  }
  /// Ann and Bob in the place, from records `secondsAgo` after their last gift and talk.
  void EnterWithBoth(double secondsAgo = -1) {
    // The records must be saved before the scene is entered, since the characters read them as
    // they spawn.
    Saved().UpdateObject(Record("NPC_1", "Ann", kPlace, secondsAgo));
    Saved().UpdateObject(Record("NPC_2", "Bob", kPlace, secondsAgo));
    Enter(Standing("Ann", 2) + "," + Standing("Bob", 4));
  }
  /// Makes a quest that waits to be handed in to `conversant` the current one.
  void AwaitHandIn(const std::string& conversant, const std::string& name = "Visit") {
    core::QuestDataJSON data(core::QuestGroup::Main, core::QuestType::TalkNPC);
    data.ConversantName = conversant;
    data.Reward = {Stack("wood", 2)};
    Log().Add(name, "", QuestState::Active);
    Log().SetField(name, "Data JSON", quests::QuestData::ToJSON(data));
    Log().SetField(name, "Track", true);
    // The manager takes up the quest in a later frame. The name is compared because another quest
    // may be current until then.
    ASSERT_TRUE(StepUntil([&] {
      const Ref<quests::Quest> quest = quests::QuestsManager::CurrentQuest();
      return quest && quest->Name() == name;
    }));
  }

  Screen screen;
};

TEST_F(Characters, CoolDownsPassStrictlyAfterTheirSeconds) {
  EnterWithBoth(7200);
  const Ref<NPC> ann = Find("NPC_1");
  ASSERT_TRUE(ann && ann->IsSpawned());
  EXPECT_FALSE(ann->CanGift());
  // Exactly 7200 seconds have passed of a cool-down of 7200: nothing is left, yet the gift is
  // still refused until one second more.
  EXPECT_EQ(ann->GiftTime(), 0);
  PassSeconds(1);
  EXPECT_TRUE(ann->CanGift());
  EXPECT_TRUE(ann->CanTalk());
  EXPECT_FALSE(Find("NPC_2")->CanGift()) << "Bob keeps no relation";
  // Bob's wait is over as well, so it is not the time that refuses him.
  EXPECT_LT(Find("NPC_2")->GiftTime(), 0);

  ann->UpdateGift();
  EXPECT_FALSE(ann->CanGift());
  EXPECT_EQ(ann->GiftTime(), 7200);
  EXPECT_EQ(SavedRecord("NPC_1")->TimeLastGiftSpawn, Ago(0));
}

TEST_F(Characters, OneNeverGiftedTakesAGiftAtOnce) {
  EnterWithBoth();
  EXPECT_TRUE(Find("NPC_1")->CanGift());
  // Without a saved time the last gift counts as long past, more than 30 years here, so no
  // cool-down applies.
  EXPECT_LT(Find("NPC_1")->GiftTime(), -1e9);
}

TEST_F(Characters, OneWithoutRelationsIsUsedOnlyWhileAnOpeningReplyIsOpen) {
  EnterWithBoth();
  const Ref<NPC> bob = Find("NPC_2");
  EXPECT_TRUE(bob->IsCanInteract());
  // Makes the condition variable('Told') < 1 false, which leaves Bob just the unconditional
  // "Hello".
  engine::GetDialogue().SetVariable("Told", engine::Value(1));
  EXPECT_FALSE(bob->IsCanTalk()) << "a reply without a condition does not count";
  EXPECT_TRUE(Find("NPC_1")->IsCanTalk());

  Add("people/ghost", R"("$type": "NPCData", "conversantName": "Ghost",
      "canInteractRelation": false)");
  Add("ghost", R"("components": [{"$type": "NPC", "data": "people/ghost", "objectKey": "NPC",
      "globalID": "NPC_3"}])");
  // The database has no conversation titled "GhostQuests".
  const Ref<NPC> ghost = engine::LoadAsset<engine::Node>("ghost")->Instantiate()->Get<NPC>();
  EXPECT_FALSE(ghost->IsCanTalk()) << "it has no quest conversation";
}

TEST_F(Characters, AHandInConversationShowsTheRewardAsItStarts) {
  EnterWithBoth();
  AwaitHandIn("Ann");
  const Ref<NPC> ann = Find("NPC_1");
  // Each conversation has a single line, so one Continue takes it from start to end.
  const auto talk = [&](std::string title) {
    ann->Trigger()->SetTitle(std::move(title));
    ann->ConversationStart(player::PlayerManager::GetPlayerController());
    EXPECT_TRUE(ann->IsDialogue());
    engine::GetDialogue().Conversation().Continue();
    EXPECT_FALSE(ann->IsDialogue());
  };
  talk("AnnTalk");
  EXPECT_TRUE(screen.rewards.empty()) << "a chat hands nothing in";
  talk("AnnQuests");
  // One showing, with one stack in it.
  EXPECT_EQ(screen.rewards, std::vector<std::size_t>{1});
  EXPECT_NE(SaveManager::GetData().Quests().Value(), "");

  // The first quest goes, so that Bob's can become the current one.
  Log().Delete("Visit");
  AwaitHandIn("Bob", "Errand");
  talk("AnnQuests");
  EXPECT_EQ(screen.rewards.size(), 1u) << "the quest is Bob's";
}

TEST_F(Characters, AWalkOrderedWhileTheMenuIsOpenIsSavedAtOnceAndOnlyTheNewestWaits) {
  EnterWithBoth();
  const Ref<NPC> ann = Find("NPC_1");
  ann->OnInteractive(player::PlayerManager::GetPlayerController().Get());
  EXPECT_TRUE(ann->IsDialogue());
  // Replaced by the next order before the menu closes. Had it won, Ann's record would be under the
  // other location and not found in the place.
  ann->MoveTo(kYonder, {1, 0, 1}, {0, 90, 0});
  ann->MoveTo(kPlace, {5, 0, 6}, {0, 180, 0});
  EXPECT_EQ(SavedRecord("NPC_1")->Position.z, 6);
  EXPECT_EQ(ann->GetMoveLocation()->locationId, kPlace);

  ann->CloseNPCMenu();
  EXPECT_FALSE(ann->IsDialogue());
  StepSeconds(1.5);
  // Writes the record once more, which must not put the node's present rotation over the 180
  // degrees of the order.
  ann->UpdateGift();
  EXPECT_EQ(SavedRecord("NPC_1")->Rotation.y, 180) << "the target pose stays in the record";
}

TEST_F(Characters, FollowersAndRidersCarryOnAfterARestore) {
  core::NPCObject ann = Record("NPC_1", "Ann", kPlace);
  ann.MoveToPlayer = ann.SitOnPlayer = true;
  ann.Position = {3, 0, 0};
  Saved().UpdateObject(ann);
  Saved().UpdateObject(Record("NPC_2", "Bob", kPlace));
  Enter(Standing("Ann") + "," + Standing("Bob"));
  const Ref<NPC> npc = Find("NPC_1");
  // The node is placed at x = 0, so the 3 comes from the record.
  EXPECT_EQ(npc->GetNode().Position().x, 3);
  EXPECT_TRUE(npc->FollowToPlayer());
  EXPECT_TRUE(npc->SitOnPlayer());
  EXPECT_TRUE(SavedRecord("NPC_1")->MoveToPlayer);
  EXPECT_TRUE(SavedRecord("NPC_1")->SitOnPlayer);
  // Bob's record asks for neither, which shows that the flags come from the record and not from a
  // default.
  EXPECT_FALSE(Find("NPC_2")->FollowToPlayer());
}

TEST_F(Characters, ThePhoneCallsTheCharacterWhomTheQuestReturnsTo) {
  EnterWithBoth();
  AwaitHandIn("Ann");
  const Ref<player::PlayerController> player = player::PlayerManager::GetPlayerController();
  // No character is named: the current quest, to be handed in to Ann, decides who is called.
  player::PlayerManager::Instance()->OnClickPhone();
  ASSERT_TRUE(engine::GetDialogue().IsConversationActive());
  EXPECT_EQ(engine::GetDialogue().Conversation().Conversation()->title, "AnnQuests");
  EXPECT_EQ(player->CurrentState(),
            Ref<core::AbstractState>(player->GetState<player::PhoneState>()));
  EXPECT_EQ(screen.rewards.size(), 1u);
  engine::GetDialogue().Conversation().Continue();
  // Hanging up is left to the end of the conversation, which returns the player from the phone to
  // moving.
  EXPECT_EQ(player->CurrentState(),
            Ref<core::AbstractState>(player->GetState<player::MoveState>()));
  EXPECT_EQ(screen.phone, (std::vector<bool>{false, false}));

  const Ref<Phone> phone = engine::FindComponent<Phone>();
  // Without a character the call ends in a logged error and no conversation begins.
  phone->ConversationStart(Ref<core::NPCData>(), player, true);
  EXPECT_FALSE(engine::GetDialogue().IsConversationActive());
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("PHONE TALK ERROR: NPC is null"));
}

}  // namespace
}  // namespace characters
