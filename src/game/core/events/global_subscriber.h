#pragma once

namespace core {

/// The mark of a handler interface, and so of everything that the event bus can call.
class IGlobalSubscriber {
 public:
  virtual ~IGlobalSubscriber() = default;
};

}  // namespace core
