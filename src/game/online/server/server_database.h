#pragma once

#include "engine/scene/component.h"
#include "game/core/save/save_database.h"

namespace online {

/// Keeps the save of a signed-in player on the game server.
/// Not built yet: it acts as if the server never answered.
class ServerDatabase : public engine::Component, public core::ISaveDatabase {
 public:
  using ISaveDatabase::SetValue;

  bool IsUpload() const override { return true; }
  bool IsSettled() const override { return false; }

  engine::Routine GetData(DataCallback) override { co_return; }
  engine::Routine SetValue(const core::Data&, std::vector<core::UploadData>,
                           core::UploadData::Type) override {
    co_return;
  }
  engine::Routine SetAllValue(const core::Data&) override { co_return; }
  engine::Routine DeleteSave(std::function<void()>) override { co_return; }
  engine::Routine GetNickName(NickNameCallback) override { co_return; }
  engine::Routine SetNickName(std::string) override { co_return; }
};

}  // namespace online
