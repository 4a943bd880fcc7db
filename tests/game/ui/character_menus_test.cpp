/*
 * Checks the menus for talking to characters, giving them presents and surveying relations, using
 * four people made up for the purpose. The fixture replaces the ItemManager, spawns the player,
 * opens the screens and gives the dialogue system a small database. An event opens a character's
 * menu, whose buttons start conversations by title; the start and end of a conversation come back
 * as events that hide the menu and restore or close it. Relations live in dialogue variables, the
 * person's name plus "Relation", so tests set them there before opening a menu and read them back
 * afterwards.
 */
#include "engine/assets/assets.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/dialogue/dialogue.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/characters/npc.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/core/utility.h"
#include "game/events/menu_handlers.h"
#include "game/events/quest_handlers.h"
#include "game/ui/host/ui_manager.h"
#include "game/ui/kit/cells/cell_view.h"
#include "game/ui/menus/inventory/gift_menu.h"
#include "game/ui/menus/social/npc_menu.h"
#include "game/ui/menus/social/npc_view.h"
#include "game/ui/menus/social/social_menu.h"
#include "game/world/locations/location_data.h"
#include "tests/game/player/player_test.h"

namespace tests {
namespace {

using core::EventBus;
using engine::Ref;

/// Mila has a quest to give once "Open" is set; Pip has no relations and always has one.
std::unique_ptr<engine::DialogueDatabase> Conversations() {
  auto database = std::make_unique<engine::DialogueDatabase>();
  database->actors = {{.name = "Player", .isPlayer = true}, {.name = "Mila"}, {.name = "Pip"}};
  // Builds the smallest conversation that can be played: entry 0 is a root without a line, and it
  // leads to entry 1.
  const auto talk = [](std::string title, std::string who) {
    return engine::DialogueConversation{
        .title = std::move(title),
        .conversant = std::move(who),
        .entries = {{.id = 0, .links = {1}}, {.id = 1, .line = "Hello"}}};
  };
  // Titles are a person's name plus Quests, Talk or Gift, and conversations are found by them. An
  // opening entry counts as a quest when it has a condition and the condition holds: "Bye" has
  // none and does not count, while Pip's "true" holds from the start. Vera and Oskar have no
  // conversations at all.
  database->conversations = {
      {.title = "MilaQuests",
       .conversant = "Mila",
       .entries = {{.id = 0, .links = {1, 2}},
                   {.id = 1, .line = "Work", .condition = "variable('Open') == 1"},
                   {.id = 2, .line = "Bye"}}},
      talk("MilaTalk", "Mila"),
      talk("MilaGift", "Mila"),
      {.title = "PipQuests",
       .conversant = "Pip",
       .entries = {{.id = 0, .links = {1}}, {.id = 1, .line = "Hint", .condition = "true"}}},
  };
  return database;
}

class CharacterMenusTest : public PlayerTest {
 protected:
  CharacterMenusTest() {
    engine::Assets& assets = engine::GetSystem<engine::Assets>();
    const std::string millbrook = R"("location": "locations/millbrook/location")";
    const std::string hollow = R"("location": "locations/willow_hollow/location")";
    // Talking to Mila is worth 5 points and a stone costs 5, the figures that the tests below add
    // up.
    assets.AddJson("npc/Mila", R"({"$type": "NPCData", "conversantName": "Mila",
        "talkRelationScore": 5, "categoryGifts": [{"relationScore": -5, "items": ["items/stone"]}],
        )" + millbrook + "}");
    assets.AddJson("npc/Pip", R"({"$type": "NPCData", "conversantName": "Pip",
        "canInteractRelation": false, )" +
                                  millbrook + "}");
    assets.AddJson("npc/Oskar",
                   R"({"$type": "NPCData", "conversantName": "Oskar", )" + hollow + "}");
    assets.AddJson("npc/Vera",
                   R"({"$type": "NPCData", "conversantName": "Vera", )" + millbrook + "}");
    // The order of this list is the order in which the overview must show places and people. The
    // top rank starts at 80 points.
    assets.AddJson("npcs", R"({"$type": "AllNPCData",
        "npc": ["npc/Mila", "npc/Pip", "npc/Oskar", "npc/Vera"],
        "progressRelations": [{"name": "Stranger"}, {"name": "Friend", "minRelationScore": 40},
                              {"name": "Family", "minRelationScore": 80}]})");
    assets.AddJson("managers", R"({"components": [{"$type": "ItemManager",
        "items": "catalogues/items", "recipes": "catalogues/recipes", "npcData": "npcs"}]})");
    // The manager already present goes at once, before the one that knows these four people is
    // loaded, so that two never stand side by side.
    core::ItemManager::Instance()->GetNode().DestroyNow();
    engine::LoadAsset<engine::Node>("managers")->Instantiate();
    player = SpawnPlayer();
    host = engine::LoadAsset<engine::Node>("templates/menu_host")->Instantiate();
    dialogue.SetDatabase(assets.Add("dialogue/people", Conversations()));
    // What the dialogue bridge of a location does.
    dialogue.onConversationStart.Add(host.Get(), [](Ref<engine::Node>) {
      EventBus::RaiseEvent(&events::IDialogueUIHandler::ShowDialogue);
    });
    // The character menu waits hidden during a conversation. This event is what brings it back, or
    // closes it for someone like Pip.
    dialogue.onConversationEnd.Add(host.Get(), [](Ref<engine::Node>) {
      EventBus::RaiseEvent(&events::IDialogueUIHandler::CloseDialogue);
    });

    Step(2);
  }

  // Makes a character from the key alone. The asset "npc/" + key must exist by then, as it does
  // for the four names added in the constructor.
  Ref<characters::NPC> Person(const std::string& key) {
    engine::GetSystem<engine::Assets>().AddJson("person/" + key, R"({"name": ")" + key +
                                                                     R"(", "components": [
          {"$type": "NPC", "data": "npc/)" + key + R"(", "globalID": "NPC_)" +
                                                                     key + R"("},
          {"$type": "ConversationTrigger"}, {"$type": "ConversationEvents"}]})");
    const auto npc =
        engine::LoadAsset<engine::Node>("person/" + key)->Instantiate()->Get<characters::NPC>();
    Step();
    return npc;
  }

  void Use(Ref<characters::NPC> npc) {
    EventBus::RaiseEvent(&events::INPCUIHandler::ShowNPCMenu, npc, player);
    Step(2);
  }

  Ref<engine::Node> At(std::string_view path) { return host->Find(path); }
  // True only for a widget that exists and can be seen. A menu waiting beneath another keeps its
  // nodes, so finding the path would not be enough.
  bool Shows(std::string_view path) {
    const auto node = At(path);
    return node && engine::IsWidgetVisible(*node);
  }
  void Press(std::string_view path) {
    // Stops before a missing node is dereferenced, and refuses to press what a player could not
    // see.
    ASSERT_TRUE(Shows(path)) << path;
    At(path)->Get<engine::Button>()->onClick();
    Step(2);
  }
  // Gives null when no menu of type T is active, so the result serves as a yes-or-no check. It
  // says nothing about visibility, which Shows tests.
  template <class T>
  Ref<T> Open() {
    return host->GetInChildren<ui::UIManager>()->GetActiveMenu<T>();
  }
  void EndConversation() {
    // The conversations here are one line long, so the loop soon ends. The two frames after it let
    // the menus act on the closing event.
    while (dialogue.IsConversationActive()) {
      dialogue.Conversation().Continue();
      Step();
    }
    Step(2);
  }
  static int RelationOf(const std::string& key) {
    return engine::GetDialogue().Variable(key + "Relation").AsInt();
  }

  // Initialised before the constructor body runs, which already uses it to set the database.
  engine::Dialogue& dialogue = engine::GetDialogue();
  Ref<player::PlayerController> player;
  Ref<engine::Node> host;
};

TEST_F(CharacterMenusTest, SomeoneWithRelationsOffersTalkAndGiftAndQuestsOnlyWhenOneIsOpen) {
  const auto mila = Person("Mila");
  Use(mila);
  EXPECT_TRUE(Shows("NPCMenu/Talk"));
  EXPECT_TRUE(Shows("NPCMenu/Gift"));
  EXPECT_TRUE(Shows("NPCMenu/Leave"));
  EXPECT_FALSE(Shows("NPCMenu/Quest")) << "the only opening without a condition is the farewell";
  EXPECT_FALSE(Shows("NPCMenu/Order"));
  EXPECT_FALSE(dialogue.IsConversationActive());

  // The condition of Mila's first entry holds from now on. The menu is already open, so UpdateView
  // is called to work out its buttons again.
  dialogue.SetVariable("Open", 1);
  Open<ui::NPCMenu>()->UpdateView();
  Step();
  EXPECT_TRUE(Shows("NPCMenu/Quest"));
}

TEST_F(CharacterMenusTest, PipHasOnlyHisQuestsAndGoesStraightIntoThem) {
  const auto pip = Person("Pip");
  Use(pip);
  EXPECT_FALSE(Shows("NPCMenu/Talk"));
  EXPECT_FALSE(Shows("NPCMenu/Gift"));
  // With neither talk nor gift to offer, the quest conversation starts without a button being
  // pressed.
  ASSERT_TRUE(dialogue.IsConversationActive());
  EXPECT_EQ(pip->Trigger()->Title(), "PipQuests");
  EXPECT_FALSE(Shows("NPCMenu/Actions")) << "hidden under the conversation";

  EndConversation();
  EXPECT_FALSE(Open<ui::NPCMenu>()) << "closed when the conversation ends";
}

TEST_F(CharacterMenusTest, TalkingRaisesTheRelationOncePerCoolDown) {
  const auto mila = Person("Mila");
  dialogue.SetVariable("MilaRelation", 12);
  Use(mila);
  EXPECT_TRUE(Shows("NPCMenu/TalkReady"));
  Press("NPCMenu/Talk");
  // 12 + 5 = 17, credited as soon as Talk is pressed and before the conversation has ended.
  EXPECT_EQ(RelationOf("Mila"), 17);
  EXPECT_EQ(mila->Trigger()->Title(), "MilaTalk");
  EndConversation();
  ASSERT_TRUE(Open<ui::NPCMenu>());
  EXPECT_FALSE(Shows("NPCMenu/TalkReady"));
  EXPECT_TRUE(Shows("NPCMenu/TalkTimer"));
  // The expected text comes from the time left and the game's own formatter, so the check does not
  // depend on how long the cool-down is.
  EXPECT_EQ(At("NPCMenu/TalkTimer/Time")->Get<engine::Label>()->Text(),
            core::Utility::FloatToTimeFormat(mila->TalkTime()));

  // Talk can still be pressed during the cool-down; only the reward is missing.
  Press("NPCMenu/Talk");
  EXPECT_EQ(RelationOf("Mila"), 17) << "within the cool-down";
}

TEST_F(CharacterMenusTest, AGiftThatMilaDislikesTakesHerRelationBelowNothing) {
  const auto mila = Person("Mila");
  dialogue.SetVariable("MilaRelation", 3);
  // The stone goes into the first slot, so that the first cell of the gift menu holds it.
  Carried().MainInvenory()->Slots()[0]->Add(Stack("stone", 1));
  Use(mila);
  Press("NPCMenu/Gift");
  const auto gift = Open<ui::GiftMenu>();
  ASSERT_TRUE(gift);
  EXPECT_FALSE(Shows("NPCMenu/Actions")) << "the character menu waits underneath";
  gift->OnGiveCell(gift->Cells().front());
  Step(2);

  // 3 - 5 = -2, so the relation is not held at 0. ScoreGift keeps the effect of the gift itself,
  // -5, and not the new total.
  EXPECT_EQ(RelationOf("Mila"), -2);
  EXPECT_EQ(dialogue.Variable("ScoreGift").AsInt(), -5);
  EXPECT_EQ(CountOf("stone"), 0);
  EXPECT_EQ(mila->Trigger()->Title(), "MilaGift");
  EXPECT_FALSE(Open<ui::GiftMenu>());
  EXPECT_TRUE(Open<ui::NPCMenu>());
  // The gift is spent, and another cannot follow straight away.
  EXPECT_FALSE(mila->CanGift());
}

TEST_F(CharacterMenusTest, AGiftToSomeoneWhoSaysNothingToItBringsTheCharacterMenuBack) {
  const auto vera = Person("Vera");  // She has no "VeraGift".
  Carried().MainInvenory()->Slots()[0]->Add(Stack("stone", 1));
  Use(vera);
  Press("NPCMenu/Gift");
  const auto gift = Open<ui::GiftMenu>();
  ASSERT_TRUE(gift);
  // No conversation follows this gift, so no closing event arrives to bring the character menu
  // back. Giving has to restore it by itself.
  gift->OnGiveCell(gift->Cells().front());
  Step(2);
  EXPECT_FALSE(Open<ui::GiftMenu>());
  EXPECT_TRUE(Shows("NPCMenu/Talk")) << "nothing is left hidden, with the controls off";
}

TEST_F(CharacterMenusTest, ClosingTheGiftMenuBringsTheCharacterMenuBack) {
  const auto mila = Person("Mila");
  Use(mila);
  Press("NPCMenu/Gift");
  // Backing out gives nothing and starts no conversation, so closing the gift menu must be enough
  // to uncover the one below.
  Press("GiftMenu/Exit");
  EXPECT_FALSE(Open<ui::GiftMenu>());
  EXPECT_TRUE(Shows("NPCMenu/Talk"));
}

TEST_F(CharacterMenusTest, TheOverviewListsPlacesInCatalogueOrderWithoutPip) {
  dialogue.SetVariable("MilaRelation", 30);
  dialogue.SetVariable("VeraRelation", 55);
  dialogue.SetVariable("OskarRelation", 80);
  EventBus::RaiseEvent(&events::ISocialUIHandler::ShowSocial);
  Step(2);
  const auto social = Open<ui::SocialMenu>();
  ASSERT_TRUE(social);
  ASSERT_EQ(social->Locations().size(), 2u);
  const auto& millbrook = *social->Locations()[0];
  EXPECT_EQ(millbrook.Location()->LocationID(), 2);
  // (30 + 55) / 2 = 42.5, cut down to 42. Pip lives here too but has canInteractRelation set to
  // false; counted with 0 points, he would pull the mean down to 28.
  EXPECT_EQ(millbrook.GetScore(), 42);
  // A heart stands for ten points: 42 gives 4 of the 8 that lead to the top rank at 80.
  EXPECT_EQ(millbrook.GetNode().Find("Score")->Get<engine::Label>()->Text(), "4/8");
  EXPECT_EQ(social->Locations()[1]->GetScore(), 80);

  // The first place is chosen from the start, so its people are listed without a click.
  ASSERT_EQ(social->Cards().size(), 2u) << "Mila and Vera";
  EXPECT_EQ(social->Cards()[1]->Data()->ConversantKeyName(), "Vera");
  // Mila's 30 points fill the third heart completely and leave the fourth empty, so the hearts are
  // numbered from 1.
  EXPECT_FLOAT_EQ(
      social->Cards()[0]->GetNode().Find("Heart4/Full")->Get<engine::Picture>()->FillAmount(),
      0.0f);
  EXPECT_FLOAT_EQ(
      social->Cards()[0]->GetNode().Find("Heart3/Full")->Get<engine::Picture>()->FillAmount(),
      1.0f);

  // Choosing another place replaces the cards instead of adding to them: two become one.
  social->OnClickLocation(social->Locations()[1]);
  Step();
  ASSERT_EQ(social->Cards().size(), 1u);
  EXPECT_EQ(social->Cards()[0]->Data()->ConversantKeyName(), "Oskar");
}

}  // namespace
}  // namespace tests
