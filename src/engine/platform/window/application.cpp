#include "engine/platform/window/application.h"

#include <unistd.h>

#include "engine/base/error.h"
#include "engine/platform/files.h"
#include "engine/scene/world.h"

namespace engine {

Application::Application(const std::filesystem::path& dataFolder)
    : dataFolder(std::filesystem::absolute(dataFolder)) {
  // The save and all else that the game keeps there are the player's alone. A folder that is
  // there already keeps its permissions, since it may be one that the player has chosen.
  std::error_code unmade;
  if (std::filesystem::create_directories(this->dataFolder, unmade)) {
    std::filesystem::permissions(this->dataFolder, std::filesystem::perms::owner_all, unmade);
  }
  // Permissions alone do not tell of a full or read-only disk, so try it.
  const std::filesystem::path probe = dataFolder / ".probe";
  try {
    WriteFileAtomically(probe, "?");
  } catch (const Error& error) {
    throw Error("the data folder is not writable ({})", error.what());
  }
  unlink(probe.c_str());
}

std::string Application::Version() { return PROJECT_VERSION; }

int Application::MemoryMegabytes() {
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

void Quit() { World::Current().RequestQuit(); }

}  // namespace engine
