#include "tests/support/program.h"

#include <csignal>

#include "app/frame_loop.h"
#include "engine/platform/application.h"
#include "tests/support/world_test.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Programs : public testing::Test {
 protected:
  tools::ChildProcess Start(const std::filesystem::path& program,
                            std::vector<std::string> arguments = {}) {
    return {program, std::move(arguments), environment};
  }

  void ExpectRefusal(tools::ChildProcess process, const std::string& reason) {
    const tests::Ending ending = tests::AwaitEnding(process);
    EXPECT_THAT(ending.exitCode, testing::AnyOf(1, 2)) << reason;
    EXPECT_THAT(ending.lines, ElementsAre(HasSubstr(reason)));
  }

  tests::TemporaryFolder folder;
  const std::filesystem::path game = tests::Program("vireluna");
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
    process.Signal(signal);

    const tests::Ending ending = tests::AwaitEnding(process);
    EXPECT_EQ(ending.exitCode, 0);
    EXPECT_THAT(ending.lines, testing::Contains(HasSubstr("Quitting")));
  }
  EXPECT_EQ(engine::ReadFile(preferences.string() + ".damaged"), "{{{");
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
  ExpectRefusal(Start(game, {"--size", "640x0"}), "--size");
  ExpectRefusal(Start(game, {"--server", "ftp://host"}), "--server");
  ExpectRefusal(Start(tests::Program("vireluna-drive"), {"a.lua", "--clock", "noon"}), "--clock");
  ExpectRefusal(Start(tests::Program("vireluna-drive"), {"missing.lua"}), "missing.lua");
  ExpectRefusal(Start(tests::Program("vireluna-bench"), {"--only", "fun"}), "\"fun\"");
}

TEST_F(Programs, TheGameSaysInOneLineWhatItLacks) {
  ExpectRefusal(Start(game, {"--data-dir", "/proc"}), "data folder is not writable");

  const auto strandedGame = folder.Path() / "bin/vireluna";
  std::filesystem::create_directory(strandedGame.parent_path());
  std::filesystem::copy_file(game, strandedGame);
  ExpectRefusal(Start(strandedGame), "content");

  environment["SDL_VIDEODRIVER"] = "dummy";
  ExpectRefusal(Start(game), "OpenGL ES 3.1");
}

}  // namespace
}  // namespace app
