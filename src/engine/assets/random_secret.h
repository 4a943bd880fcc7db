#pragma once

#include <string>

namespace engine {

/// 32 bytes from the system's source of secure random numbers, as 64 lower-case hex digits: for a
/// token or a secret that nobody may guess. Throws `engine::Error` when there is no such source.
std::string RandomSecret();

}  // namespace engine
