#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Stands in for bytes that are not UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off `text`, which must not be empty. A bad byte is taken alone.
char32_t TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& text, char32_t character);

/// `text` with its Latin and Cyrillic small letters made capitals; all else stays.
std::string ToUpper(std::string_view text);

}  // namespace engine
