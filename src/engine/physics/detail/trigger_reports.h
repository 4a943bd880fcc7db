#pragma once

#include <vector>

#include "engine/physics/detail/volume.h"

namespace engine::detail {

/// The entries and exits of one fixed step.
class TriggerReports {
 public:
  /// Brings `volume.touching` up to date, from the volumes whose boxes meet its own.
  void Compare(Volume& volume, const std::vector<Volume*>& nearby);

  /// Tells the listeners. A report lapses if one of them removes either volume from `living` first.
  void Deliver(const VolumesByAge& living);

 private:
  struct Report {
    bool isEntry = false;
    VolumeId older = 0;
    VolumeId newer = 0;

    auto operator<=>(const Report&) const = default;
  };

  void SetTouching(Volume& first, Volume& second, bool isTouching);

  std::vector<Report> reports;
};

}  // namespace engine::detail
