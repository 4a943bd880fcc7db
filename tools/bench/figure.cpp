/*
 * Collects named measures in one shared map, filled as the program's globals are initialised, and
 * times work on a steady clock.
 */
#include "tools/bench/figure.h"

#include <chrono>

namespace bench {
namespace {

Figures& Registry() {
  // Made at the first call, so globals in other files can add to it in whatever order they are
  // initialised.
  static Figures figures;
  return figures;
}

}  // namespace

bool AddFigures(std::initializer_list<Figures::value_type> figures) {
  Registry().insert(figures);
  return true;
}

const Figures& AllFigures() { return Registry(); }

double Milliseconds(const std::function<void()>& work) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(int runs, const Measure& measure) {
  std::vector<double> results(runs);
  std::generate(results.begin(), results.end(), measure);
  std::sort(results.begin(), results.end());
  // `runs` must be at least 1; an even count gives the upper middle, index 2 of 4.
  return results[runs / 2];
}

double MedianMilliseconds(int runs, const std::function<void()>& work) {
  return Median(runs, [&] { return Milliseconds(work); });
}

}  // namespace bench
