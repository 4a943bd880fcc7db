#pragma once

#include <cstdint>
#include <string>
#include "engine/base/objects/object.h"

namespace engine {
class Label;
class Node;
class Picture;
}  // namespace engine

namespace ui {

/// Such as "50% (1.50 MB / 3.00 MB)". `value` is from 0 to 1 and `allSize` in bytes.
std::string DownloadText(float value, std::int64_t allSize);

/// Shows the panel `view`, with that text and its bar.
void ShowDownloadProgress(engine::Node& view, engine::Label& text, engine::Picture& fill,
                          float value, std::int64_t allSize);

}  // namespace ui
