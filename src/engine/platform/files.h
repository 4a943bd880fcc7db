#pragma once

// Each of these throws `Error`, naming the file and the reason, when it cannot do its work.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a file, or nothing when there is no such file.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file);

/// The bytes of a file that has to be there.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces a file so that a crash or a power cut leaves either the old bytes or the new ones.
/// Makes the folders above it.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Renames a damaged file to "NAME.damaged" (or "NAME.damaged-2", ...), and returns that path.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// Writes `bytes` under the name that `SetAside` would give `file`, which stays, and returns it.
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view bytes);

/// `folder / name`, for a name from outside. Refuses one that is empty or absolute, or has an
/// empty, "." or ".." step.
std::filesystem::path PathWithin(const std::filesystem::path& folder, std::string_view name);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace engine
