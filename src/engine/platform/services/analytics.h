#pragma once

#include <string_view>

#include "engine/base/fields/value.h"
#include "engine/scene/system.h"

namespace engine {

/// The road to the analytics services, each known by a name. This one connects to none: it keeps a
/// journal for each, "analytics/<sink>.jsonl" in the data folder, and nothing leaves the machine.
class Analytics : public System {
 public:
  /// The status of a service that is ready for use.
  static constexpr std::string_view kAvailable = "Available";

  /// Lets a service's client repair what it can, and gives its status.
  virtual std::string CheckDependencies(std::string_view /*sink*/) {
    return std::string(kAvailable);
  }

  virtual void StartSession(std::string_view sink);
  virtual void EndSession(std::string_view sink);
  virtual void Send(std::string_view sink, std::string_view event, Value::Members parameters);
  /// Sends what a service's client has held back.
  virtual void Flush(std::string_view /*sink*/) {}
};

}  // namespace engine
