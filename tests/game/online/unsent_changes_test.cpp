/*
 * Checks how UnsentChanges keeps changes on disk until they are taken. Add() and AddTree() queue
 * work, Send() gives the next request without dropping it from the file, and Forget() drops what
 * was sent. After a step, FirstAfterRestart() reads the file with a second object, as a restarted
 * game would.
 */
#include "game/online/server/unsent_changes.h"

#include "engine/platform/file_writer.h"
#include "engine/platform/files.h"
#include "game/online/server/server_records.h"
#include "tests/support/world_test.h"

namespace online {
namespace {

using core::UploadData;
using std::filesystem::exists;

class UnsentChangesTest : public tests::WorldTest {
 protected:
  std::filesystem::path File() const { return folder.Path() / "Unsent" / "Google-1.json"; }

  /// What the next run would send first.
  std::string FirstAfterRestart() const {
    // Pending writes must be finished first, or the second object could read an older state than
    // the one just queued.
    engine::FileWriter::FinishAll();
    UnsentChanges again(File());
    return again.HasNext() ? again.Send().body : "";
  }

  const UploadData date{"date.value", R"("2030")"};
  const UploadData version{"version.value", R"("2.0")"};
};

TEST_F(UnsentChangesTest, TheFileHoldsAllThatIsNotTakenAtEveryStep) {
  UnsentChanges unsent(File());
  unsent.Add({date});
  const StateRequest first = unsent.Send();
  EXPECT_EQ(FirstAfterRestart(), first.body) << "it is on its way, and may never arrive";

  unsent.Add({version});
  EXPECT_EQ(FirstAfterRestart(), PatchBody({date, version}));
  unsent.Forget();
  EXPECT_EQ(FirstAfterRestart(), PatchBody({version}));

  const std::string tree = R"({"version":{"value":"3.0"}})";
  unsent.AddTree(tree);
  EXPECT_EQ(FirstAfterRestart(), tree) << "the whole tree stands for the changes before it";
  unsent.Add({date});
  // The tree goes out first and alone; date was added after it and stays queued, so Forget()
  // leaves just date.
  EXPECT_TRUE(unsent.Send().isWhole);
  unsent.Forget();
  EXPECT_EQ(FirstAfterRestart(), PatchBody({date}));

  unsent.Send();
  unsent.Forget();
  EXPECT_TRUE(unsent.IsEmpty());
  EXPECT_FALSE(exists(File()));
}

TEST_F(UnsentChangesTest, HoweverLongTheyWaitChangesToAPathAreMerged) {
  UnsentChanges unsent(File());
  for (int count = 0; count < 200; ++count) {
    // A later value replaces the earlier one for the same path, so 200 rounds leave energy at 199
    // and two entries in the file, not 400.
    unsent.Add({{"player.energy", std::to_string(count)}, {"player.position", "[1,0,2]"}});
  }
  EXPECT_EQ(FirstAfterRestart(),
            PatchBody({{"player.energy", "199"}, {"player.position", "[1,0,2]"}}));
  engine::FileWriter::FinishAll();
  EXPECT_LT(engine::ReadFile(File()).size(), 500u);
}

TEST_F(UnsentChangesTest, AFileThatCannotBeReadIsSetAside) {
  const char* const damaged[] = {"{", "[1]", R"({"changes": 3})", R"({"tree": {}})"};
  for (const char* text : damaged) {
    engine::WriteFileAtomically(File(), text);
    EXPECT_TRUE(UnsentChanges(File()).IsEmpty()) << text;
    EXPECT_FALSE(exists(File())) << text;
  }
  EXPECT_EQ(log.TakeErrors().size(), std::size(damaged));
  // Four files were set aside under one name, and the first of them is the one that remains.
  EXPECT_EQ(engine::ReadFile(File().string() + ".damaged"), damaged[0]);
}

}  // namespace
}  // namespace online
