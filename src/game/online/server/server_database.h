#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "game/core/save/save_database.h"

namespace online {

/// Keeps the save of a signed-in player on the game server.
///
/// Changes leave one request at a time, in order, and each is repeated until it succeeds. Every
/// request acts for the account that was signed in when it was made, however long it takes.
class ServerDatabase : public engine::Component, public core::ISaveDatabase {
 public:
  /// From this many failed uploads in a row on, each shows the internet-error panel.
  static constexpr int MAX_COUNT_SEND = 3;

  /// The "Authorization" header of the account that is signed in.
  static std::string GetToken();

  using ISaveDatabase::SetValue;

  bool IsUpload() const override { return !needUploadDatas.empty(); }
  bool IsSettled() const override { return !IsUpload() && !stopUpload && isDeleteData == 0; }

  engine::Routine GetData(DataCallback callback) override;
  engine::Routine SetValue(const core::Data& data, std::vector<core::UploadData> uploadDatas,
                           core::UploadData::Type type) override;
  engine::Routine SetAllValue(const core::Data& data) override;
  engine::Routine DeleteSave(std::function<void()> callback) override;
  engine::Routine GetNickName(NickNameCallback callback) override;
  engine::Routine SetNickName(std::string nickname) override;

 private:
  struct RequestData {
    core::UploadData::Type type;  ///< `Replace` sends a whole tree, the others a patch.
    std::string body;
    std::string token;
  };

  void Update() override;
  engine::Routine Deliver(RequestData request);
  engine::Routine CreateState(std::string tree, std::string token);
  engine::Routine ReleaseQueueNextFrame();

  std::deque<RequestData> needUploadDatas;  ///< Oldest first, without the one that is on its way.
  int currentCountSend = 0;                 ///< Failed uploads in a row.

  // Each of these holds the queue.
  bool stopUpload = false;  ///< One of its requests is on its way.
  int loadData = 0;         ///< Reads of the state that are running.
  int isDeleteData = 0;     ///< Deletes that are running.

  std::string userId;  ///< The account's, once its profile has been read; for error reports.
};

}  // namespace online
