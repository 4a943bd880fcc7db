/*
 * Moves one clock through several tracks. Each frame works out the new time, has Seek clamp it and
 * show every track there, and then hands the tracks the stretch just covered, so that they set off
 * their cues.
 */
#include "engine/animation/timeline.h"

#include "engine/base/fields/fields.h"

namespace engine {

ENGINE_REGISTER(Timeline);

void Timeline::Describe(Fields<Timeline>& fields) {
  fields.Required("tracks", &Timeline::tracks);
  fields.Optional("duration", &Timeline::duration);
  fields.Optional("isLooping", &Timeline::isLooping);
  fields.Optional("playsOnStart", &Timeline::playsOnStart);
  fields.Action("Play", &Timeline::Play);
  fields.Action("Stop", &Timeline::Stop);
}

void Timeline::Start() {
  if (playsOnStart) Play();
}

float Timeline::Duration() const {
  if (duration > 0) return duration;
  float end = 0;
  for (const auto& track : tracks) end = std::max(end, track->End());
  return end;
}

void Timeline::Play() {
  SetAnimating(true);
  Seek(time < Duration() ? time : 0);
}

void Timeline::Pause() { SetAnimating(false); }

void Timeline::Stop() {
  Pause();
  time = 0;
}

void Timeline::Seek(float seconds) {
  time = Clamp(seconds, 0.0f, Duration());
  for (const auto& track : tracks) track->Show(time);
}

void Timeline::Animate() {
  const float from = time;
  const float to = from + DeltaTime() * speed;
  const bool hasEnded = to >= Duration();
  const bool startsOver = hasEnded && isLooping;
  const float overshoot = Repeat(to, Duration());
  // Pauses before the cues, so that one calling `Play` is not undone.
  if (hasEnded && !isLooping) Pause();
  Seek(startsOver ? overshoot : to);

  // Cues come last, since one may stop or move the timeline.
  const float justAfterEnd = std::nextafter(Duration(), INFINITY);
  for (const auto& track : tracks) {
    // Pass leaves out its upper limit, hence the one just above the end. Looping over 4 seconds, a
    // frame from 3.9 to 4.1 passes 3.9 through 4, then 0 to about 0.1.
    track->Pass(from, hasEnded ? justAfterEnd : to);
    if (startsOver) track->Pass(0, overshoot);
  }
}

}  // namespace engine
