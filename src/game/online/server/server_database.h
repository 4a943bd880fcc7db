#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/save/save_database.h"
#include "game/online/server/backoff.h"
#include "game/online/server/unsent_changes.h"

namespace engine {
struct HttpResponse;
}

namespace online {

struct AuthorizationAccount;

/// Keeps the save of a signed-in player on the game server.
///
/// Each account's changes wait in a list of their own, which a file keeps from one run to the next
/// (see `UnsentChanges`), and an account's first read of a run sends what an earlier one left. The
/// lists are sent one request at a time, in order, with the newest token of their account. A
/// request that fails is tried again, each time a little later (see `Backoff`); one that the server
/// refuses for good is logged once and dropped. A patch for a state that the server no longer has
/// drops the changes that wait, and raises `OnStateMissing`.
class ServerDatabase : public engine::Component, public core::ISaveDatabase {
 public:
  /// From this many failed uploads in a row on, each shows the internet-error panel.
  static constexpr int MAX_COUNT_SEND = 3;
  /// The folder of the data folder that holds the unsent changes.
  static constexpr std::string_view UNSENT_FOLDER = "Unsent";

  /// The "Authorization" header of the account that is signed in.
  static std::string GetToken();

  /// The name of the file that keeps an account's unsent changes; empty for none. It tells accounts
  /// apart by their kind and name, and holds no secret.
  static std::string UnsentFileName(const AuthorizationAccount* account);

  using ISaveDatabase::SetValue;

  /// Never: each account's changes are merged while they wait.
  bool IsUpload() const override { return false; }
  bool IsSettled() const override;

  /// Whether the last upload failed, so that the next one waits to be tried again.
  bool IsRetrying() const { return uploadBackoff.Failures() > 0; }

  engine::Routine GetData(DataCallback callback) override;
  engine::Routine SetValue(const core::Data& data, std::vector<core::UploadData> uploadDatas,
                           core::UploadData::Type type) override;
  engine::Routine SetAllValue(const core::Data& data) override;
  engine::Routine DeleteSave(std::function<void()> callback) override;
  engine::Routine GetNickName(NickNameCallback callback) override;
  engine::Routine SetNickName(std::string nickname) override;

  /// Raised when the server has no state to patch for the account that is signed in. Only a whole
  /// tree can mend that.
  engine::Signal<> OnStateMissing;

 private:
  /// The unsent changes of one account.
  struct Queue {
    std::string name;   ///< `UnsentFileName`.
    std::string token;  ///< The newest "Authorization" header.
    UnsentChanges unsent;
  };

  void Update() override;
  /// Cuts the waits short: a quit has only a few seconds.
  void OnQuit() override;

  /// Of the account that is signed in, with what an earlier run left of it.
  Queue& SignedInQueue();
  engine::Routine Deliver(Queue& queue);
  engine::Routine CreateState(std::string tree, Queue& queue);
  engine::Routine ReleaseQueueNextFrame();
  /// Counts a failure of the call that `backoff` follows, and waits as long as it says.
  engine::Wait RetryWait(Backoff& backoff) const;
  /// Logs a refusal for good, and reports it, unless it is the same as the last one.
  void ReportRefusal(std::string_view label, const engine::HttpResponse& response,
                     const std::string& body);

  std::vector<std::unique_ptr<Queue>> queues;  ///< Each account's, once it has been used.
  Backoff uploadBackoff;
  std::string lastRefusal;  ///< The last one that was logged.
  bool isQuitting = false;
  int quits = 0;  ///< Each cuts the waits that are running short.

  // Each of these holds the queues.
  bool stopUpload = false;  ///< One of their requests is on its way.
  int loadData = 0;         ///< Reads of the state that are running.
  int isDeleteData = 0;     ///< Deletes that are running.

  std::string userId;  ///< The account's, once its profile has been read; for error reports.
};

}  // namespace online
