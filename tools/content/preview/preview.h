#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/values/math.h"
#include "engine/render/materials/image.h"

namespace content {

struct PreviewOptions {
  /// Models, sprites, templates, screens, scenes, or folders of them.
  std::vector<std::string> names;
  std::optional<engine::Vector2Int> size;  ///< Of each picture, in pixels.
  std::string language;

  // There is a picture for each name, yaw and time.
  std::vector<float> yaws;      ///< Degrees around the subject; 0 faces its front, which is +Z.
  std::vector<float> times{0};  ///< Seconds to run before drawing.
  std::optional<float> pitch;   ///< Degrees to look down.
  float zoom = 1;
  std::optional<engine::Vector3> target;  ///< What to look at, in place of the subject's middle.

  std::string clip;                ///< One of the model's clips, or any clip's full name.
  std::vector<std::string> shown;  ///< The paths of nodes to switch on and fade in.
  bool runsGameCode = false;       ///< Whether the game's components stay, or only the engine's.
};

/// Draws compiled content without a display; several pictures make one contact sheet. A scene is
/// seen through its own camera, unless the options say where to look from. No world may exist.
engine::Image DrawPreview(const std::filesystem::path& contentFolder,
                          const PreviewOptions& options);

}  // namespace content
