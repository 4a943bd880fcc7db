/*
 * Starts the built programs as child processes and judges them from outside, by their exit codes
 * and the lines they print. The fixture gives the processes a temporary data folder, an offscreen
 * window, silent audio and no session bus. Start launches a program, and ExpectRefusal waits for
 * one that should give up. The tests of a clean quit first read the output up to a line that shows
 * the program is running, and then send the signal.
 */
#include "tests/support/program.h"

#include <csignal>

#include "app/frame_loop.h"
#include "engine/platform/services/network_http.h"
#include "engine/platform/window/application.h"
#include "tests/support/world_test.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Programs : public testing::Test {
 protected:
  tools::ChildProcess Start(const std::filesystem::path& program,
                            std::vector<std::string> arguments = {}) {
    // Takes the map as it is at this moment, so a test has to change the environment before it
    // starts a program.
    return {program, std::move(arguments), environment};
  }

  void ExpectRefusal(tools::ChildProcess process, const std::string& reason) {
    const tests::Ending ending = tests::AwaitEnding(process);
    EXPECT_THAT(ending.exitCode, testing::AnyOf(1, 2)) << reason;
    // One matcher stands for exactly one line, so further output fails the test even if the reason
    // is there.
    EXPECT_THAT(ending.lines, ElementsAre(HasSubstr(reason)));
  }

  tests::TemporaryFolder folder;
  const std::filesystem::path game = tests::Program("vireluna");
  const std::filesystem::path server = tests::Program("vireluna-server");
  const std::filesystem::path compiler = tests::Program("vireluna-content");
  // Has to stay below folder, whose path it reads while the fixture is being built.
  std::map<std::string, std::string> environment = {
      {"SDL_VIDEODRIVER", "offscreen"},
      {"SDL_AUDIODRIVER", "dummy"},
      {"XDG_DATA_HOME", folder.Path()},
      {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
  };
};

TEST_F(Programs, TheGameStartsWithDamagedPreferencesAndQuitsCleanlyOnASignal) {
  const auto preferences = folder.Path() / "vireluna/preferences.json";
  engine::WriteFileAtomically(preferences, "{{{");

  for (const int signal : {SIGTERM, SIGINT}) {
    tools::ChildProcess process = Start(game, {"--size", "320x180"});
    while (!process.GetChannel().ReadLine().value().ends_with(kStartedLine)) continue;
    // Before the started line the game may not yet handle the signal, whose default action would
    // end it without exit code 0.
    process.Signal(signal);

    const tests::Ending ending = tests::AwaitEnding(process);
    EXPECT_EQ(ending.exitCode, 0);
    EXPECT_THAT(ending.lines, testing::Contains(HasSubstr("Quitting")));
  }
  EXPECT_EQ(engine::ReadFile(preferences.string() + ".damaged"), "{{{");
}

TEST_F(Programs, TheGameKeepsItsFolderToItsOwnerWithItsShadersInside) {
  namespace fs = std::filesystem;
  const auto data = folder.Path() / "vireluna";
  fs::create_directories(data);  // As an older version left it, readable by all.
  environment["MESA_SHADER_CACHE_DIR"] = "";
  // Mesa's shader cache has to be on, or there would be nothing in cache/shaders for the last
  // check.
  environment["MESA_SHADER_CACHE_DISABLE"] = "false";

  tools::ChildProcess process = Start(game, {"--size", "320x180"});
  while (!process.GetChannel().ReadLine().value().ends_with(kStartedLine)) continue;
  process.Signal(SIGTERM);
  EXPECT_EQ(tests::AwaitEnding(process).exitCode, 0);

  // An exact match: a single right left to the group or to others fails it.
  EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
  EXPECT_FALSE(fs::is_empty(data / "cache/shaders"));
}

TEST_F(Programs, TellTheirVersion) {
  tools::ChildProcess process = Start(game, {"--version"});
  const tests::Ending ending = tests::AwaitEnding(process);
  EXPECT_EQ(ending.exitCode, 0);
  EXPECT_THAT(ending.lines, ElementsAre("vireluna " + engine::Application::Version()));
}

TEST_F(Programs, RefuseABadOptionInOneLine) {
  ExpectRefusal(Start(game, {"--fly"}), "--fly");
  ExpectRefusal(Start(game, {"--size", "640"}), "--size");
  // Well formed, yet a height of 0 is refused as well.
  ExpectRefusal(Start(game, {"--size", "640x0"}), "--size");
  ExpectRefusal(Start(game, {"--server", "ftp://host"}), "--server");
  ExpectRefusal(Start(tests::Program("vireluna-drive"), {"a.lua", "--clock", "noon"}), "--clock");
  ExpectRefusal(Start(tests::Program("vireluna-drive"), {"missing.lua"}), "missing.lua");
  ExpectRefusal(Start(tests::Program("vireluna-bench"), {"--only", "fun"}), "\"fun\"");
  ExpectRefusal(Start(server, {"--port", "70000"}), "--port");
  ExpectRefusal(Start(compiler, {"preview", "icons/wood", "--yaw", "left"}), "--yaw");
}

TEST_F(Programs, TheGameSaysInOneLineWhatItLacks) {
  ExpectRefusal(Start(game, {"--data-dir", "/proc"}), "data folder is not writable");

  // The program alone is copied, so it finds no content near its new place.
  const auto strandedGame = folder.Path() / "bin/vireluna";
  std::filesystem::create_directory(strandedGame.parent_path());
  std::filesystem::copy_file(game, strandedGame);
  ExpectRefusal(Start(strandedGame), "content");

  // SDL's dummy driver offers no OpenGL, unlike the offscreen one that the fixture sets.
  environment["SDL_VIDEODRIVER"] = "dummy";
  ExpectRefusal(Start(game), "OpenGL ES 3.1");
}

TEST_F(Programs, TheServerTellsItsOwnTimeKeepsItsPortAndQuitsOnASignal) {
  // Port 0 lets the system pick a free one, so the greeting has to be read to learn which: it is
  // what follows the last colon.
  tools::ChildProcess process = Start(server, {"--port", "0", "--clock", "2031-02-03T04:05:00"});
  const std::string greeting = process.GetChannel().ReadLine().value();
  const std::string port = greeting.substr(greeting.rfind(':') + 1);
  ExpectRefusal(Start(server, {"--port", port}), "cannot listen on port " + port);

  engine::World world;
  auto& http = engine::ProvideSystem<engine::Http>(std::make_unique<engine::NetworkHttp>());
  const auto call = engine::SendHttp({.url = "http://127.0.0.1:" + port + "/api/times"});
  for (; !call.IsDone(); world.Step(0)) http.WaitForNews(1);
  // Stops at the hour, since the clock runs on from 04:05:00 while the test waits.
  EXPECT_THAT(call.Result().body, HasSubstr(R"("serverTime":"2031-02-03T04:)"));

  process.Signal(SIGTERM);
  EXPECT_EQ(tests::AwaitEnding(process).exitCode, 0);
}

}  // namespace
}  // namespace app
