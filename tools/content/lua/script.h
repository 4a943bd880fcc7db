#pragma once

#include <string>

#include "engine/base/fields/value.h"

namespace content {

class CachedJob;

/// What the Lua file at `path` returns. Each file runs in a Lua state of its own, which knows the
/// words of basics.lua and can reach nothing outside but through `job`.
engine::Value RunScript(CachedJob& job, const std::string& path);

}  // namespace content
