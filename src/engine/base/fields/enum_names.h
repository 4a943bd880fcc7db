#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

// Enumerators are named from this range of values; others still work as numbers.
inline constexpr int kFirstNamedValue = -1;
inline constexpr int kNamedValues = 64;

/// The compiler spells this function as "... [Value = ns::Kind::Name]", or, for a value that has no
/// enumerator, as "... [Value = (ns::Kind)7]".
template <auto Value>
constexpr std::string_view EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(": )") + 1);
  return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class Enum, int... Index>
constexpr auto EnumeratorNames(std::integer_sequence<int, Index...>) {
  return std::array{EnumeratorName<static_cast<Enum>(Index + kFirstNamedValue)>()...};
}

template <class Enum>
inline constexpr auto kNames =
    EnumeratorNames<Enum>(std::make_integer_sequence<int, kNamedValues>());

}  // namespace detail

/// The enumerator's name as the code spells it; empty when `value` has none. For `enum class` only.
template <class Enum>
std::string_view EnumName(Enum value) {
  const auto index = static_cast<long long>(value) - detail::kFirstNamedValue;
  return index >= 0 && index < detail::kNamedValues ? detail::kNames<Enum>[index] : "";
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
  for (int index = 0; index < detail::kNamedValues && !name.empty(); ++index) {
    if (detail::kNames<Enum>[index] != name) continue;
    return static_cast<Enum>(index + detail::kFirstNamedValue);
  }
  return std::nullopt;
}

}  // namespace engine
