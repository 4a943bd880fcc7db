#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/file_writer.h"
#include "game/core/save/change_queue.h"
#include "game/core/save/upload_data.h"

namespace online {

/// What one request to the game server carries for an account's state.
struct StateRequest {
  bool isWhole = false;  ///< The whole tree, or else a patch.
  std::string body;
};

/// One account's changes that the game server has not taken yet, kept in a file of their own so
/// that a kill or a quit loses none of them. Each change to the list replaces the file atomically,
/// as the guest's save is replaced, off the frame, and once the server has taken everything there
/// is no file.
///
/// A whole tree goes first, and stands for every change that was made before it. The changes after
/// it are merged as the change queue merges them: however long the server stays away, a path that
/// changes again and again waits once.
class UnsentChanges {
 public:
  static constexpr int kPatchSize = 100;  ///< The most changes in one patch.

  /// Takes over what an earlier run has left in `file`; an empty path keeps the list in memory
  /// only. A file that cannot be read is logged and set aside.
  explicit UnsentChanges(std::filesystem::path file);

  /// Whether nothing waits, and nothing is on its way.
  bool IsEmpty() const { return !isSending && !HasNext(); }
  /// Whether a request waits, while none is on its way.
  bool HasNext() const { return !isSending && (tree || !changes.IsEmpty()); }
  /// Whether a request is on its way.
  bool IsSending() const { return isSending; }

  void AddTree(std::string json);
  void Add(const std::vector<core::UploadData>& additions);

  /// Sets the next request on its way: the whole tree if there is one, or else a patch of the
  /// oldest changes. It stays in the list until it is forgotten.
  StateRequest Send();
  /// The request on its way is done with: the server has taken it, or refused it for good.
  void Forget();
  /// Forgets the changes that wait, but not a whole tree.
  void ForgetChanges();
  /// Forgets everything.
  void Clear();

 private:
  void Write();
  /// Logs the first of a run of failed writes.
  void HearOutcome();

  std::filesystem::path file;
  std::unique_ptr<engine::FileWriter> writer = std::make_unique<engine::FileWriter>();
  std::optional<std::string> tree;  ///< Waits ahead of `changes`.
  core::ChangeQueue changes;
  bool isSending = false;
  std::optional<std::string> sendingTree;      ///< On its way, if it is a whole tree,
  std::vector<core::UploadData> sendingPatch;  ///< or else these are.
  bool isWriteFailing = false;                 ///< Logged once until a write succeeds.
};

}  // namespace online
