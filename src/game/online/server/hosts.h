#pragma once

#include <string>

#include "engine/scene/system.h"

namespace online {

/// Where the game's servers are, each as a scheme and a host without a closing '/'. The defaults
/// name no real machine: the built-in backend answers in their place.
struct Hosts : engine::System {
  std::string production = "https://play.vireluna.invalid";
  std::string development = "https://dev.vireluna.invalid";
  std::string content = "https://content.vireluna.invalid";  ///< Has the version file.
};

}  // namespace online
