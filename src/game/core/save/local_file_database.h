#pragma once

#include <filesystem>

#include "engine/scene/component.h"
#include "game/core/save/save_database.h"

namespace core {

/// The store of a guest: the whole tree as one JSON file in the data folder, and the nickname in
/// the preferences. Every write replaces the file atomically, whatever the changes name. A write
/// that fails is logged and leaves the last good file; the next one makes up for it.
class LocalFileDatabase : public engine::Component, public ISaveDatabase {
 public:
  using ISaveDatabase::SetValue;

  static constexpr std::string_view kFileName = "/Game.txt";
  static std::filesystem::path FILE_PATH();

  /// Whether there is no file.
  bool IsEmpty() const;

  /// The file's tree, or a default one. A file that cannot be read is logged, and kept beside the
  /// new one under another name.
  std::shared_ptr<Data> Read();

  bool IsUpload() const override { return false; }
  bool IsSettled() const override { return true; }
  engine::Routine GetData(DataCallback callback) override;
  engine::Routine SetValue(const Data& data, std::vector<UploadData> uploadDatas,
                           UploadData::Type type) override;
  engine::Routine SetAllValue(const Data& data) override;
  engine::Routine DeleteSave(std::function<void()> callback) override;
  engine::Routine GetNickName(NickNameCallback callback) override;
  engine::Routine SetNickName(std::string nickname) override;

 private:
  /// Runs `change`, but never while an unreadable file is still in place. Logs any failure.
  void ChangeFile(const std::function<void()>& change);

  bool isFileUnreadable = false;
};

}  // namespace core
