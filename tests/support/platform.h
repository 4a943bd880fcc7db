#pragma once

// For tests whose target uses engine_platform.

#include <filesystem>
#include <memory>

#include "engine/platform/window/application.h"
#include "engine/platform/window/window.h"

namespace tests {

/// Gives the world a data folder: `UseDataFolder(folder.Path())`.
inline engine::Application& UseDataFolder(const std::filesystem::path& folder) {
  return engine::ProvideSystem(std::make_unique<engine::Application>(folder));
}

/// Gives the world a GL context, and a screen of that many pixels. Call it first.
inline engine::Window& UseOffscreenWindow(engine::Vector2Int size = {320, 180}) {
  return engine::ProvideSystem(
      std::make_unique<engine::Window>(engine::WindowOptions{.size = size, .isOffscreen = true}));
}

}  // namespace tests
