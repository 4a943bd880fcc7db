#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/system.h"
#include "game/core/save/upload_data.h"

namespace core {

/// The changes to the save tree that no store has been handed yet, oldest first.
///
/// However the queue is cut into batches, and although a batch's additions are sent ahead of its
/// uploads, the entries turn the stored tree into the one in memory. Two rules see to that: an
/// upload removes the entries that lie within its path, and a branch that is queued whole is
/// written as JSON only when it is taken, so it needs no entry for what is added to it meanwhile.
class ChangeQueue : public engine::System {
 public:
  using Writer = std::function<std::string()>;

  /// An upload for a path that is already queued takes the place of the older one.
  void Push(UploadData change);

  /// Queues an upload of whatever `write` gives when the entry is taken, if `owner` lives by then.
  void PushWhole(std::string path, const engine::Object& owner, Writer write);

  /// Removes and returns the oldest entries.
  std::vector<UploadData> Take(int maxCount);

  /// The entries, oldest first, without taking them. A branch that is queued whole has no data yet.
  std::vector<UploadData> Peek() const;

  bool IsEmpty() const { return entries.empty(); }
  std::size_t Size() const { return entries.size(); }
  void Clear() { entries.clear(); }

 private:
  struct Entry {
    UploadData change;
    Writer write;  ///< Set for a whole branch.
    engine::Identity owner;
  };

  void PushUpload(Entry upload);

  std::vector<Entry> entries;
};

}  // namespace core
