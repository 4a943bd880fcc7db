#pragma once

#include <algorithm>
#include <cmath>

namespace online {

/// How long a call to the game server waits before it is tried again: a second after the first
/// failure, twice as long after each further one in a row, and never more than a minute.
class Backoff {
 public:
  static constexpr double kFirstDelay = 1;     ///< Real seconds.
  static constexpr double kLongestDelay = 60;  ///< Real seconds.

  /// Counts a failure, and gives the real seconds to wait before the next try.
  double Fail() {
    const double delay =
        std::min(kFirstDelay * std::exp2(std::min(failures, kDoublings)), kLongestDelay);
    ++failures;
    return delay;
  }
  void Succeed() { failures = 0; }

  /// Failures in a row.
  int Failures() const { return failures; }

 private:
  static constexpr int kDoublings = 16;  ///< Beyond the longest delay, and far from overflow.

  int failures = 0;
};

}  // namespace online
