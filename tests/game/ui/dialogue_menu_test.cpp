/*
 * Plays small conversations through the real dialogue screen and checks what it shows. The tests
 * start a conversation on the dialogue system; its start and end callbacks raise the UI events
 * that open and close the menu, and taps on the replies or on Next move the conversation on.
 * Widgets are found by path and read after a few steps, since the screen needs frames to catch up.
 */
#include "game/ui/screens/dialogue/dialogue_menu.h"

#include "engine/assets/assets.h"
#include "engine/assets/remote_content.h"
#include "engine/dialogue/dialogue.h"
#include "engine/widgets/inspection.h"
#include "game/core/event_bus.h"
#include "game/events/quest_handlers.h"
#include "game/ui/host/ui_manager.h"
#include "tests/support/widget_test.h"

namespace tests {
namespace {

using core::EventBus;
using events::IDialogueUIHandler;
using testing::ElementsAre;

/// Mila asks, and the player may answer or leave.
std::unique_ptr<engine::DialogueDatabase> SmallDatabase() {
  // Entry 0 has no line and only leads to entry 1, so the first words shown are MilaAsks. From
  // there the first reply goes 2 to 4 and ends on MilaThanks, while the second goes to 3, which
  // has no links and so ends the conversation.
  auto database = std::make_unique<engine::DialogueDatabase>();
  // Only Mila has a portrait. The frame's visibility is tested against this difference, so keep
  // the player without one.
  database->actors = {{.name = "Player", .isPlayer = true},
                      {.name = "Mila", .portrait = {"ui/frames/circle"}}};
  database->conversations = {
      {.title = "MilaQuests",
       .conversant = "Mila",
       .entries = {{.id = 0, .links = {1}},
                   {.id = 1, .line = "MilaAsks", .links = {2, 3}},
                   {.id = 2, .speaker = "Player", .line = "Yes", .links = {4}},
                   {.id = 3, .speaker = "Player", .line = "Bye"},
                   {.id = 4, .line = "MilaThanks"}}},
      {.title = "PlayerQuests",
       .conversant = "Player",
       .entries = {{.id = 0, .links = {1}}, {.id = 1, .line = "Think"}}},
  };
  return database;
}

/// A host with only the conversation screen, and the real template.
struct DialogueMenuTest : WidgetTest {
  DialogueMenuTest() {
    engine::MountContent();
    engine::Assets& assets = engine::GetSystem<engine::Assets>();
    assets.AddJson("host", Box("Host", R"("anchorMin": [0, 0], "anchorMax": [1, 1])",
                               R"({"$type": "Canvas"},
                                  {"$type": "UIManager", "menus": ["screens/DialogueMenu"]})"));
    host = engine::Instantiate(engine::LoadAsset<ui::UIManager>("host"));
    dialogue.SetDatabase(assets.Add("dialogue/small", SmallDatabase()));
    // The dialogue system only reports that a conversation starts or ends. These handlers turn the
    // reports into the events the screen listens for; without them the menu would not open.
    dialogue.onConversationStart.Add(host.Get(), [](engine::Ref<engine::Node>) {
      EventBus::RaiseEvent(&IDialogueUIHandler::ShowDialogue);
    });
    dialogue.onConversationEnd.Add(host.Get(), [](engine::Ref<engine::Node>) {
      EventBus::RaiseEvent(&IDialogueUIHandler::CloseDialogue);
    });
  }

  // Steps before it taps, so the widget has its place on the screen, and taps the middle of its
  // rectangle instead of calling a handler.
  void Press(std::string_view path) {
    Step(2);
    ASSERT_TRUE(engine::IsWidgetVisible(*NodeNamed(path))) << path;
    Tap(Get<engine::Widget>(path).ScreenRect().Center());
  }

  /// The reply buttons come after their hidden template.
  void PressReply(std::size_t index) {
    // Child 0 is the template, so PressReply(1) taps child 2 and needs at least three children;
    // the check below guards that index.
    Step(2);
    const auto buttons = NodeNamed("DialogueMenu/Replies")->Children();
    ASSERT_LT(index + 1, buttons.size());
    Tap(buttons[index + 1]->Get<engine::Widget>()->ScreenRect().Center());
  }

  std::string Shown(std::string_view path) { return engine::ShownText(*NodeNamed(path)); }

  // Skips inactive children, which leaves out the hidden template, so a line without replies gives
  // an empty list.
  std::vector<std::string> Replies() {
    std::vector<std::string> texts;
    for (const auto& child : NodeNamed("DialogueMenu/Replies")->Children()) {
      if (child->IsActive()) texts.push_back(engine::ShownText(*child->Find("Text")));
    }
    return texts;
  }

  engine::Dialogue& dialogue = engine::GetDialogue();
  engine::Ref<ui::UIManager> host;
};

TEST_F(DialogueMenuTest, ShowsEachLineAndLetsThePlayerAnswer) {
  ASSERT_TRUE(dialogue.StartConversation("MilaQuests"));
  ASSERT_TRUE(host->IsActiveMenu<ui::DialogueMenu>());
  Step(2);
  // Keys without a text show as themselves.
  EXPECT_EQ(Shown("DialogueMenu/Window/Words/Name"), "Mila");
  EXPECT_EQ(Shown("DialogueMenu/Window/Words/Line"), "MilaAsks");
  EXPECT_THAT(Replies(), ElementsAre("Yes", "Bye"));
  EXPECT_TRUE(NodeNamed("DialogueMenu/Window/Frame")->IsActive());
  EXPECT_FALSE(NodeNamed("DialogueMenu/Next")->IsActive());

  // Picks Yes. The player's own entry does not stay on the screen: the next line to read is
  // already Mila's thanks.
  PressReply(0);
  Step(2);
  EXPECT_EQ(Shown("DialogueMenu/Window/Words/Line"), "MilaThanks");
  EXPECT_THAT(Replies(), ElementsAre());
  ASSERT_TRUE(NodeNamed("DialogueMenu/Next")->IsActive());

  // Entry 4 leads nowhere, so Next ends the conversation, and the end callback closes the menu.
  Press("DialogueMenu/Next");
  EXPECT_FALSE(dialogue.IsConversationActive());
  EXPECT_FALSE(host->IsActiveMenu<ui::DialogueMenu>());
}

TEST_F(DialogueMenuTest, AReplyThatLeadsNowhereEndsTheConversation) {
  ASSERT_TRUE(dialogue.StartConversation("MilaQuests"));
  PressReply(1);
  EXPECT_FALSE(dialogue.IsConversationActive());
  EXPECT_FALSE(host->IsActiveMenu<ui::DialogueMenu>());
}

TEST_F(DialogueMenuTest, ASpeakerWithoutAPortraitHasNoFrame) {
  ASSERT_TRUE(dialogue.StartConversation("PlayerQuests"));
  Step(2);
  EXPECT_EQ(Shown("DialogueMenu/Window/Words/Line"), "Think");
  EXPECT_FALSE(NodeNamed("DialogueMenu/Window/Frame")->IsActive());
  EXPECT_TRUE(NodeNamed("DialogueMenu/Next")->IsActive());
}

}  // namespace
}  // namespace tests
