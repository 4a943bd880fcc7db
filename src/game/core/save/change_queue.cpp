/*
 * Keeps the waiting changes few by dropping those that a later or wider one makes needless.
 * Uploads, plain or whole, go through `PushUpload`, which clears their branch, while additions are
 * only checked against whole branches. `Take` calls the writers, so their text is as fresh as the
 * batch.
 */
#include "game/core/save/change_queue.h"

namespace core {
namespace {

/// Whether `path` is `branch` or lies below it.
bool IsWithin(std::string_view path, std::string_view branch) {
  // The dot keeps siblings apart: `player.hp` lies within `player`, but `players` does not.
  return path.starts_with(branch) && (path.size() == branch.size() || path[branch.size()] == '.');
}

}  // namespace

void ChangeQueue::Push(UploadData change) {
  if (change.type == UploadData::Type::Upload) {
    PushUpload({std::move(change)});
    return;
  }
  // A whole branch will be written with this addition in it. A plain upload does not count, as its
  // text was fixed when it was pushed.
  const bool isCovered = std::ranges::any_of(entries, [&](const Entry& entry) {
    return entry.write && IsWithin(change.path, entry.change.path);
  });
  if (!isCovered) entries.push_back({std::move(change)});
}

void ChangeQueue::PushWhole(std::string path, const engine::Object& owner, Writer write) {
  PushUpload({{std::move(path)}, std::move(write), owner.GetIdentity()});
}

void ChangeQueue::PushUpload(Entry upload) {
  const std::string& path = upload.change.path;
  const auto isOlderSelf = [&](const Entry& entry) {
    return entry.change.type == UploadData::Type::Upload && entry.change.path == path;
  };
  // Uploading `a` over `a.b`, `a`, `c` leaves `a`, `c`: the older `a` is spared here so that the
  // new one can take its place in the order. `path` points into `upload`, which may therefore be
  // moved only after both searches.
  std::erase_if(entries, [&](const Entry& entry) {
    return IsWithin(entry.change.path, path) && !isOlderSelf(entry);
  });

  const auto older = std::ranges::find_if(entries, isOlderSelf);
  if (older == entries.end()) {
    entries.push_back(std::move(upload));
  } else {
    *older = std::move(upload);
  }
}

std::vector<UploadData> ChangeQueue::Take(int maxCount) {
  const auto end = entries.begin() + std::min<std::ptrdiff_t>(maxCount, std::ssize(entries));
  std::vector<UploadData> batch;
  for (Entry& entry : std::span(entries.begin(), end)) {
    if (entry.write) {
      // An entry whose owner is gone is dropped but still counts towards `maxCount`, so a batch
      // can be short, or even empty, while entries remain.
      if (!entry.owner.IsAlive()) continue;
      entry.change.UpdateData(entry.write());
    }
    batch.push_back(std::move(entry.change));
  }
  entries.erase(entries.begin(), end);
  return batch;
}

std::vector<UploadData> ChangeQueue::Peek() const {
  std::vector<UploadData> changes;
  for (const Entry& entry : entries) changes.push_back(entry.change);
  return changes;
}

}  // namespace core
