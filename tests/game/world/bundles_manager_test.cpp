/*
 * Checks which versions may play, and how downloads fail, are tried again and hold back scenes.
 * The fixture starts a content host, subscribes a recorder to the event bus and spawns the manager
 * from JSON, so that the manager's calls land in one list in the order they are made. PreLoad
 * hands that list over and empties it, so a test compares only its latest attempt.
 */
#include "game/online/content/bundles_manager.h"

#include "engine/assets/assets.h"
#include "engine/platform/window/application.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "tests/support/content_host_test.h"

namespace tests {
namespace {

using online::BundlesManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes the calls that the player would see, and the analytics events.
struct Screens : engine::Object,
                 core::IBundleLoadHandler,
                 core::INewVersionUIHandler,
                 core::IMetricaHandler {
  void OpenBundleLoad() override { calls.emplace_back("open"); }
  void ProgressLoad(float, std::int64_t) override {}
  void CloseBundleLoad() override { calls.emplace_back("close"); }
  void ShowNewVersionMenu(std::string_view url) override { calls.emplace_back(url); }
  void ReportEvent(std::string_view message) override { calls.emplace_back(message); }
  void ReportEvent(std::string_view, std::string_view) override {}
  void ReportEventLevelStart(std::string_view) override {}
  void ReportEventLevelEnd(std::string_view) override {}
  void OnLoadingScene() override {}

  std::vector<std::string> calls;
};

struct BundlesManagerTest : ContentHostTest {
  BundlesManagerTest() {
    Start();
    // The recorder listens before the manager exists, so no early call is missed.
    core::EventBus::Subscribe(&screens);
    PublishVersions(R"({"currentVersion": "OURS"})");
    auto& assets = engine::GetSystem<engine::Assets>();
    assets.AddJson("scenes/LoadingScene", "{}");
    assets.AddJson("scenes/Town", "{}");
    // The shop address is the plain word "store", so "store" in an expected list means that the
    // menu for a new version was shown.
    assets.AddJson("data", R"({"$type": "BundlesData", "androidShopURL": "store"})");
    assets.AddJson("manager", R"({"components": [{"$type": "BundlesManager", "bundlesData": "data",
        "dontDestroyOnLoad": true, "preloadFirstStartAssets": "first"}]})");
    assets.Load<engine::Node>("manager")->Instantiate();
  }

  // Puts the running version in place of the first OURS, so the cases hold for whatever version is
  // built. Text without it is written as it stands.
  void PublishVersions(std::string json) {
    if (const auto at = json.find("OURS"); at != json.npos) {
      json.replace(at, 4, engine::Application::Version());
    }
    engine::WriteFileAtomically(host / "versionConfig.txt", json);
  }

  /// The calls that it leads to, with "ready" for the callback.
  std::vector<std::string> PreLoad(bool isFirstStart = false) {
    BundlesManager::PreLoadAssets([this] { screens.calls.emplace_back("ready"); }, isFirstStart);
    StepSeconds(1);
    return std::exchange(screens.calls, {});
  }

  // The pack is renamed, not deleted, so that MendHost can put the same file back.
  void BreakHost() { rename(host / "far.pack", host / "gone"); }
  void MendHost() { rename(host / "gone", host / "far.pack"); }

  Screens screens;
};

TEST_F(BundlesManagerTest, PlaysOnlyVersionsThatTheHostAccepts) {
  // Downloads the content first; otherwise the first case would record the calls of the download
  // as well as "ready".
  PreLoad();
  // A version must match as a whole, so OURS.0 is refused. The list of enabled versions admits
  // ours beside another current one, but not once the update flag is set; the debug list admits it
  // even then.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"currentVersion": "OURS"})", "ready"},
      {R"({"currentVersion": "OURS.0"})", "store"},
      {R"({"currentVersion": "9", "enadledVersion": ["OURS"]})", "ready"},
      {R"({"enadledVersion": ["OURS"], "updatetedAndroid": true})", "store"},
      {R"({"debugVersion": ["OURS"], "updatetedAndroid": true})", "ready"},
      {"<html>", "store"},
  };
  for (const auto& [file, outcome] : cases) {
    PublishVersions(file);
    EXPECT_THAT(PreLoad(), ElementsAre(outcome)) << file;
  }
  remove(host / "versionConfig.txt");
  EXPECT_THAT(PreLoad(), ElementsAre("store"));
  // One error comes from the text that is not JSON and one from the missing file. The well-formed
  // files that refuse us log nothing.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Error: "), "Error: HTTP 404"));
}

TEST_F(BundlesManagerTest, AFailedDownloadIsNoSuccessAndCanBeTriedAgain) {
  BreakHost();
  EXPECT_THAT(PreLoad(), ElementsAre("open", "close"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("download failed")));
  EXPECT_FALSE(BundlesManager::IsLoading() || BundlesManager::IsAllLoaded());
  // After a failed preload the request is dropped, not kept waiting.
  BundlesManager::LoadContentSceneAsync("LoadingScene");
  EXPECT_FALSE(BundlesManager::IsLoadingScene());

  MendHost();
  EXPECT_THAT(PreLoad(), ElementsAre("open", "close", "ready", "ALL_BUNDLES_DOWLOADED"));
  EXPECT_TRUE(BundlesManager::IsAllLoaded());
}

TEST_F(BundlesManagerTest, ALocationWaitsPatientlyForTheRestOfTheContent) {
  BreakHost();
  // A first start fetches only the first assets and so succeeds without the missing pack.
  EXPECT_THAT(PreLoad(true), ElementsAre("open", "close", "ready", "START_BUNDLES_DOWLOADED"));
  BundlesManager::LoadContentSceneAsync("LoadingScene");
  Step(4);
  ASSERT_EQ(world.SceneName(), "LoadingScene");

  BundlesManager::LoadContentSceneAsync("Town");
  // Town is still waiting here, and this second request must not take its place.
  BundlesManager::LoadContentSceneAsync("LoadingScene");
  StepSeconds(10);
  EXPECT_EQ(world.SceneName(), "LoadingScene");
  // Three to six errors in ten seconds mean that the download is repeated with pauses, not on each
  // frame.
  EXPECT_THAT(log.TakeErrors().size(), testing::AllOf(testing::Ge(3u), testing::Le(6u)));

  MendHost();
  StepSeconds(5);
  EXPECT_EQ(world.SceneName(), "Town");
  EXPECT_FALSE(BundlesManager::IsLoadingScene());
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace tests
