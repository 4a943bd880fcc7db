/*
 * Sets text and date together, so the two always match.
 */
#include "game/core/time/date_stamp.h"

#include "game/core/utility.h"

namespace core {

DateStamp& DateStamp::operator=(std::string newText) {
  text = std::move(newText);
  // Reads the member, since `newText` has been moved from.
  date = Utility::ConvertToDateTime(text);
  return *this;
}

}  // namespace core
