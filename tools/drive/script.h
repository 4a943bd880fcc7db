#pragma once

#include <filesystem>

namespace drive {

class Journey;

/// Runs a Lua file with all the verbs. It can `require` the files beside it.
/// Throws `Error`, with the script's line, when it fails.
void RunScript(const std::filesystem::path& script, Journey& journey);

}  // namespace drive
