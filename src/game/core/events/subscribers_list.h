#pragma once

#include <vector>

#include "engine/base/objects/object.h"

namespace core {

/// The subscribers of one handler interface, in the order they subscribed. The interface's type is
/// erased, so that a raise adds next to nothing to the file that makes it.
class SubscribersList {
 public:
  /// `asHandler` gives an object as this list's interface, or null when it is not one.
  explicit SubscribersList(void* (*asHandler)(engine::Object&)) : asHandler(asHandler) {}

  /// Appends the object, if it implements the interface.
  void Add(engine::Object& subscriber);
  /// Removes the object's first entry.
  void Remove(const engine::Object& subscriber);

  /// Calls `call(context, handler)` for each of those who are in the list now and still are when
  /// their turn comes. What a call throws is logged.
  void ForEach(void* context, void (*call)(void* context, void* handler));

 private:
  struct Entry {
    engine::Identity owner;  ///< Not alive once it is removed or destroyed.
    void* handler = nullptr;
  };

  /// Drops the dead entries, unless a walk still counts on their places.
  void Cleanup();

  void* (*asHandler)(engine::Object&);
  std::vector<Entry> entries;
  int runningWalks = 0;
};

}  // namespace core
