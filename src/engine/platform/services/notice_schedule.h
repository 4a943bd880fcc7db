#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/date_time.h"
#include "engine/scene/system.h"

namespace engine {

/// A kind of notice, which a phone lets the player silence by itself.
struct NoticeChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct Notice {
  static void Describe(Fields<Notice>& fields);

  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  std::string due;  ///< By the device clock, as `DateTime::ToIso` writes it.
};

/// The notices that are still to come, kept in "notices.json" of the data folder. The `Device`
/// shows those that fall due while the game runs; the others count as delivered at the next start.
/// A phone would hand them to its system instead.
class NoticeSchedule : public System {
 public:
  NoticeSchedule();
  ~NoticeSchedule() override;

  /// A desktop has no channels.
  virtual void RegisterChannel(const NoticeChannel& /*channel*/) {}

  /// Takes the place of a notice with the same id. One whose time has passed is not shown.
  virtual void Schedule(Notice notice);
  virtual void Cancel(int id);
  virtual void CancelAllScheduled();

  virtual bool IsDelivered(int id) const { return delivered.contains(id); }
  virtual void ClearDelivered() { delivered.clear(); }

  const std::vector<Notice>& Scheduled() const { return scheduled; }

 private:
  void EndFrame() override;
  void ShowDue();
  std::vector<Notice> TakeDue();
  void Save();

  std::filesystem::path file;  ///< Empty in a world without an `Application`.
  std::vector<Notice> scheduled;
  std::set<int> delivered;
  bool isChanged = false;
  double nextCheckTime = 0;  ///< In real seconds, as is the next.
  double nextSaveTime = 0;
};

}  // namespace engine
