#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

/// Any failure of the engine or the game. Its text is one line that a person can act on.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace engine
