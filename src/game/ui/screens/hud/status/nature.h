#pragma once

#include <optional>

namespace ui {

/// How nature in a zone is doing.
enum class NatureType { None, Alive, Fight, Died };

/// A zone at one moment. Each value runs from 0, fully polluted, to 1.
struct Cleanliness {
  float ground = 0;
  std::optional<float> water;  ///< None in a zone without any.
  float air = 0;

  float Worst() const;
  /// Whether every value has risen since `before`.
  bool IsBetterThan(const Cleanliness& before) const;
};

/// Nature is alive where it is clean or getting cleaner, and fights on where it is half clean.
NatureType JudgeNature(const Cleanliness& before, const Cleanliness& now);

}  // namespace ui
