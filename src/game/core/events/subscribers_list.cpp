/*
 * Keeps subscribers in order and calls them through type-erased pointers, even while those calls
 * change the list. Entries die in place and are erased only when no walk is running, so a walk's
 * indexes stay valid.
 */
#include "game/core/events/subscribers_list.h"

#include <algorithm>

#include "engine/base/log.h"

namespace core {

void SubscribersList::Add(engine::Object& subscriber, bool mayStandIn) {
  void* handler = asHandler(subscriber);
  const bool isStandIn = !handler && mayStandIn && standsIn && standsIn(subscriber);
  if (isStandIn) handler = &subscriber;
  if (!handler) return;
  // Dropping the dead before the vector would grow keeps destroyed subscribers from piling up
  // between walks.
  if (entries.size() == entries.capacity()) Cleanup();
  entries.push_back({subscriber.GetIdentity(), handler, isStandIn});
}

void SubscribersList::Remove(const engine::Object& subscriber) {
  const auto found = std::ranges::find(entries, subscriber.GetIdentity(), &Entry::owner);
  if (found != entries.end()) found->owner = {};
}

void SubscribersList::ForEach(void* context, Call call, Call answer) {
  ++runningWalks;
  // Fixed before the first call, so entries that a call appends wait for the next walk.
  const std::size_t count = entries.size();
  for (std::size_t index = 0; index < count; ++index) {
    // Not held by reference: a call may add subscribers, and so move the entries.
    if (!entries[index].owner.IsAlive()) continue;
    const Call reach = entries[index].isStandIn ? answer : call;
    if (!reach) continue;
    try {
      reach(context, entries[index].handler);
    } catch (const std::exception& error) {
      engine::LogError("{}", error.what());
    }
  }
  // A call may walk this list again; the count then stays above zero until the outermost walk
  // ends, and only that one erases.
  --runningWalks;
  Cleanup();
}

void SubscribersList::Cleanup() {
  if (runningWalks > 0) return;
  std::erase_if(entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
}

}  // namespace core
