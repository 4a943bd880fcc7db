#pragma once

#include <functional>
#include <string>

#include "engine/base/values/date_time.h"
#include "game/core/singleton.h"
#include "game/core/time/time_game.h"

namespace engine {
struct HttpResponse;
}

namespace online {

/// Knows the game server's addresses, sets the game clock by the server's, and then signs in.
class ServerManager : public core::Singleton<ServerManager> {
 public:
  using TimeCallback = std::function<void(core::TimeGame, engine::DateTime)>;

  static std::string PROD_URL();
  static std::string DEV_URL();
  static std::string URL();  ///< One of the two, as the player data says.
  /// The player data's choice of server, which the player manager passes on.
  static void SetUseDevURL(bool value);
  static std::string URL_TIME() { return URL() + "times"; }
  static std::string URL_STATES() { return URL() + "public/states"; }
  static std::string URL_STATES_PARTS() { return URL() + "public/states/parts"; }
  static std::string URL_PROFILE() { return URL() + "public/users/profile"; }
  static std::string URL_LEADERBOARD() { return URL() + "public/leaderboards"; }
  static std::string URL_COMPETITION() { return URL() + "public/competitions"; }
  static std::string URL_ADD_COMPETITION() { return URL() + "public/states/competitions"; }

  /// Logs why a read of the server has failed.
  static void LogReadFailure(const engine::HttpResponse& response);

  /// Asks once for the time of day and the date. A failure shows the internet-error panel.
  void GetTime(TimeCallback callback) { StartRoutine(IEGetTime(std::move(callback))); }
  engine::Routine IEGetTime(TimeCallback callback);

  /// Whether the server has ever told the time in this run.
  bool IsInternetConnected() const { return isInternetConnected; }

 private:
  void Start() override { StartRoutine(Connect()); }
  void OnFocusGained() override;
  engine::Routine Connect();

  bool isInternetConnected = false;
  bool useDevURL = false;
};

}  // namespace online
