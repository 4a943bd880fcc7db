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

/// Asked once for all the lists, so that they ask only a stand-in which interfaces it stands in
/// for.
bool MayStandIn(engine::Object& subscriber) {
  return dynamic_cast<IStandInMark*>(&subscriber) != nullptr;
}

}  // namespace

void EventBus::Add(engine::Object& subscriber) {
  const bool mayStandIn = MayStandIn(subscriber);
  AllSubscribers().everyone.Add(subscriber, false);
  for (SubscribersList& list : AllSubscribers().byInterface) list.Add(subscriber, mayStandIn);
}

void EventBus::Unsubscribe(const engine::Object* subscriber) {
  AllSubscribers().everyone.Remove(*subscriber);
  for (SubscribersList& list : AllSubscribers().byInterface) list.Remove(*subscriber);
}

int EventBus::AddList(void* (*asHandler)(engine::Object&), bool (*standsIn)(engine::Object&)) {
  auto& [everyone, byInterface] = AllSubscribers();
  everyone.ForEach(&byInterface.emplace_back(asHandler, standsIn),
                   [](void* list, void* subscriber) {
                     engine::Object& object = *static_cast<engine::Object*>(subscriber);
                     static_cast<SubscribersList*>(list)->Add(object, MayStandIn(object));
                   });
  return static_cast<int>(byInterface.size()) - 1;
}

void EventBus::Deliver(int listIndex, void* context, Reach call, Reach answer) {
  AllSubscribers().byInterface[listIndex].ForEach(context, call, answer);
}

}  // namespace core
