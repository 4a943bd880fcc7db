#pragma once

#include <optional>
#include <string>

#include "engine/scene/system.h"

namespace engine {

/// The device's protected store for secrets. A world may have none: ask with `FindSystem`.
class Keyring : public System {
 public:
  virtual std::optional<std::string> Read(const std::string& key) = 0;
  /// Whether it was stored.
  virtual bool Write(const std::string& key, const std::string& secret) = 0;
  virtual void Remove(const std::string& key) = 0;
};

}  // namespace engine
