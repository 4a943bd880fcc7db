#include "game/core/event_bus.h"

#include "game/core/events/shell_handlers.h"
#include "game/events/message_handlers.h"
#include "tests/support/world_test.h"

namespace core {
namespace {

class EventBusTest : public tests::WorldTest {
 protected:
  /// Writes its name into `heard` when the shop is shown, and then does `reaction`.
  struct Listener : engine::Component, IShopUIHandler, ISceneLoadHandler {
    void ShowShop() override {
      *heard += name;
      if (reaction) std::exchange(reaction, {})();
    }
    void CloseShop() override {}
    void ProgressLoadScene(float value) override { *heard += fmt::format("{}{}", name, value); }

    char name = ' ';
    std::string* heard = nullptr;
    std::function<void()> reaction;
  };

  engine::Ref<Listener> Subscribed(char name) {
    const auto listener = engine::Node::Create("Listener")->Add<Listener>();
    listener->name = name;
    listener->heard = &heard;
    EventBus::Subscribe(listener.Get());
    return listener;
  }

  std::string Raise() {
    EventBus::RaiseEvent(&IShopUIHandler::ShowShop);
    return std::exchange(heard, {});
  }

  std::string heard;
  engine::Ref<Listener> a = Subscribed('a'), b = Subscribed('b'), c = Subscribed('c');
};

TEST_F(EventBusTest, ReachesEachInterfaceOfASubscriberInOrder) {
  EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanel, "Unheard", nullptr, nullptr);
  EXPECT_EQ(Raise(), "abc");
  EventBus::RaiseEvent(&ISceneLoadHandler::ProgressLoadScene, 1);
  EXPECT_EQ(heard, "a1b1c1");
}

TEST_F(EventBusTest, CountsEachSubscription) {
  EventBus::Subscribe(a.Get());
  EXPECT_EQ(Raise(), "abca");
  EventBus::Unsubscribe(a.Get());
  EXPECT_EQ(Raise(), "bca");
}

TEST_F(EventBusTest, LeavingTakesEffectAtOnceAndJoiningAtTheNextRaise) {
  a->reaction = [&] {
    EventBus::Unsubscribe(a.Get());
    EventBus::Unsubscribe(c.Get());
    Subscribed('d');
  };
  EXPECT_EQ(Raise(), "ab");
  EXPECT_EQ(Raise(), "bd");
}

TEST_F(EventBusTest, ANestedRaiseLeavesTheOuterOneIntact) {
  b->reaction = [&] {
    EventBus::Unsubscribe(a.Get());
    EventBus::RaiseEvent(&IShopUIHandler::ShowShop);
  };
  EXPECT_EQ(Raise(), "abbcc");
}

TEST_F(EventBusTest, NeverCallsADestroyedSubscriber) {
  a->reaction = [&] { b->GetNode().DestroyNow(); };
  EXPECT_EQ(Raise(), "ac");
  Step();
  EXPECT_EQ(Raise(), "ac");
}

TEST_F(EventBusTest, LogsAFailureAndGoesOn) {
  a->reaction = [] { throw engine::Error("broken"); };
  EXPECT_EQ(Raise(), "abc");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("broken"));
}

}  // namespace
}  // namespace core
