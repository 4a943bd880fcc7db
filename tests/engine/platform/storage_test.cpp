/*
 * Checks what is kept on disk: files replaced as a whole, names held inside a folder, analytics
 * journals and preferences. The first fixture calls the file functions directly, while the others
 * point the data folder at a temporary one and go through the systems of a world. For preferences,
 * replacing the world stands for a restart of the program.
 */
#include <future>

#include "engine/platform/file_writer.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/analytics.h"
#include "engine/platform/services/journal.h"
#include "tests/support/platform.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class Files : public testing::Test {
 protected:
  auto FileCount() const { return std::distance(fs::directory_iterator(folder.Path()), {}); }

  TemporaryFolder folder;
  // Built from folder, so it has to be declared after it.
  fs::path file = folder.Path() / "save";
};

TEST_F(Files, AreReplacedWholeAndLeaveNothingBehind) {
  EXPECT_EQ(ReadFileIfPresent(file), std::nullopt);
  EXPECT_THROW(ReadFile(file), Error);

  WriteFileAtomically(file, std::string(200'000, 'x'));
  EXPECT_EQ(ReadFile(file).size(), 200'000u);
  // The link shares the first file's bytes. Writing in place would change them here too, while
  // putting a new file under the name leaves them alone.
  fs::create_hard_link(file, folder.Path() / "old");
  WriteFileAtomically(file, "a\0b"s);

  EXPECT_EQ(ReadFile(file), "a\0b"s);
  EXPECT_EQ(fs::file_size(folder.Path() / "old"), 200'000u) << "the old bytes were written over";
  // The file and the link; no temporary file is left.
  EXPECT_EQ(FileCount(), 2);
}

TEST_F(Files, WrittenByTwoAtOnceAreNeverMixed) {
  const auto keepWriting = [this](char letter) {
    for (int round = 0; round < 20; ++round) {
      WriteFileAtomically(file, std::string(100'000, letter));
      const std::string bytes = ReadFile(file);
      // The rival may have written last, so the text is compared with its own first letter and not
      // with this thread's.
      ASSERT_TRUE(bytes == std::string(100'000, bytes.at(0)));
    }
  };
  std::future<void> rival = std::async(std::launch::async, keepWriting, 'a');
  keepWriting('b');
  // Waits for the other thread and rethrows what it threw.
  rival.get();
}

TEST_F(Files, ThatCannotBeUsedAreErrorsRatherThanMissing) {
  fs::create_directory(file);
  // Only a missing file gives nullopt; a folder of that name is an error.
  EXPECT_THROW(ReadFileIfPresent(file), Error);
  EXPECT_THROW(WriteFileAtomically(file, "x"), Error);
  // The failed write must clean up after itself, so just the folder remains.
  EXPECT_EQ(FileCount(), 1);
}

TEST_F(Files, NamedFromOutsideStayWithinTheirFolder) {
  // "a/../../x" goes one folder down and two up, which ends outside; "a/" names no file; and a
  // zero byte would end the name early in system calls.
  for (const std::string& name : {""s, ".."s, "../x"s, "a/../../x"s, "/etc/x"s, "a/"s, "a\0b"s}) {
    EXPECT_THROW(PathWithin("cache", name), Error) << name;
  }
  // Dots that only begin a longer name don't climb.
  EXPECT_EQ(PathWithin("cache", "packs/..a.zip"), "cache/packs/..a.zip");
}

using AnalyticsFiles = tests::WorldTest;

TEST_F(AnalyticsFiles, StopGrowingAndKeepTheNewestEvents) {
  tests::UseDataFolder(folder.Path());
  for (int number = 1; number <= 100; ++number) {
    // A hundred events of over 100,000 bytes make more than 10 MB, far above the limit checked
    // below.
    GetSystem<Analytics>().Send("sink", std::to_string(number), {{"v", std::string(100'000, 'x')}});
  }

  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(DataFolder() / "analytics")) {
    bytes += entry.file_size();
  }
  EXPECT_LT(bytes, 3'000'000u);
  EXPECT_EQ(ReadJournal(DataFolder() / "analytics/sink.jsonl").back()["event"].AsString(), "100");
}

TEST_F(AnalyticsFiles, AndTheFolderThatHoldsThemAreTheOwnersAlone) {
  const fs::path data = folder.Path() / "data";
  const fs::path journal = data / "analytics/sink.jsonl";
  tests::UseDataFolder(data);
  fs::create_directories(journal.parent_path());
  WriteFileAtomically(journal, "{}\n");
  // The journal starts out readable by others, so the first Send has to tighten a file that
  // exists, and the second has to create one with the right permissions.
  fs::permissions(journal, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

  GetSystem<Analytics>().Send("sink", "1", {});
  GetSystem<Analytics>().Send("other", "1", {});
  EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
  for (const char* name : {"sink.jsonl", "other.jsonl"}) {
    EXPECT_EQ(fs::status(journal.parent_path() / name).permissions(),
              fs::perms::owner_read | fs::perms::owner_write)
        << name;
  }
  // The line that was there before is kept, with the new event after it.
  EXPECT_EQ(ReadJournal(journal).size(), 2u);
}

class StoredPreferences : public testing::Test {
 protected:
  StoredPreferences() { Restart(); }

  void Restart() {
    // emplace destroys the old world before it builds the next, so what the old one saves on its
    // way out is there for the new one.
    world.emplace();
    tests::UseDataFolder(folder.Path());
  }

  /// Runs a frame, and waits for what it hands to the disk.
  void Step(double seconds) {
    world->Step(seconds);
    FileWriter::FinishAll();
  }

  tests::LogRecorder log;
  TemporaryFolder folder;
  fs::path file = folder.Path() / "preferences.json";
  // Declared last and so destroyed first, while the folder and the log still exist.
  std::optional<World> world;
};

TEST_F(StoredPreferences, KeepTheirValuesAndTypesOverARestart) {
  GetPreferences().SetInt("FPS", 1);
  GetPreferences().SetFloat("Volume", 0.3f);
  GetPreferences().SetString("Name", "Ива \"1\"");
  GetPreferences().SetInt("Gone", 1);
  GetPreferences().Remove("Gone");
  Restart();

  EXPECT_EQ(GetPreferences().GetInt("FPS"), 1);
  EXPECT_EQ(GetPreferences().GetFloat("Volume"), 0.3f);
  EXPECT_EQ(GetPreferences().GetString("Name"), "Ива \"1\"");
  // Stored as a float, so asking for an int gives the fallback.
  EXPECT_EQ(GetPreferences().GetInt("Volume", 7), 7);
  EXPECT_FALSE(GetPreferences().Has("Gone"));

  GetPreferences().Clear();
  Restart();
  EXPECT_FALSE(GetPreferences().Has("FPS"));
}

TEST_F(StoredPreferences, ReachTheDiskWithoutACleanQuit) {
  for (const char* language : {"english", "russian"}) {
    GetPreferences().SetString("Language", language);
    // No restart here: the value must reach the disk from a running world.
    Step(1);
    EXPECT_THAT(ReadFile(file), testing::HasSubstr(language));
  }
}

TEST_F(StoredPreferences, ThatCannotBeWrittenAreToldOnceAndTriedAgain) {
  const fs::path blocker = file.string() + ".new";  // The name that every write goes through.
  fs::create_directory(blocker);
  GetPreferences().SetString("Language", "russian");
  // Three seconds of failed attempts may log just one error.
  for (int second = 0; second < 3; ++second) Step(1.1);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("preferences.json")));

  fs::remove(blocker);
  // The value is not set again; the pending change itself is retried.
  Step(1.1);
  EXPECT_THAT(ReadFile(file), testing::HasSubstr("russian"));
}

TEST_F(StoredPreferences, ThatAreDamagedAreSetAside) {
  // The first text is cut off, and the second is valid JSON but no object. Both files are set
  // aside in the same folder, so the second needs a numbered name to spare the first.
  for (const auto& [text, aside] : {std::pair{"{\"FPS\":{\"in", ".damaged"}, {"7", ".damaged-2"}}) {
    WriteFileAtomically(file, text);
    Restart();
    EXPECT_EQ(GetPreferences().GetInt("FPS", 5), 5);
    EXPECT_EQ(ReadFile(file.string() + aside), text);
  }
}

}  // namespace
}  // namespace engine
