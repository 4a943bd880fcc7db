#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The SHA-256 hash of `bytes`, as 64 lower-case hex digits.
std::string Sha256(std::string_view bytes);

/// The same for a file, read a little at a time. Empty when it cannot be read.
std::string Sha256OfFile(const std::filesystem::path& path);

}  // namespace engine
