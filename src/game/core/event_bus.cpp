#include "game/core/event_bus.h"

#include <deque>

#include "game/core/events/subscribers_list.h"

namespace core {
namespace {

struct Subscribers {
  /// All subscribers in their order, from which the list of a newly raised interface is filled.
  SubscribersList everyone{[](engine::Object& object) -> void* { return &object; }};
  std::deque<SubscribersList> byInterface;  ///< A deque, as it may grow during a raise.
};

Subscribers& AllSubscribers() {
  static Subscribers subscribers;
  return subscribers;
}

}  // namespace

void EventBus::Add(engine::Object& subscriber) {
  AllSubscribers().everyone.Add(subscriber);
  for (SubscribersList& list : AllSubscribers().byInterface) list.Add(subscriber);
}

void EventBus::Unsubscribe(const engine::Object* subscriber) {
  AllSubscribers().everyone.Remove(*subscriber);
  for (SubscribersList& list : AllSubscribers().byInterface) list.Remove(*subscriber);
}

int EventBus::AddList(void* (*asHandler)(engine::Object&)) {
  auto& [everyone, byInterface] = AllSubscribers();
  everyone.ForEach(&byInterface.emplace_back(asHandler), [](void* list, void* subscriber) {
    static_cast<SubscribersList*>(list)->Add(*static_cast<engine::Object*>(subscriber));
  });
  return static_cast<int>(byInterface.size()) - 1;
}

void EventBus::Deliver(int listIndex, void* action, void (*call)(void* action, void* handler)) {
  AllSubscribers().byInterface[listIndex].ForEach(action, call);
}

}  // namespace core
