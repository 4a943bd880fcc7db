/*
 * Picks the server's address and sets the game clock from the server's time. `Connect` runs the
 * start-up in order: it waits for the bundles, repeats `IEGetTime` until `isInternetConnected` is
 * set, and only then signs in, so that sign-in finds the clock already set. `IEGetTime` makes a
 * single try and leaves repeating to its caller. Regaining focus sets the clock again.
 */
#include "game/online/server/server_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/services/http.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/time/time_tick.h"
#include "game/online/content/bundles_manager.h"
#include "game/online/server/backoff.h"
#include "game/online/server/hosts.h"
#include "game/online/sign_in/authorization_manager.h"

namespace online {
namespace {

using core::EventBus;

struct TimeResult {
  static void Describe(engine::Fields<TimeResult>& fields) {
    fields.Optional("gameTime", &TimeResult::gameTime);
    fields.Optional("serverTime", &TimeResult::serverTime);
  }

  std::string gameTime;  ///< Only its time of day counts.
  std::string serverTime;
};

struct Times {
  core::TimeGame timeOfDay;
  engine::DateTime now;
};

/// Logs the reason when there are none.
std::optional<Times> ReadTimes(const engine::HttpResponse& response) {
  if (!response.IsSuccess()) {
    ServerManager::LogReadFailure(response);
    return std::nullopt;
  }
  try {
    const auto result = engine::FromJson<TimeResult>(response.body);
    const auto gameTime = engine::DateTime::FromIso(result.gameTime);
    const auto serverTime = engine::DateTime::FromIso(result.serverTime);
    // Caught just below, so an unreadable time ends like malformed JSON: one log line and no
    // times.
    if (!gameTime || !serverTime) throw engine::Error("the server's time is unreadable");
    // A `gameTime` at 08:30:15 gives 8, 30 and 15, and its date is dropped; `serverTime` is kept
    // whole.
    return Times{{gameTime->Hour(), gameTime->Minute(), gameTime->Second()}, *serverTime};
  } catch (const engine::Error& error) {
    engine::LogError("Error: {}", error.what());
    return std::nullopt;
  }
}

void SetClock(core::TimeGame timeOfDay, engine::DateTime now) {
  core::TimeTick::Instance()->SetTime(timeOfDay, now);
}

}  // namespace

ENGINE_REGISTER(ServerManager);

std::string ServerManager::PROD_URL() { return engine::GetSystem<Hosts>().production + "/api/"; }
std::string ServerManager::DEV_URL() { return engine::GetSystem<Hosts>().development + "/api/"; }

std::string ServerManager::URL() {
  const engine::Ref<ServerManager> manager = Instance();
  // Production is the answer also while there is no manager, and `SetUseDevURL` has no effect
  // then.
  return manager && manager->useDevURL ? DEV_URL() : PROD_URL();
}

void ServerManager::SetUseDevURL(bool value) {
  if (const engine::Ref<ServerManager> manager = Instance()) manager->useDevURL = value;
}

void ServerManager::LogReadFailure(const engine::HttpResponse& response) {
  engine::LogError("{}Error: {}", response.IsProtocolError() ? ":HTTP " : "", response.ErrorText());
}

engine::Routine ServerManager::IEGetTime(TimeCallback callback) {
  const auto call = engine::SendHttp({.url = URL_TIME()});
  co_await call;

  const std::optional<Times> times = ReadTimes(call.Result());
  if (!times) {
    EventBus::RaiseEvent(&core::IInternetErrorUIHandler::ShowInternetError);
    // Leaves without calling back or touching `isInternetConnected`, which is how `Connect` sees
    // that it must try again.
    co_return;
  }
  // The callback may be empty. It runs before the flag is set, so the clock is right by the time
  // `Connect` moves on.
  if (callback) callback(times->timeOfDay, times->now);
  isInternetConnected = true;
  EventBus::RaiseEvent(&core::IInternetErrorUIHandler::CloseInternetError);
}

engine::Routine ServerManager::Connect() {
  co_await engine::Until(online::BundlesManager::IsInitialized);
  EventBus::RaiseEvent(&core::ILoadbarUIHandler::ShowLoadbar);
  Backoff backoff;
  while (true) {
    co_await IEGetTime([](core::TimeGame timeOfDay, engine::DateTime now) {
      SetClock(timeOfDay, now);
      engine::LogInfo("Time server: {}", now.ToIso());
    });
    if (isInternetConnected) break;
    // Waits 1, 2, 4 seconds and so on up to 60, with the loading bar up throughout.
    co_await engine::RealSeconds(backoff.Fail());
  }
  AuthorizationManager::SignIn();
  EventBus::RaiseEvent(&core::ILoadbarUIHandler::CloseLoadbar);
}

void ServerManager::OnFocusGained() { GetTime(SetClock); }

}  // namespace online
