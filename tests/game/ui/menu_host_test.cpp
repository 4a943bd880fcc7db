/*
 * Drives a real menu host through the event bus and by tapping its buttons, then reads back which
 * nodes are active and what they say. The fixture builds a host that lists four menu templates,
 * and the tests raise events that the host answers by opening or closing one of them. Parts that
 * are not menus, such as the message feed, are placed under the menu root by hand. Time moves only
 * when a test steps it, so the order of events and steps decides what is on screen.
 */
#include "engine/assets/assets.h"
#include "engine/assets/remote_content.h"
#include "engine/widgets/inspection.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/events/message_handlers.h"
#include "game/ui/host/ui_manager.h"
#include "game/ui/screens/messages/message_panel.h"
#include "game/ui/screens/messages/message_view.h"
#include "game/ui/screens/panels/loadbar.h"
#include "game/ui/screens/start/loading_menu.h"
#include "tests/support/widget_test.h"

namespace tests {
namespace {

using core::EventBus;
using events::IMessageUIHandler;
using testing::ElementsAre;
using testing::IsEmpty;

/// A host without a HUD, and the real templates.
struct MenuHostTest : WidgetTest {
  // The content has to be mounted before the host is made, because the host's menu list names
  // templates from it.
  MenuHostTest() {
    engine::MountContent();
    engine::GetSystem<engine::Assets>().AddJson(
        "host", Box("Host", R"("anchorMin": [0, 0], "anchorMax": [1, 1])",
                    R"({"$type": "Canvas"}, {"$type": "UIManager", "menus": [
        "screens/MessagePanel", "screens/SelectValuePanel", "screens/Loadbar",
        "screens/start/LoadingMenu"]})"));
    host = engine::Instantiate(engine::LoadAsset<ui::UIManager>("host"));
  }

  // The two steps let a menu that has just opened settle before its rectangle is read for the tap.
  // A failed assertion leaves this helper only, so the calling test runs on.
  void Press(std::string_view path) {
    Step(2);
    ASSERT_TRUE(engine::IsWidgetVisible(*NodeNamed(path))) << path;
    Tap(Get<engine::Widget>(path).ScreenRect().Center());
  }

  std::vector<std::string> NamesBelow(const engine::Node& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.Children()) {
      // Inactive children are skipped, so the result holds what is switched on, in child order.
      if (child->IsActive()) names.push_back(child->Name());
    }
    return names;
  }

  engine::Ref<engine::Node> AddPart(std::string_view name) {
    return engine::LoadAsset<engine::Node>(name)->Instantiate(host->MenuRoot());
  }

  engine::Ref<ui::UIManager> host;
};

TEST_F(MenuHostTest, KeepsOneOfEachMenuWithTheLoadingScreenOnTop) {
  EXPECT_EQ(host->Open<ui::Loadbar>(), host->Open<ui::Loadbar>());
  host->Open<ui::LoadingMenu>();
  // The second error reuses the open panel, so one MessagePanel remains and it shows the later
  // text.
  EventBus::RaiseEvent(&IMessageUIHandler::ShowMessagePanelError, "First");
  EventBus::RaiseEvent(&IMessageUIHandler::ShowMessagePanelError, "Second");
  EventBus::RaiseEvent(&core::IAuthUIHandler::ShowAuthMenu);  // It has no such template.
  // LoadingMenu was opened before the messages and still comes last among the children, which
  // keeps it on top.
  EXPECT_THAT(NamesBelow(host->GetNode()), ElementsAre("Loadbar", "MessagePanel", "LoadingMenu"));
  EXPECT_EQ(engine::ShownText(*NodeNamed("Message/Text")), "Second");

  EventBus::RaiseEvent(&IMessageUIHandler::CloseMessagePanel);
  // The second close finds no panel open and must leave the other menus as they are.
  EventBus::RaiseEvent(&IMessageUIHandler::CloseMessagePanel);
  Step();
  EXPECT_THAT(NamesBelow(host->GetNode()), ElementsAre("Loadbar", "LoadingMenu"));
}

TEST_F(MenuHostTest, AMessageOffersItsOwnAnswersAndClosesAfterOne) {
  std::string answers;
  // The last argument fills the gap in the localised text. The empty second callback still leaves
  // a No button.
  EventBus::RaiseEvent(&IMessageUIHandler::ShowMessagePanel, "SignInWith",
                       [&] { answers += "yes"; }, nullptr, {"Owl"});
  EXPECT_EQ(engine::ShownText(*NodeNamed("Message/Text")), "Sign in with Owl");
  EXPECT_THAT(NamesBelow(*NodeNamed("Buttons")), ElementsAre("No", "Yes"));
  Press("Yes");
  EXPECT_FALSE(NodeNamed("MessagePanel"));

  // With this message the single answer is Find, and leaving by Exit must not run its callback, so
  // the answers stay at "yes".
  EventBus::RaiseEvent(&IMessageUIHandler::ShowMessagePanel, "Key", [&] { answers += "find"; });
  EXPECT_THAT(NamesBelow(*NodeNamed("Buttons")), ElementsAre("Find"));
  Press("Exit");
  EXPECT_FALSE(NodeNamed("MessagePanel"));
  EXPECT_EQ(answers, "yes");
}

TEST_F(MenuHostTest, AVeryLongMessageGetsAWideBox) {
  std::string story;
  // Thirty repeats of 27 characters make a text of 810 characters, enough to need the wide box.
  for (int line = 0; line < 30; ++line) story += "The hollow was green once. ";
  for (const auto& [text, width] : {std::pair{std::string("Short"), 600}, {story, 1200}}) {
    EventBus::RaiseEvent(&IMessageUIHandler::ShowMessagePanelError, text);
    Step(3);
    // The z of a box is its width.
    EXPECT_EQ(BoxOf("Window").z, width);
  }
}

TEST_F(MenuHostTest, APanelInsideAnotherScreenCanBeSetUpBeforeItIsShown) {
  const auto owner = engine::Node::Create("Owner", host->MenuRoot());
  // The owner is switched off first, so both calls of Init reach a panel that has not been shown
  // yet.
  owner->SetActive(false);
  const auto panel = engine::Instantiate(host->GetTemplate<ui::MessagePanel>(), owner);
  std::string answers;
  panel->Init([&] { answers += "old"; }, nullptr);
  // A second Init replaces the callbacks of the first, so one press adds "new" and not "oldnew".
  panel->Init([&] { answers += "new"; }, nullptr);
  owner->SetActive(true);
  EXPECT_THAT(NamesBelow(*NodeNamed("Buttons")), ElementsAre("No", "Yes"));
  Press("Yes");
  EXPECT_EQ(answers, "new");
  // This panel belongs to the owner's screen, so an answer must not destroy it as it does a panel
  // opened by the host.
  EXPECT_TRUE(panel);
}

TEST_F(MenuHostTest, ThePickerStaysInItsRange) {
  int picked = 0;
  EventBus::RaiseEvent(&events::ISelectValueUIHandler::ShowSelectValue, "Key", 2, 4,
                       [&](int value) { picked = value; });
  // The range is 2 to 4, so a press of Minus cannot take the count below 2.
  Press("Minus");
  EXPECT_EQ(engine::ShownText(*NodeNamed("Count")), "2");
  // Three presses from 2 would give 5, but the count goes 3, 4 and stays at 4.
  for (int press = 0; press < 3; ++press) Press("Plus");
  Press("Ok");
  EXPECT_EQ(picked, 4);
  EXPECT_FALSE(NodeNamed("SelectValuePanel"));
}

TEST_F(MenuHostTest, TheFeedSpacesABurstAndHoldsBackWhatHasNoRoom) {
  const auto feed = AddPart("screens/parts/MessagesView");
  const auto gain = [](int count) {
    EventBus::RaiseEvent(&events::IGlobalMessageUIHandler::AddEnergyMessage, count);
  };
  const auto shownAfter = [&](double seconds) {
    StepSeconds(seconds);
    std::vector<std::string> texts;
    for (const auto& notice : feed->Children()) {
      if (notice->IsActive()) texts.push_back(engine::ShownText(*notice->Find("Text")));
    }
    return texts;
  };

  // All three arrive in the same frame, so the feed has to space them out itself: one is shown
  // after 0.25 seconds and three after 1.25.
  for (int count = 1; count <= 3; ++count) gain(count);
  EXPECT_THAT(shownAfter(0.25), ElementsAre("Energy +1"));
  EXPECT_THAT(shownAfter(1), ElementsAre("Energy +1", "Energy +2", "Energy +3"));
  EventBus::RaiseEvent(&events::IGlobalMessageUIHandler::RemoveEnergyMessage, 4);
  // The fourth notice was raised at 1.25 seconds, and at 4.75 it is still waiting because three
  // notices fill the feed.
  EXPECT_EQ(shownAfter(3.5).size(), 3u);
  // By 5.25 seconds the first notice has gone, and the waiting one takes the free place at the
  // end.
  EXPECT_THAT(shownAfter(0.5), ElementsAre("Energy +2", "Energy +3", "Energy -4"));
  EXPECT_THAT(shownAfter(5), IsEmpty());
}

TEST_F(MenuHostTest, FloatingTextsRiseOneASecondAtMost) {
  const auto view = AddPart("screens/parts/MessageView");
  StepSeconds(1.1);
  view->Get<ui::MessageView>()->ShowMessage("AnswerNo");
  view->Get<ui::MessageView>()->ShowMessage("AnswerYes");
  ASSERT_EQ(view->ChildCount(), 2);
  StepSeconds(1);
  // The height is measured from the view itself, so the check does not depend on where the view
  // lies: about 50 units up after one second.
  EXPECT_NEAR(view->Child(1).Position().y - view->Position().y, 50, 2);
  StepSeconds(1.1);
  EXPECT_EQ(view->ChildCount(), 1);
}

}  // namespace
}  // namespace tests
