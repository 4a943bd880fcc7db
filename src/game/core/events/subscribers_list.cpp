#include "game/core/events/subscribers_list.h"

#include <algorithm>

#include "engine/base/log.h"

namespace core {

void SubscribersList::Add(engine::Object& subscriber) {
  void* handler = asHandler(subscriber);
  if (!handler) return;
  if (entries.size() == entries.capacity()) Cleanup();
  entries.push_back({subscriber.GetIdentity(), handler});
}

void SubscribersList::Remove(const engine::Object& subscriber) {
  const auto found = std::ranges::find(entries, subscriber.GetIdentity(), &Entry::owner);
  if (found != entries.end()) found->owner = {};
}

void SubscribersList::ForEach(void* context, void (*call)(void* context, void* handler)) {
  ++runningWalks;
  const std::size_t count = entries.size();
  for (std::size_t index = 0; index < count; ++index) {
    if (!entries[index].owner.IsAlive()) continue;
    try {
      call(context, entries[index].handler);
    } catch (const std::exception& error) {
      engine::LogError("{}", error.what());
    }
  }
  --runningWalks;
  Cleanup();
}

void SubscribersList::Cleanup() {
  if (runningWalks > 0) return;
  std::erase_if(entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
}

}  // namespace core
