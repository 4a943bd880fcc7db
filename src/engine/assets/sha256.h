#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The SHA-256 hash of `bytes`, as 64 lower-case hex digits.
std::string Sha256(std::string_view bytes);

}  // namespace engine
