#pragma once

// The bodies that the save store exchanges with the game server.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "game/core/save/upload_data.h"

namespace core {
class Data;
}

namespace online {

/// The answer to a read of the profile.
struct UserState {
  static void Describe(engine::Fields<UserState>& fields);

  std::string id;
  std::string nickname;
};

/// The body of a write of the nickname.
struct Nick {
  static void Describe(engine::Fields<Nick>& fields);

  std::string nickname;
};

/// What analytics is told of a failed upload.
struct EventError {
  static void Describe(engine::Fields<EventError>& fields);

  std::string serverError;
  std::string uid;
  std::string stateJson;  ///< The body of the request.
};

/// `{"data": [{"path": ..., "type": ..., "data": ...}, ...]}`, and an addition's "index" too.
std::string PatchBody(const std::vector<core::UploadData>& changes);

/// Whether the body of a refused patch says that the account has no state to patch.
bool IsMissingState(std::string_view body);

/// The tree in the answer to a read of the state; none for a player who has no state yet. Throws
/// `engine::Error` for a garbled answer, which must never pass for a new player.
std::shared_ptr<core::Data> ReadAccountResult(std::string_view body);

}  // namespace online
