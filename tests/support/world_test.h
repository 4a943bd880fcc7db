#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/temporary_folder.h"
#include "engine/scene/world.h"

namespace tests {

using engine::TemporaryFolder;

/// Collects the log, and fails the test for each error line that the test has not taken.
class LogRecorder {
 public:
  ~LogRecorder();

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
  const std::vector<std::string>& Lines() const { return lines; }

 private:
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  engine::LogListener listener{[this](engine::LogLevel level, std::string_view text) {
    lines.emplace_back(text);
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  }};
};

/// A test in a world of its own, with seeded random numbers and frames of 1/60 s.
class WorldTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  WorldTest();

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  /// Whether `condition` came true within that many game seconds.
  bool StepUntil(const std::function<bool()>& condition, double seconds = 30);
  /// Runs at the end of each frame that these step.
  virtual void AfterFrame() {}

  /// Nodes from the JSON that `NodeReader` takes, outside the world. They can name no asset.
  static std::unique_ptr<engine::Node> Template(std::string_view json);
  /// The same, in the world.
  static engine::Ref<engine::Node> Spawn(std::string_view json);

  LogRecorder log;
  TemporaryFolder folder;
  engine::World world;
};

/// Matches a vector whose distance from `expected` is at most `tolerance`.
MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace tests

namespace glm {
template <length_t N, class T, qualifier Q>
void PrintTo(const vec<N, T, Q>& vector, std::ostream* out) {
  for (length_t axis = 0; axis < N; ++axis) *out << (axis ? ", " : "(") << vector[axis];
  *out << ")";
}
}  // namespace glm
