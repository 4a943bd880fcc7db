#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "game/core/save/upload_data.h"

namespace core {

class Data;

/// A place where the save tree is kept. The caller starts each routine, and may wait for it.
/// A routine that is handed a tree reads it before its first wait, and never afterwards.
class ISaveDatabase {
 public:
  using DataCallback = std::function<void(std::shared_ptr<Data>)>;
  using NickNameCallback = std::function<void(std::string userId, std::string nickname)>;

  virtual ~ISaveDatabase() = default;

  /// Whether the store is too busy to be handed another batch.
  virtual bool IsUpload() const = 0;

  /// Whether every change and tree that it was handed has been stored: none waits or is under way.
  virtual bool IsSettled() const = 0;

  /// Calls `callback` once, with the stored tree, or with a default one when there is none.
  virtual engine::Routine GetData(DataCallback callback) = 0;

  /// Stores a group of changes of one kind, which have been made to `data`.
  virtual engine::Routine SetValue(const Data& data, std::vector<UploadData> uploadDatas,
                                   UploadData::Type type) = 0;

  /// Stores one change.
  engine::Routine SetValue(const Data& data, const UploadData& uploadData) {
    return SetValue(data, {uploadData}, uploadData.type);
  }

  virtual engine::Routine SetAllValue(const Data& data) = 0;

  /// Deletes the stored tree, and then calls `callback` unless it is empty.
  virtual engine::Routine DeleteSave(std::function<void()> callback) = 0;

  virtual engine::Routine GetNickName(NickNameCallback callback) = 0;
  virtual engine::Routine SetNickName(std::string nickname) = 0;

  /// Whether the store logs every change that it is handed.
  bool ShowDebug() const { return showDebug; }
  void SetShowDebug(bool show) { showDebug = show; }

 private:
  bool showDebug = false;
};

}  // namespace core
