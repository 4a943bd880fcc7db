#include "app/game.h"

#include "engine/assets/loading.h"
#include "engine/assets/remote_content.h"
#include "engine/audio/speakers.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/network_http.h"
#include "engine/platform/preferences.h"

namespace app {
namespace {

constexpr std::string_view kFirstScene = "MainMenuScene";

void ProvideDevice(const Options& options) {
  const auto folder = options.dataFolder.empty() ? PlayersDataFolder() : options.dataFolder;
  engine::ProvideSystem(std::make_unique<engine::Application>(folder));
  engine::ProvideSystem(std::make_unique<engine::Window>(options.window));
  engine::GetSystem<engine::Input>();
  engine::GetSystem<engine::Preferences>();
}

void ProvideOnlineServices(const Options& options) {
  engine::ProvideSystem<engine::Http>(std::make_unique<engine::NetworkHttp>());
  engine::ProvideSystem(std::make_unique<engine::RemoteContent>(engine::RemoteContent::Settings{
      .cacheFolder = engine::GetSystem<engine::Application>().CacheFolder(),
      .url = options.server.empty() ? "" : options.server + "/content/",
  }));
}

}  // namespace

Game::Game(const Options& options) {
  ProvideDevice(options);
  ProvideOnlineServices(options);
  // Last, so that a sound driver's chatter does not bury the reason for a failed start.
  if (options.hasSound) engine::GetSystem<engine::Speakers>();

  const engine::Operation<> loading = engine::LoadScene(kFirstScene);
  while (!loading.IsDone()) world.Step(0);
  if (!loading.Succeeded()) throw engine::Error("{}", loading.ErrorText());
}

void Game::Quit(const std::function<void()>& runFrame) {
  world.BeginQuit();
  while (world.IsQuitHeld()) runFrame();
}

}  // namespace app
