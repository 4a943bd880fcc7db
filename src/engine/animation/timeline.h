#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animated.h"

namespace engine {

/// One strand of a `Timeline`. The kinds are in timeline_tracks.cpp.
class Track : public Object {
 public:
  /// Seconds until its last key or cue.
  virtual float End() const = 0;
  /// Puts its target into the state it has at `time`.
  virtual void Show(float /*time*/) {}
  /// Sets off the cues from `from` up to but not including `to`. Seeking passes them by.
  virtual void Pass(float /*from*/, float /*to*/) {}
};

/// Plays tracks side by side, for a cutscene or a machine at work. What it has moved stays where it
/// is when it stops.
class Timeline : public Animated {
 public:
  static void Describe(Fields<Timeline>& fields);

  /// Seconds at a speed of 1: as authored, or else until the last track ends.
  float Duration() const;
  float Time() const { return time; }
  bool IsPlaying() const { return IsAnimating(); }

  void Play();  ///< From where it was paused or put; from the start after its end.
  void Pause();
  void Stop();  ///< The next `Play` starts from the beginning.
  void Seek(float seconds);
  void SetSpeed(float factor) { speed = factor; }
  void SetPlaysOnStart(bool value) { playsOnStart = value; }

 protected:
  void Start() override;

 private:
  void Animate() override;
  Pass GetPass() const override { return Pass::Timelines; }

  std::vector<std::unique_ptr<Track>> tracks;
  float duration = 0;
  bool isLooping = false;
  bool playsOnStart = false;

  float speed = 1;
  float time = 0;
};

}  // namespace engine
