#pragma once

#include <filesystem>

#include "engine/platform/services/keyring.h"

namespace engine {

/// The desktop's secret service. Without one, nothing is found and nothing is stored.
class DesktopKeyring : public Keyring {
 public:
  /// Secrets are filed under the data folder, so that two folders never share an account.
  explicit DesktopKeyring(const std::filesystem::path& dataFolder);

  std::optional<std::string> Read(const std::string& key) override;
  bool Write(const std::string& key, const std::string& secret) override;
  void Remove(const std::string& key) override;

 private:
  std::string folder;
};

}  // namespace engine
