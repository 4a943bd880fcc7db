#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/fields/value.h"
#include "game/online/server/server_database.h"

namespace tests {

/// A server store without a network. It applies one request a frame, as the real backend would.
class FakeServer : public online::ServerDatabase {
 public:
  bool IsUpload() const override { return requests.size() > 1; }
  bool IsSettled() const override { return requests.empty(); }

  engine::Routine GetData(DataCallback callback) override;
  engine::Routine SetValue(const core::Data& data, std::vector<core::UploadData> uploadDatas,
                           core::UploadData::Type type) override;
  engine::Routine SetAllValue(const core::Data& data) override;
  engine::Routine DeleteSave(std::function<void()> callback) override;
  engine::Routine GetNickName(NickNameCallback callback) override;
  engine::Routine SetNickName(std::string) override { co_return; }

  engine::Value state;  ///< Null while the account has none.
  bool acceptsWrites = true;
  std::vector<std::vector<core::UploadData>> groups;  ///< All that it was handed.

 private:
  void Update() override;

  std::deque<std::function<void()>> requests;
};

/// The tree as plain data, without the energy, which is not recorded at every change.
std::string WithoutEnergy(engine::Value tree);

}  // namespace tests
