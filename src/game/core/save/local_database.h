#pragma once

#include <filesystem>

#include "engine/platform/files.h"
#include "game/core/save/local_file_database.h"

namespace core {

/// A store that only lists the changes, one line for each path, and never gives them back. No kind
/// of account selects it. It keeps the nickname as the guest's store does.
class LocalDatabase : public LocalFileDatabase {
 public:
  using ISaveDatabase::SetValue;

  explicit LocalDatabase(const std::filesystem::path& folder = engine::ProgramFolder())
      : file(folder.string().append(kFileName)) {}

  engine::Routine GetData(DataCallback callback) override;
  engine::Routine SetValue(const Data& data, std::vector<UploadData> uploadDatas,
                           UploadData::Type type) override;
  engine::Routine SetAllValue(const Data&) override { co_return; }
  engine::Routine DeleteSave(std::function<void()> callback) override;

 private:
  std::filesystem::path file;
};

}  // namespace core
