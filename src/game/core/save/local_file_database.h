#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/platform/file_writer.h"
#include "engine/scene/component.h"
#include "game/core/save/save_database.h"

namespace core {

/// The store of a guest: the whole tree as one JSON file in the data folder, and the nickname in
/// the preferences. Every write replaces the file atomically, whatever the changes name. The tree
/// is turned to text in the frame, and written off it.
///
/// A write that fails, as on a full disk, leaves the last good file. The player is told once, and
/// the latest tree is written again every few seconds until a write succeeds.
class LocalFileDatabase : public engine::Component, public ISaveDatabase {
 public:
  using ISaveDatabase::SetValue;

  static constexpr std::string_view kFileName = "/Game.txt";
  static std::filesystem::path FILE_PATH();
  /// Seconds between the writes of a tree that could not be written.
  static constexpr double kRetrySeconds = 2;

  /// Raised with a key of the string table "UI" and its arguments, for what the player has to be
  /// told: that the file could not be read or had to be mended, and where the old one is kept, or
  /// that a write has failed.
  engine::Signal<std::string, std::vector<std::string>> OnTell;

  /// Whether there is no file.
  bool IsEmpty() const;

  /// The file's tree, or a default one. A file that cannot be read, or is empty, is logged and
  /// set aside under another name, and the player is told where. So is a copy of one that had to
  /// be mended; its tree is the mended one, for the caller to store.
  std::shared_ptr<Data> Read();

  bool IsUpload() const override { return false; }
  /// False while a tree waits to be written again.
  bool IsSettled() const override { return !unwritten; }
  engine::Routine GetData(DataCallback callback) override;
  engine::Routine SetValue(const Data& data, std::vector<UploadData> uploadDatas,
                           UploadData::Type type) override;
  engine::Routine SetAllValue(const Data& data) override;
  engine::Routine DeleteSave(std::function<void()> callback) override;
  engine::Routine GetNickName(NickNameCallback callback) override;
  engine::Routine SetNickName(std::string nickname) override;

 private:
  /// Runs `change`, but never while an unreadable file is still in place. Gives the failure, if
  /// any.
  std::optional<std::string> ChangeFile(const std::function<void()>& change);
  void Update() override;
  /// Hands the tree that waits to the writer.
  void WriteUnwritten();
  /// Takes note of how the last write has ended.
  void HearOutcome();
  /// Keeps trying.
  void Fail(const std::string& failure);
  engine::Routine RetryWrites();
  void Tell(std::string key, std::vector<std::string> arguments = {}) {
    OnTell(std::move(key), std::move(arguments));
  }

  bool isFileUnreadable = false;
  std::string keptOriginal;  ///< The text of the last mended file that has been kept aside.
  /// The JSON of a tree that is not on the disk yet.
  std::shared_ptr<const std::string> unwritten;
  std::uint64_t ticket = 0;            ///< Of its last hand-over to the writer.
  bool isWriting = false;              ///< Whether that has not ended yet.
  bool isPlayerToldOfFailure = false;  ///< Since the last write that succeeded.
  engine::RoutineHandle retries;
  engine::FileWriter writer;
};

}  // namespace core
