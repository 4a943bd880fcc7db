#include "app/game.h"

#include "app/desktop_sign_in.h"
#include "backend/backend.h"
#include "engine/assets/loading.h"
#include "engine/assets/remote_content.h"
#include "engine/audio/speakers.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/desktop_keyring.h"
#include "engine/platform/services/device.h"
#include "engine/platform/services/in_process_http.h"
#include "engine/platform/services/network_http.h"
#include "engine/platform/window/application.h"
#include "engine/platform/window/input.h"
#include "game/online/server/hosts.h"
#include "game/player/developer_options.h"

namespace app {
namespace {

constexpr std::string_view kFirstScene = "MainMenuScene";

void ProvideDesktop() {
  engine::ProvideSystem<engine::Device>(std::make_unique<engine::DesktopDevice>("Vireluna"));
  engine::ProvideSystem<engine::Keyring>(
      std::make_unique<engine::DesktopKeyring>(engine::DataFolder()));
}

/// Mesa keeps compiled shaders in the desktop's cache folder, where they would outlive the game,
/// unless it is told otherwise before GL starts. It makes no more than the last folder of the path.
/// A player's own choice stands, but not that of an earlier game in this process.
void KeepShadersInTheCache() {
  static std::string ours;
  const char* chosen = std::getenv("MESA_SHADER_CACHE_DIR");
  if (chosen && *chosen && ours != chosen) return;

  const std::filesystem::path shaders =
      engine::GetSystem<engine::Application>().CacheFolder() / "shaders";
  std::error_code ignored;  // Without the folder, Mesa keeps nothing.
  std::filesystem::create_directories(shaders, ignored);
  ours = shaders.string();
  setenv("MESA_SHADER_CACHE_DIR", ours.c_str(), /*replace=*/1);
}

void ProvideDevice(const Options& options) {
  const auto folder = options.dataFolder.empty() ? PlayersDataFolder() : options.dataFolder;
  engine::ProvideSystem(std::make_unique<engine::Application>(folder));
  // Older versions left the player's own folder readable by all.
  std::error_code ignored;
  if (options.dataFolder.empty()) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
  }
  KeepShadersInTheCache();
  engine::ProvideSystem(std::make_unique<engine::Window>(options.window));
  engine::GetSystem<engine::Input>();
  engine::GetSystem<engine::Preferences>();
  options.provideDesktop ? options.provideDesktop() : ProvideDesktop();
  engine::GetSystem<player::DeveloperOptions>().useCheatHUD = options.useCheatHUD;
}

void UseBuiltInBackend(const Options& options) {
  backend::Backend::Settings settings{.dataFolder = engine::DataFolder() / "server"};
  settings.timeOfDay = options.timeOfDay.value_or(settings.timeOfDay);
  engine::ProvideSystem<engine::Http>(std::make_unique<engine::InProcessHttp>(
      [backend = std::make_shared<backend::Backend>(settings)](const engine::HttpRequest& request) {
        return backend->Answer(request);
      }));
}

void UseServer(const std::string& url) {
  engine::ProvideSystem<engine::Http>(std::make_unique<engine::NetworkHttp>());
  auto& hosts = engine::GetSystem<online::Hosts>();
  hosts.production = hosts.development = hosts.content = url;
}

void ProvideOnlineServices(const Options& options) {
  options.server.empty() ? UseBuiltInBackend(options) : UseServer(options.server);
  ProvideDesktopSignIn();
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
