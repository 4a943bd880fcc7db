#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "backend/accounts.h"
#include "backend/competitions.h"
#include "backend/ecology.h"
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
///     GET   /api/public/leaderboards    the running competition; needs no token
///     GET   /api/public/competitions    its ranking, {"statisticCompetition": [...]}; needs no
///     token POST  /api/public/states/competitions   {"amountMoney": n}, gold earned while it works
///     GET   /content/catalogue.json     and each pack that it lists
///     GET   /fenwick-game/Assets/versionConfig.txt
///
/// The rest under /api/public needs the header "Authorization: Bearer TOKEN". The secret of a
/// sign-in is the device's own, which binds the account to it (see `Accounts::SignIn`); it may be
/// left out by clients that have none. A request that is larger than an account's state may be, or
/// that would make the state larger, gets 413.
///
/// Letters wait on an account (see `PlantLetter` and `Competitions`) until its state is next read:
/// then they are put at the end of its mail, in the stored state as in the answer, so that they
/// come once. An account without a state keeps them waiting.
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

  explicit Backend(Settings wanted);

  /// Only the path of the request's address counts. Never throws.
  engine::HttpResponse Answer(const engine::HttpRequest& request);

  /// Bytes of the largest body that it takes, and its answer to any larger one.
  size_t LargestBody() const { return settings.largestState; }
  engine::HttpResponse RefuseLargeBody() const;

  // For tests that play against it. Each throws `engine::Error` for what it cannot do.

  /// `{"phase": "in-work" | "break" | "await-start", "endsIn": seconds}`, as `Competitions::Move`;
  /// gives the status.
  engine::Value MoveCompetition(const engine::Value& request);
  /// Leaves a letter waiting on the account of that login, which is made if need be.
  void PlantLetter(std::string_view login, const engine::Value& letter);
  /// `[{"nickname": ..., "wealth": gold, "ecology": 0 to 100}, ...]`.
  void AddRivals(const engine::Value& rivals);
  /// As "public/competitions" answers now.
  engine::Value Ranking();

 private:
  engine::HttpResponse Route(const engine::HttpRequest& request);
  engine::HttpResponse AnswerPlayer(std::string_view call, const Account& account,
                                    const std::string& body);
  engine::HttpResponse Times() const;
  engine::HttpResponse SignIn(const std::string& body);
  engine::HttpResponse ReadState(const Account& account);
  engine::HttpResponse ReplaceState(const Account& account, const std::string& body);
  engine::HttpResponse PatchState(const Account& account, const std::string& body);
  engine::HttpResponse ReportAmount(const Account& account, const std::string& body);
  /// In the account's turn: puts its waiting letters into its state.
  void DeliverLetters(const Account& account, engine::Value& state);
  /// Throws a refusal when the state is too large.
  void WriteState(const Account& account, const engine::Value& state) const;
  engine::HttpResponse VersionFile() const;
  engine::HttpResponse ContentFile(std::string_view name) const;

  /// What the data folder holds. Its parts refer to each other, so it stays in place as a backend
  /// is moved.
  struct Stores {
    explicit Stores(const Settings& settings)
        : accounts(settings.dataFolder),
          ecology(settings.contentFolder),
          competitions(settings.dataFolder, accounts, ecology) {}

    Accounts accounts;
    Ecology ecology;
    Competitions competitions;
  };

  Settings settings;
  std::unique_ptr<Stores> stores = std::make_unique<Stores>(settings);
  engine::DateTime startedAt = engine::DeviceNow();
};

}  // namespace backend
