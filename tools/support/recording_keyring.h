#pragma once

#include "engine/platform/services/keyring.h"

namespace tools {

/// Stands in for the desktop's keyring in a scripted run: a file for each key, in the data folder.
class RecordingKeyring : public engine::Keyring {
 public:
  std::optional<std::string> Read(const std::string& key) override;
  bool Write(const std::string& key, const std::string& secret) override;
  void Remove(const std::string& key) override;
};

}  // namespace tools
