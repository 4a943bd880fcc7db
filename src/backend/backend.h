#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "backend/accounts.h"
#include "engine/assets/remote_content.h"
#include "engine/base/values/date_time.h"
#include "engine/platform/services/http.h"

namespace backend {

/// The game server and the content host in one. Any thread may ask it: the calls of one account
/// take turns, and those of different accounts never wait for each other.
///
///     GET   /api/times                  the date, and the time of day in the game
///     POST  /api/sign-in                {"login": name, "secret": ...} gives {"token": ...}
///     GET   /api/public/states          the account's save; POST replaces it, DELETE removes it
///     POST  /api/public/states/parts    a patch, as patch.h describes it
///     GET   /api/public/users/profile   its id and nickname; PATCH sets the nickname
///     GET   /content/catalogue.json     and each pack that it lists
///     GET   /fenwick-game/Assets/versionConfig.txt
///
/// All under /api/public needs the header "Authorization: Bearer TOKEN". The secret of a sign-in
/// is the device's own, which binds the account to it (see `Accounts::SignIn`); it may be left out
/// by clients that have none. A request that is larger than an account's state may be, or that
/// would make the state larger, gets 413.
class Backend {
 public:
  /// A file of this name in the data folder is served in place of the backend's own, which accepts
  /// just the version that it was built with.
  static constexpr std::string_view kVersionFile = "versionConfig.txt";

  struct Settings {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder = engine::ShippedContentFolder();
    engine::TimeSpan timeOfDay = engine::TimeSpan::FromHours(13);  ///< In the game, at the start.
    size_t largestState = 8 << 20;  ///< Bytes of an account's state, as JSON, and of a request.
  };

  explicit Backend(Settings settings);

  /// Only the path of the request's address counts. Never throws.
  engine::HttpResponse Answer(const engine::HttpRequest& request);

  /// Bytes of the largest body that it takes, and its answer to any larger one.
  size_t LargestBody() const { return settings.largestState; }
  engine::HttpResponse RefuseLargeBody() const;

 private:
  engine::HttpResponse Route(const engine::HttpRequest& request);
  engine::HttpResponse AnswerPlayer(std::string_view call, const Account& account,
                                    const std::string& body);
  engine::HttpResponse Times() const;
  engine::HttpResponse SignIn(const std::string& body);
  engine::HttpResponse ReadState(const Account& account);
  engine::HttpResponse ReplaceState(const Account& account, const std::string& body);
  engine::HttpResponse PatchState(const Account& account, const std::string& body);
  /// Throws a refusal when the state is too large.
  void WriteState(const Account& account, const engine::Value& state) const;
  engine::HttpResponse VersionFile() const;
  engine::HttpResponse ContentFile(std::string_view name) const;

  Settings settings;
  Accounts accounts;
  engine::DateTime startedAt = engine::DeviceNow();
};

}  // namespace backend
