/*
 * Plays short Lua scripts against the real game and compares the reason for failure, where an
 * empty text means success. Extra verbs registered here make the game log an error, die or exit
 * badly on demand. Scripts that share a folder with the test can start from saves it wrote there,
 * and the test can read what the game left behind.
 */
#include <csignal>

#include "engine/platform/files.h"
#include "tests/support/world_test.h"
#include "tools/drive/journey.h"
#include "tools/drive/script.h"
#include "tools/support/prepared_save.h"

namespace drive {
namespace {

using engine::Value;
using testing::HasSubstr;
using tools::ScriptedGame;

// Stand-ins for a game that misbehaves.

Value LogAnError(ScriptedGame&, const Arguments& arguments) {
  engine::LogError("{}", arguments.Text(0));
  return {};
}

// SIGKILL can't be caught, so the process vanishes with no handler run and no exit code of its
// own.
Value Crash(ScriptedGame&, const Arguments&) { return raise(SIGKILL); }

// Nothing goes wrong while the script runs. Only when the process exits does the handler replace
// its code with 23, by `_Exit`, which skips the remaining handlers.
Value FailAtExit(ScriptedGame&, const Arguments&) {
  return std::atexit([] { std::_Exit(23); });
}

// The count lives as long as its process, so seeing 1 again shows that a restart really began a
// new one.
Value CountInAStatic(ScriptedGame&, const Arguments&) {
  static int count = 0;
  return ++count;
}

// Initialising this constant registers the verbs before `main` runs.
const bool kIsAdded = AddGameVerbs({
    {"game.log_error", LogAnError},
    {"game.crash", Crash},
    {"game.fail_at_exit", FailAtExit},
    {"game.count", CountInAStatic},
});

/// Why the script fails; empty when it passes. It lies in `folder`, and the game's data below that.
std::string Play(const std::string& source, const tests::TemporaryFolder& folder = {}) {
  engine::WriteFileAtomically(folder.Path() / "test.lua", source);
  Journey journey({.options = {.dataFolder = folder.Path() / "data"}, .outFolder = folder.Path()},
                  folder.Path());
  try {
    RunScript(folder.Path() / "test.lua", journey);
    // Inside the `try`, because some failures can be known only at the end, such as an expected
    // error that never came.
    journey.Finish();
    return "";
  } catch (const engine::Error& error) {
    return error.what();
  }
}

TEST(Script, ARestartKeepsNothingButFilesAndTheClock) {
  // The clock carries over: from 12:00:00, 2.5 s of waiting and 600 s of absence make 12:10:02 in
  // whole seconds.
  EXPECT_EQ(Play(R"(
    start {}
    game.count()
    expect_equal(game.count(), 2)
    wait(2.5)
    restart { after = 600 }
    expect_equal(game.count(), 1)
    expect_equal(clock(), "2026-06-01T12:10:02")
  )"),
            "");
}

TEST(Script, MayStartFromASaveBesideIt) {
  const tests::TemporaryFolder folder;
  engine::WriteFileAtomically(folder.Path() / "town.json",
                              tools::PrepareSave({.location = "millbrook"}, tools::Launch().clock));
  EXPECT_EQ(Play(R"(
    start { save = "town.json" }
    wait(5)
    quit()
    expect_equal(save().player.locationID.value, 2)
  )",
                 folder),
            "");
}

TEST(Script, FailsWhenThePlayerHasNothingToDoOverRestarts) {
  // Nothing leads the player in a prepared town: with the controls theirs, they only wait.
  const std::string town = "package.path = [[" JOURNEY_FOLDER
                           "/?.lua]]\n"
                           "local play = require '_play'\n"
                           "play.start { location = 'millbrook' }\n";
  // Waiting 4 s stays below the limit of 5, and a limit of 0 switches the check off, so the 10 s
  // that follow pass.
  EXPECT_EQ(Play(town + "expect_busy(5); wait(4); expect_busy(0); wait(10)"), "");
  // The limit is set before the restart and must still hold after it.
  EXPECT_THAT(Play(town + "expect_busy(5); restart {}; require('_shell').enter(); wait(20)"),
              HasSubstr("wait: the player has had nothing to do for 5 s in Millbrook"));
}

TEST(Script, MayStartFromAnEmptyDataFolder) {
  EXPECT_EQ(Play(R"(
    start {}
    write_text("note.txt", "kept")
    restart {}
    expect_equal(read_text "note.txt", "kept")
    restart { fresh = true }
    expect_equal(read_text "note.txt", nil)
  )"),
            "");
}

TEST(Script, TheSameSeedAndClockGiveTheSameSave) {
  const auto play = [] {
    // Each run has a folder of its own, so the second can't pick up anything from the first.
    const tests::TemporaryFolder folder;
    EXPECT_EQ(Play("package.path = [[" JOURNEY_FOLDER "/?.lua]]"
                   R"(
      math.randomseed(seed())
      start { save = make_save(require("_monkey/saves").farmer()) }
      require("_monkey/errands").romp(100)
    )",
                   folder),
              "");
    // Had the monkey signed in, the built-in server would hold the save.
    const auto guestSave = tools::GuestSaveFile(folder.Path() / "data");
    return engine::ReadFile(exists(guestSave) ? guestSave
                                              : folder.Path() / "data/server/states/1.json");
  };
  EXPECT_EQ(play(), play());
}

TEST(Script, MayExpectAnError) {
  EXPECT_EQ(Play("expect_error 'disk'; start {}; game.log_error 'The disk is full'"), "");
}

TEST(Script, FailsForWhateverGoesWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nexpect(1 == 2)", "test.lua:2: expectation failed"},
      {"wait()", "test.lua:1: wait: the game is not running"},
      {"start { aftr = 1 }", "no setting \"aftr\""},
      {"expect_error 'disk'", "never came"},
      {"start {}; wait_until('Nowhere', 0.1)", "in vain for Nowhere"},
      {"start {}; pcall(game.log_error, 'Oh')", "logged an error: Oh"},
      {"start {}; game.crash()", "crashed"},
      {"start {}; game.fail_at_exit()", "ended with code 23"},
  };
  for (const auto& [source, reason] : cases) EXPECT_THAT(Play(source), HasSubstr(reason));
}

}  // namespace
}  // namespace drive
