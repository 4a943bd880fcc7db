#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

namespace engine {

/// A hash of the bytes of some values, none of which may have padding.
template <class... Values>
std::size_t HashOf(const Values&... values) {
  static_assert((std::is_trivially_destructible_v<Values> && ...));
  constexpr std::size_t kOddMultiplier = 0x9E3779B97F4A7C15;
  const auto hashBytes = [](const auto& value) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
  };
  std::size_t hash = 0;
  ((hash = hash * kOddMultiplier + hashBytes(values)), ...);
  return hash;
}

}  // namespace engine
