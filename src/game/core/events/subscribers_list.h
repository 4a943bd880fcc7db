#pragma once

#include <vector>

#include "engine/base/objects/object.h"

namespace core {

/// The subscribers of one handler interface, in the order they subscribed: those that implement it,
/// and the stand-ins for some of its members. The interface's type is erased, so that a raise adds
/// next to nothing to the file that makes it.
class SubscribersList {
 public:
  using Call = void (*)(void* context, void* subscriber);

  /// `asHandler` gives an object as this list's interface, or null when it is not one, and
  /// `standsIn` tells whether one that is not stands in for members of it.
  explicit SubscribersList(void* (*asHandler)(engine::Object&),
                           bool (*standsIn)(engine::Object&) = nullptr)
      : asHandler(asHandler), standsIn(standsIn) {}

  /// Appends the object, if it implements the interface or, when it `mayStandIn`, stands in for it.
  void Add(engine::Object& subscriber, bool mayStandIn);
  /// Removes the object's first entry.
  void Remove(const engine::Object& subscriber);

  /// Calls `call(context, handler)` for each implementation and `answer(context, object)` for each
  /// stand-in, if there is an `answer`, of those who are in the list now and still are when their
  /// turn comes. What a call throws is logged.
  void ForEach(void* context, Call call, Call answer = nullptr);

 private:
  struct Entry {
    engine::Identity owner;   ///< Not alive once it is removed or destroyed.
    void* handler = nullptr;  ///< The interface, or for a stand-in the `engine::Object`.
    bool isStandIn = false;
  };

  /// Drops the dead entries, unless a walk still counts on their places.
  void Cleanup();

  void* (*asHandler)(engine::Object&);
  bool (*standsIn)(engine::Object&);
  std::vector<Entry> entries;
  int runningWalks = 0;
};

}  // namespace core
