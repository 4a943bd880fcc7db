#pragma once

namespace engine {

/// The share of the window's size that the world's picture is drawn at. Frames that keep running
/// long bring it down a step at a time, and frames that keep running well under their time bring it
/// back up towards the quality's own. A step up makes a frame about a third longer, so the two
/// thresholds lie far enough apart that it never swings back and forth.
class SceneScale {
 public:
  static constexpr float kStep = 0.1f;
  /// Frames in a row over the time before a step down, and well under it before a step up.
  static constexpr int kLongFramesToLower = 10;
  static constexpr int kShortFramesToRaise = 90;
  static constexpr double kLong = 1.1;    ///< Of the frame's time.
  static constexpr double kShort = 0.55;  ///< Of the frame's time.

  /// Starts over at `most` whenever the range changes, as with the quality level.
  void SetRange(float most, float least);
  float Value() const { return value; }

  /// After each frame shown: how long it took to make, and how long it may take.
  void Note(double milliseconds, double budget);

 private:
  float highest = 1;
  float lowest = 1;
  float value = 1;
  int longFrames = 0;
  int shortFrames = 0;
};

}  // namespace engine
