/*
 * Read, Write and Remove share one optional, so a write under one key replaces that of another.
 */
#pragma once

#include "engine/platform/services/keyring.h"

namespace tests {

/// Holds one secret, whatever its key.
struct MemoryKeyring : engine::Keyring {
  std::optional<std::string> Read(const std::string&) override { return secret; }
  bool Write(const std::string&, const std::string& value) override {
    // Assigning a string fills the optional, so this is true.
    return (secret = value).has_value();
  }
  void Remove(const std::string&) override { secret.reset(); }

  std::optional<std::string> secret;
};

}  // namespace tests
