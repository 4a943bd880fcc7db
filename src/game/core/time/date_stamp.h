#pragma once

#include <string>

#include "engine/base/values/date_time.h"

namespace core {

/// A date as the save writes it, read once when it is set rather than each time it is looked at.
/// Growing things look at theirs in every frame.
class DateStamp {
 public:
  DateStamp() = default;
  DateStamp(std::string text) { *this = std::move(text); }  // NOLINT(google-explicit-constructor)
  DateStamp& operator=(std::string text);

  /// The saved form. Empty for none.
  const std::string& Text() const { return text; }
  operator const std::string&() const { return text; }  // NOLINT(google-explicit-constructor)
  bool IsEmpty() const { return text.empty(); }
  void Clear() { *this = std::string(); }

  /// The date, or the first day of year 1 for none or for a text that is not a date.
  engine::DateTime Date() const { return date; }

 private:
  std::string text;
  engine::DateTime date;
};

}  // namespace core
