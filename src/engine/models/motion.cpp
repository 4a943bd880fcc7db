/*
 * Samples keyed values at a given time, and describes the fields of clip events.
 */
#include "engine/models/motion.h"

#include "engine/base/fields/fields.h"

namespace engine {

template <class T>
T Keys<T>::Sample(float time, const T& fallback) const {
  if (IsEmpty()) return fallback;
  // Finds the first key after `time`, so at a step the later value wins: with times 0, 1, 1,
  // sampling at 1 gives the third value.
  const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
  if (next == 0) return values.front();
  if (next == times.size()) return values.back();

  const float progress = InverseLerp(times[next - 1], times[next], time);
  if constexpr (std::is_same_v<T, Quaternion>) {
    return Slerp(values[next - 1], values[next], progress);
  } else {
    return Lerp(values[next - 1], values[next], progress);
  }
}

template struct Keys<Vector3>;
template struct Keys<Quaternion>;

void ClipEvent::Describe(Fields<ClipEvent>& fields) {
  fields.Required("name", &ClipEvent::name);
  fields.Required("time", &ClipEvent::time);
}

}  // namespace engine
