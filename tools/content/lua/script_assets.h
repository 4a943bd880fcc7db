#pragma once

#include <string>

namespace content {

class CachedJob;

/// Runs the Lua file at `path`, and adds the assets that it returns. A recipe among them goes to
/// its generator as a job of its own, so it is not made again when only its neighbours change.
void AddScriptAssets(CachedJob& job, const std::string& path);

}  // namespace content
