#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "backend/accounts.h"
#include "engine/assets/remote_content.h"
#include "engine/base/values/date_time.h"
#include "engine/platform/services/http.h"

namespace backend {

/// The game server and the content host in one. It answers one request at a time.
///
///     GET   /api/times                  the date, and the time of day in the game
///     POST  /api/sign-in                {"login": name} gives {"token": ...}, without a password
///     GET   /api/public/states          the account's save; POST replaces it, DELETE removes it
///     POST  /api/public/states/parts    a patch, as patch.h describes it
///     GET   /api/public/users/profile   its id and nickname; PATCH sets the nickname
///     GET   /content/catalogue.json     and each pack that it lists
///     GET   /fenwick-game/Assets/versionConfig.txt
///
/// All under /api/public needs the header "Authorization: Bearer TOKEN".
class Backend {
 public:
  /// A file of this name in the data folder is served in place of the backend's own, which accepts
  /// just the version that it was built with.
  static constexpr std::string_view kVersionFile = "versionConfig.txt";

  struct Settings {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder = engine::ShippedContentFolder();
    engine::TimeSpan timeOfDay = engine::TimeSpan::FromHours(13);  ///< In the game, at the start.
  };

  explicit Backend(Settings settings);

  /// Only the path of the request's address counts. Never throws.
  engine::HttpResponse Answer(const engine::HttpRequest& request);

 private:
  engine::HttpResponse Route(const engine::HttpRequest& request);
  engine::HttpResponse AnswerPlayer(std::string_view call, Account& account,
                                    const std::string& body);
  engine::HttpResponse Times() const;
  engine::HttpResponse SignIn(const std::string& body);
  engine::HttpResponse ReadState(const Account& account) const;
  engine::HttpResponse ReplaceState(const Account& account, const std::string& body) const;
  engine::HttpResponse PatchState(const Account& account, const std::string& body) const;
  engine::HttpResponse VersionFile() const;
  engine::HttpResponse ContentFile(std::string_view name) const;

  Settings settings;
  Accounts accounts;
  engine::DateTime startedAt = engine::DeviceNow();
};

}  // namespace backend
