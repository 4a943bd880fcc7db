/*
 * Plays a content host from a local folder and checks what RemoteContent downloads, keeps and
 * refuses. Publish writes packs and their catalogue to the host, Start makes the content under
 * test, and Finish steps the world until an operation is done. What counts is the size still to be
 * downloaded, the text read back through ReadAssetFile and the words in an error. A new catalogue
 * takes effect in three steps: check, update, download.
 */
#include "engine/assets/remote_content.h"

#include "engine/assets/assets.h"
#include "tests/support/content_host_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct RemoteContentTest : ContentHostTest {
  // A second RemoteContent over the same folders knows only what is on disk, as after a restart.
  std::int64_t SizeAfterRestart() {
    return RemoteContent({shipped, cache, "https://host"}).DownloadSize("all");
  }

  // If the operation does not end in time, the expectation fails but the operation is still
  // returned, so the caller's checks run too.
  template <class T>
  Operation<T> Finish(Operation<T> operation) {
    EXPECT_TRUE(StepUntil([&] { return operation.IsDone(); }));
    return operation;
  }
};

TEST_F(RemoteContentTest, WithoutAHostEverythingIsOnTheDevice) {
  RemoteContent& content = Start("");
  EXPECT_EQ(content.DownloadSize("all"), 0);
  // With no host there is nothing to wait for: the result can be read without a single step.
  EXPECT_FALSE(content.CheckForCatalogueUpdate().Result());
  EXPECT_EQ(ReadAssetFile("town"), "old town");
}

TEST_F(RemoteContentTest, DownloadsWhatIsNotShippedOnce) {
  RemoteContent& content = Start();
  EXPECT_EQ(content.DownloadSize("first"), 0);
  EXPECT_EQ(content.DownloadSize("all"), file_size(host / "far.pack"));
  // The returned operation is not kept, and dropping it cancels the download, so the steps that
  // follow bring no pack.
  content.Download("all");
  Step(5);
  EXPECT_THROW(ReadAssetFile("town"), Error) << "a dropped download is cancelled";

  EXPECT_TRUE(Finish(content.Download("all")).Succeeded());
  EXPECT_EQ(ReadAssetFile("town"), "old town");
  EXPECT_EQ(SizeAfterRestart(), 0);

  // A cut-off pack must count as missing and be offered for download again.
  resize_file(cache / "far.pack", 10);
  EXPECT_GT(SizeAfterRestart(), 0);
}

TEST_F(RemoteContentTest, ABadDownloadIsNotKeptAndCanBeTriedAgain) {
  RemoteContent& content = Start();
  // The content still holds the catalogue it started with. "bad town" is as long as "old town", so
  // it is the hash that gives the change away; the shorter and the removed file are then caught by
  // size and by status.
  Publish(host, {{"town", "bad town"}});
  EXPECT_THAT(Finish(content.Download("all")).ErrorText(), HasSubstr("hash"));
  resize_file(host / "far.pack", 10);
  EXPECT_THAT(Finish(content.Download("all")).ErrorText(), HasSubstr("10 bytes"));
  remove(host / "far.pack");
  EXPECT_THAT(Finish(content.Download("all")).ErrorText(), HasSubstr("404"));
  EXPECT_FALSE(exists(cache));

  // Publishing the first text again makes the pack match the catalogue still in use, so the same
  // content can go on without a restart.
  Publish(host, {{"town", "old town"}});
  EXPECT_TRUE(Finish(content.Download("all")).Succeeded());
}

TEST_F(RemoteContentTest, ANewCatalogueBringsNewPacks) {
  RemoteContent& content = Start();
  Finish(content.Download("all"));
  EXPECT_FALSE(Finish(content.CheckForCatalogueUpdate()).Result());

  Publish(host, {{"town", "new town"}});
  EXPECT_TRUE(Finish(content.CheckForCatalogueUpdate()).Result());
  // Checking only reports that there is something new; the new pack is fetched after the update.
  // "first" still needs no download, as only the remote pack changed.
  EXPECT_TRUE(Finish(content.UpdateCatalogue()).Succeeded());
  EXPECT_EQ(content.DownloadSize("first"), 0);
  Finish(content.Download("all"));
  EXPECT_EQ(ReadAssetFile("town"), "new town");
}

TEST_F(RemoteContentTest, RefusesNamesThatLeaveTheCache) {
  RemoteContent& content = Start();
  // Here the pack's own name leads out of the folder, so the catalogue is refused during the
  // check, as are endless nesting and an empty record.
  const Catalogue escaping{{{"../x", {"all"}, false, 1, Sha256("x")}}};
  for (const std::string& json : {ToJson(escaping), std::string(100'000, '['), std::string("{}")}) {
    WriteFileAtomically(host / "catalogue.json", json);
    EXPECT_THAT(Finish(content.CheckForCatalogueUpdate()).ErrorText(), HasSubstr("catalogue"));
  }

  // Now the bad name belongs to a file inside the pack. The catalogue is accepted, and it is the
  // download that fails and names the file.
  Publish(host, {{"../x", "x"}});
  Finish(content.CheckForCatalogueUpdate());
  content.UpdateCatalogue();
  EXPECT_THAT(Finish(content.Download("all")).ErrorText(), HasSubstr("../x"));
  EXPECT_FALSE(exists(folder.Path() / "x"));
}

TEST_F(RemoteContentTest, DamagedOrMissingShippedContentIsAnError) {
  resize_file(shipped / "base.pack", 10);
  EXPECT_THAT([&] { Start(); }, ThrowsMessage<Error>(HasSubstr("\"base\" is damaged")));
  // With the folder gone the message differs from that for a damaged pack, so the two causes can
  // be told apart.
  remove_all(shipped);
  EXPECT_THAT([&] { Start(); }, ThrowsMessage<Error>(HasSubstr("content is missing")));
}

}  // namespace
}  // namespace tests
