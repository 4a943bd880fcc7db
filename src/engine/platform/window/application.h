#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/system.h"

namespace engine {

/// The running program and the device it runs on.
class Application : public System {
 public:
  /// Makes the folder, which only its owner may enter. Throws `Error` when it cannot be written to.
  explicit Application(const std::filesystem::path& dataFolder);

  static std::string Version();  ///< Such as "1.4.0".
  static int MemoryMegabytes();  ///< All of the device's.

  /// Where the player's files are kept.
  const std::filesystem::path& DataFolder() const { return dataFolder; }
  /// For what can be fetched again. It may not exist yet.
  std::filesystem::path CacheFolder() const { return dataFolder / "cache"; }

  /// The most frames in a second; 0 for no limit.
  int FrameCap() const { return frameCap; }
  void SetFrameCap(int framesPerSecond) { frameCap = framesPerSecond; }

 private:
  std::filesystem::path dataFolder;
  int frameCap = 60;
};

inline const std::filesystem::path& DataFolder() { return GetSystem<Application>().DataFolder(); }

/// Ends the program after this frame and the `OnQuit` hooks.
void Quit();

}  // namespace engine
