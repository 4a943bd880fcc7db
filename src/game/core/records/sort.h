#pragma once

#include <string>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "game/core/items/fast_item.h"

namespace core {

/// The job that a finished sorting game leaves at its station. A default one is no job.
class Sort {
 public:
  static void Describe(engine::Fields<Sort>& fields);

  Sort() = default;
  /// A job that starts now.
  Sort(int itemId, std::vector<core::FastItem> garbageItemDatas, float maxTime);

  bool IsEmpty() const { return startSortRecipe.empty(); }
  int ItemId() const { return itemId; }  ///< The trash that was sorted.
  const std::vector<core::FastItem>& GarbageDatas() const {
    return garbageItemDatas;
  }                                          ///< The yield.
  float MaxTime() const { return maxTime; }  ///< Seconds that the job takes.
  float CurrentTime() const;                 ///< Seconds since it started.
  bool IsFinished() const { return isFinished; }

  /// Whether its time is up, in which case it is marked as finished.
  bool IsFinish();

 private:
  int itemId = 0;
  std::vector<core::FastItem> garbageItemDatas;
  float maxTime = 0;
  std::string startSortRecipe;
  bool isFinished = false;
};

}  // namespace core
