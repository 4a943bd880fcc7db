/*
 * Runs the backend's server as a process until SIGTERM or SIGINT. `main` collects the options and
 * hands them to `Serve`, which blocks the signals, starts the host and then loops, waiting for a
 * signal and moving a clock given by `--clock` along on each timeout.
 */
#include <csignal>

#include "app/command_line.h"
#include "app/options.h"
#include "engine/base/log.h"
#include "engine/platform/window/application.h"
#include "tools/server/http_host.h"

namespace {

constexpr int kDefaultPort = 8470;
constexpr int kLastPort = 65535;
constexpr timespec kClockStep{.tv_nsec = 100'000'000};

/// Blocks the signals that end the server, for all threads to come, so that they can be waited for.
sigset_t HoldQuitSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(const std::filesystem::path& dataFolder, int port,
           std::optional<engine::DateTime> clock) {
  // Must come before the host starts its threads, which inherit the mask; a thread without it
  // would let the signal kill the process.
  const sigset_t quitSignals = HoldQuitSignals();
  const engine::Application application(dataFolder);
  const auto start = std::chrono::steady_clock::now();
  engine::SetDeviceClock(clock);

  const server::HttpHost host({.dataFolder = application.DataFolder()}, port);
  engine::LogInfo("Listening on {}", host.Url());
  // A timeout, after 0.1 s, gives -1 and goes round again. A signal gives its number and ends the
  // loop, after which the host is destroyed.
  while (sigtimedwait(&quitSignals, nullptr, &kClockStep) < 0) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Reckoned from the start, so that late steps do not add up: 2.5 s in, it is the given time
    // plus 2.5 s.
    if (clock) engine::SetDeviceClock(clock->AddSeconds(elapsed.count()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  int port = kDefaultPort;
  std::filesystem::path dataFolder;
  std::optional<engine::DateTime> clock;

  app::CommandLine commandLine("vireluna-server",
                               "Serves the game's backend over HTTP, on loopback.");
  commandLine.Add("--port", "N", fmt::format("0 for any that is free (default: {})", kDefaultPort),
                  [&](const std::string& text) { port = app::ReadNumber(text, 0, kLastPort); });
  commandLine.Add("--data-dir", "DIR",
                  "For accounts and saves (default: server/ in the game's data folder)",
                  [&](const std::string& text) { dataFolder = text; });
  commandLine.Add("--clock", "ISO-TIME", "Where its clock starts (default: now)",
                  [&](const std::string& text) { clock = app::ReadTime(text); });
  return commandLine.Run(argc, argv, [&] {
    Serve(dataFolder.empty() ? app::PlayersDataFolder() / "server" : dataFolder, port, clock);
  });
}
