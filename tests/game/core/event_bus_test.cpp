/*
 * Subscribes small listeners to the event bus and reads from one shared string who was called and
 * in what order. A `Listener` writes its name when the shop is shown and then runs its reaction,
 * which may change subscriptions, destroy a node, raise again or throw in the middle of the raise.
 * `Raise` returns the text and empties it, so each call shows one raise alone. The last test does
 * the same with a listener that answers for interfaces it does not implement.
 */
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
      // Takes the reaction out before running it. In the nested test the reaction raises the same
      // event again, and without this it would recurse without end.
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
  // Members are made in the order of declaration, and the expected "abc" rests on it.
  engine::Ref<Listener> a = Subscribed('a'), b = Subscribed('b'), c = Subscribed('c');
};

TEST_F(EventBusTest, ReachesEachInterfaceOfASubscriberInOrder) {
  // No listener has this interface, so the raise must simply do nothing.
  EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanel, "Unheard", nullptr, nullptr);
  EXPECT_EQ(Raise(), "abc");
  EventBus::RaiseEvent(&ISceneLoadHandler::ProgressLoadScene, 1);
  EXPECT_EQ(heard, "a1b1c1");
}

TEST_F(EventBusTest, CountsEachSubscription) {
  // The second entry goes to the end of the list, and a single `Unsubscribe` takes out the earlier
  // one: "abca" becomes "bca".
  EventBus::Subscribe(a.Get());
  EXPECT_EQ(Raise(), "abca");
  EventBus::Unsubscribe(a.Get());
  EXPECT_EQ(Raise(), "bca");
}

TEST_F(EventBusTest, LeavingTakesEffectAtOnceAndJoiningAtTheNextRaise) {
  // `c` leaves before its turn and is skipped in the same raise; `d` joins during it and is first
  // heard in the next.
  a->reaction = [&] {
    EventBus::Unsubscribe(a.Get());
    EventBus::Unsubscribe(c.Get());
    Subscribed('d');
  };
  EXPECT_EQ(Raise(), "ab");
  EXPECT_EQ(Raise(), "bd");
}

TEST_F(EventBusTest, ANestedRaiseLeavesTheOuterOneIntact) {
  // The outer raise calls a and b, the nested one b and c, and the outer one then goes on to c:
  // "ab", "bc", "c".
  b->reaction = [&] {
    EventBus::Unsubscribe(a.Get());
    EventBus::RaiseEvent(&IShopUIHandler::ShowShop);
  };
  EXPECT_EQ(Raise(), "abbcc");
}

TEST_F(EventBusTest, NeverCallsADestroyedSubscriber) {
  // `b` is destroyed without unsubscribing, and the raise under way must already skip it.
  a->reaction = [&] { b->GetNode().DestroyNow(); };
  EXPECT_EQ(Raise(), "ac");
  Step();
  EXPECT_EQ(Raise(), "ac");
}

TEST_F(EventBusTest, LogsAFailureAndGoesOn) {
  // `a` has written its name before it throws, and b and c still get their turn.
  a->reaction = [] { throw engine::Error("broken"); };
  EXPECT_EQ(Raise(), "abc");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("broken"));
}

/// Raised by no one but the stand-in test, so that its list is made after the stand-in subscribed.
class ICountHandler : public virtual IGlobalSubscriber {
 public:
  virtual void Count(int number) = 0;
  virtual void Reset() = 0;
};

/// Answers the shop's two members, and one of `ICountHandler`'s, without implementing either.
struct StandInListener : engine::Component,
                         StandIn<StandInListener, void (IShopUIHandler::*)()>,
                         StandIn<StandInListener, void (ICountHandler::*)(int)> {
  void Answered(void (IShopUIHandler::*member)()) {
    *heard += member == &IShopUIHandler::ShowShop ? "S" : "s";
  }
  // The arguments of the raise follow the member pointer, so `Count` with 7 arrives here as 7.
  void Answered(void (ICountHandler::*)(int), int number) { *heard += std::to_string(number); }

  std::string* heard = nullptr;
};

TEST_F(EventBusTest, AStandInAnswersInItsTurnTheRaisesThatNameItsMembers) {
  const auto standIn = engine::Node::Create("StandIn")->Add<StandInListener>();
  standIn->heard = &heard;
  EventBus::Subscribe(standIn.Get());
  Subscribed('d');
  EXPECT_EQ(Raise(), "abcSd");
  EventBus::RaiseEvent(&IShopUIHandler::CloseShop);
  EXPECT_EQ(std::exchange(heard, {}), "s");
  EventBus::RaiseEvent<IShopUIHandler>([](IShopUIHandler& shop) { shop.ShowShop(); });
  EXPECT_EQ(std::exchange(heard, {}), "abcd") << "a raise that passes a function";

  EventBus::RaiseEvent(&ICountHandler::Count, 7);
  EventBus::RaiseEvent(&ICountHandler::Reset);
  EXPECT_EQ(std::exchange(heard, {}), "7") << "a member that it does not answer";
  EventBus::Unsubscribe(standIn.Get());
  EXPECT_EQ(Raise(), "abcd");
}

}  // namespace
}  // namespace core
