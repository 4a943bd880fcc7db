/*
 * Takes the game from a version check to content on the device, and then from scene to scene.
 * `PreLoadAssets` asks the host whether this version may run, then either downloads content or
 * opens the new-version menu. The routines share a few flags: `isInitialized` holds back the
 * download, `isDowloaded` opens the way to scene loading, and `isAllLoaded` ends the wait of
 * scenes that need everything. The first scene loaded after a partial download starts fetching the
 * rest. Screens are driven by events alone, so this code holds no reference to them.
 */
#include "game/online/content/bundles_manager.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/assets/loading.h"
#include "engine/assets/remote_content.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/services/http.h"
#include "engine/platform/window/application.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/online/content/bundles_data.h"

namespace online {
namespace {

using core::EventBus;
using core::IBundleLoadHandler;
using core::ILoadbarUIHandler;
using engine::Node;
using engine::Ref;
using engine::RemoteContent;
using engine::Routine;

// A scene named here loads without waiting for all content. Names are compared whole, so a renamed
// scene that is not renamed here too begins to wait.
constexpr std::array<std::string_view, 3> kShippedScenes{"LoadingScene", "CustomizationScene",
                                                         "1_0_BunkerScene_v2_Future"};

/// The end of the loading screen's bar, which is left for the location to fill.
constexpr float kLevelShareOfProgress = 0.2f;
constexpr double kRetrySeconds = 3;

RemoteContent& Content() { return engine::GetSystem<RemoteContent>(); }

// A failed check or update is only logged, and the routine ends normally, so the caller carries on
// with the catalogue it has.
Routine UpdateCatalogue() {
  const engine::Operation<bool> check = Content().CheckForCatalogueUpdate();
  co_await check;
  if (!check.Succeeded()) {
    engine::LogInfo("The catalogue check failed: {}", check.ErrorText());
  } else if (!check.Result()) {
    engine::LogInfo("No catalogue updates");
  } else {
    const engine::Operation<> update = Content().UpdateCatalogue();
    co_await update;
    update.Succeeded() ? engine::LogInfo("The catalogue is updated")
                       : engine::LogInfo("The catalogue update failed: {}", update.ErrorText());
  }
}

// A failed request and an unreadable file are turned into the same refusal as an unlisted version,
// so nothing is thrown into the routine that asks.
bool AcceptsThisVersion(const engine::HttpResponse& response) {
  try {
    if (!response.IsSuccess()) throw engine::Error("{}", response.ErrorText());
    const auto data = BundlesData::Data::Parse(response.body);
    const std::string version = engine::Application::Version();
    return data.CurrentVersion() == version || data.ContainceEnadledVersion(version);
  } catch (const engine::Error& error) {
    engine::LogError("Error: {}", error.what());
    return false;
  }
}

void IEInstantiate(const BundlesManager::Creation& creation, engine::Vector3 position,
                   engine::Quaternion rotation, const BundlesManager::Spawned& spawned) {
  // A failed creation becomes null here, and `spawned` is then not called at all.
  const Ref<Node> created = creation.Succeeded() ? creation.Result() : nullptr;
  if (!created) return;
  // Its create hooks may have moved it.
  created->SetPosition(position);
  created->SetRotation(rotation);
  if (spawned) spawned(created);
}

// "1.4.2" is read as 142. Reading stops at the first character that is not a digit, and a text
// that begins with none gives 0.
long long VersionNumber(std::string version) {
  std::erase(version, '.');
  return std::strtoll(version.c_str(), nullptr, 10);
}

}  // namespace

ENGINE_REGISTER(BundlesManager);

void BundlesManager::Describe(engine::Fields<BundlesManager>& fields) {
  fields.Optional("preloadFirstStartAssets", &BundlesManager::preloadFirstStartAssets);
  fields.Optional("preloadAssets", &BundlesManager::preloadAssets);
  fields.Optional("bundlesData", &BundlesManager::bundlesData);
}

bool BundlesManager::IsInitialized() { return Instance() && Instance()->isInitialized; }

bool BundlesManager::IsLoadingScene() { return Instance() && Instance()->isLoadingScene; }

bool BundlesManager::IsAllLoaded() { return Instance() && Instance()->isAllLoaded; }

bool BundlesManager::IsLoading() { return Instance() && Instance()->isLoading; }

bool BundlesManager::IsBundlesScene(std::string_view scene) {
  return std::ranges::count(kShippedScenes, scene) == 0;
}

bool BundlesManager::IsNeedResetCache(std::string_view currentVersion) {
  // From "1.4.1" to "1.4.2" this compares 141 with 142 and gives true; equal versions give false.
  return VersionNumber(std::string(currentVersion)) < VersionNumber(engine::Application::Version());
}

void BundlesManager::AwakeSingletone() {
  if (!engine::FindSystem<RemoteContent>()) {
    // All the content that such a world will ever have is at hand.
    isInitialized = isDowloaded = isAllLoaded = true;
    return;
  }
  EventBus::RaiseEvent(&ILoadbarUIHandler::ShowLoadbar);
  StartRoutine(IECheckForCatalogUpdates());
}

Routine BundlesManager::IECheckForCatalogUpdates() {
  co_await UpdateCatalogue();
  EventBus::RaiseEvent(&ILoadbarUIHandler::CloseLoadbar);
  // Set whether or not the check succeeded, or a device without a connection would wait forever in
  // `IECheckLoadAssets`.
  isInitialized = true;
}

void BundlesManager::PreLoadAssets(Callback callback, bool isFirstStart) {
  const Ref<BundlesManager> manager = Instance();
  // Both lambdas capture by value because they run after the request, when this call has long
  // returned. `IECheckVersion` runs exactly one of them.
  const auto download = [=] {
    manager->StartRoutine(manager->IECheckLoadAssets(callback, isFirstStart));
  };
  const auto askForUpdate = [=] {
    EventBus::RaiseEvent(&core::INewVersionUIHandler::ShowNewVersionMenu,
                         manager->bundlesData->GetShopURL());
  };
  manager->StartRoutine(manager->IECheckVersion(download, askForUpdate));
}

// Reaches the download that `IECheckLoadAssets` started. One begun by a scene load is not held in
// `loadAssets` and goes on.
void BundlesManager::StopPreloadAssets() { Instance()->loadAssets.Stop(); }

Routine BundlesManager::IECheckVersion(Callback isTrue, Callback isFalse) {
  EventBus::RaiseEvent(&ILoadbarUIHandler::ShowLoadbar);
  const auto request = engine::SendHttp({.url = bundlesData->BundleVersionConfigRemovePath()});
  co_await request;
  const bool isAccepted = AcceptsThisVersion(request.Result());
  // The bar is closed before the choice, so neither the download screen nor the version menu opens
  // behind it.
  EventBus::RaiseEvent(&ILoadbarUIHandler::CloseLoadbar);
  isAccepted ? isTrue() : isFalse();
}

Routine BundlesManager::IECheckLoadAssets(Callback callback, bool isFirstStart) {
  co_await engine::Until([this] { return isInitialized; });
  // The size is asked for all content even on a first start. If nothing of it is missing, the
  // smaller set is here too, and both flags can be set without a download.
  if (Content().DownloadSize(preloadAssets) > 0) {
    // An earlier download is stopped before its handle is overwritten, since it could not be
    // stopped through `loadAssets` afterwards.
    loadAssets.Stop();
    loadAssets = StartRoutine(IEPreLoadAssets(std::move(callback), isFirstStart));
    co_return;
  }
  isDowloaded = true;
  isAllLoaded = true;
  if (callback) callback();
}

Routine BundlesManager::IEPreLoadAssets(Callback callback, bool isFirstStart) {
  isLoading = true;
  EventBus::RaiseEvent(&ILoadbarUIHandler::CloseLoadbar);
  EventBus::RaiseEvent(&IBundleLoadHandler::OpenBundleLoad);

  const std::string label = isFirstStart ? preloadFirstStartAssets : preloadAssets;
  // The label can be complete already, for example when only the larger set has gaps on a first
  // start. The download is then skipped, but the steps after it still run.
  if (const std::int64_t size = Content().DownloadSize(label); size > 0) {
    const engine::Operation<> download = Content().Download(label);
    while (!download.IsDone()) {
      EventBus::RaiseEvent(&IBundleLoadHandler::ProgressLoad, download.Progress(), size);
      co_await engine::NextFrame();
    }
    if (!download.Succeeded()) {
      engine::LogError("The download failed: {}", download.ErrorText());
      EventBus::RaiseEvent(&IBundleLoadHandler::CloseBundleLoad);
      // Leaving `isDowloaded` and `isAllLoaded` as they were, and clearing only this flag, lets a
      // later attempt start. `callback` is not run.
      isLoading = false;
      co_return;
    }
  }
  // Looks at the catalogue again once the files are here. `isLoading` stays true meanwhile, so no
  // scene load starts a second download.
  co_await IECheckForCatalogUpdates();

  EventBus::RaiseEvent(&IBundleLoadHandler::CloseBundleLoad);
  isLoading = false;
  isDowloaded = true;
  // A first start has fetched only its own label, so the rest still counts as missing and is
  // fetched after the next scene load.
  if (!isFirstStart) isAllLoaded = true;
  if (callback) callback();
  EventBus::RaiseEvent(&core::IMetricaHandler::ReportEvent,
                       isFirstStart ? "START_BUNDLES_DOWLOADED" : "ALL_BUNDLES_DOWLOADED");
}

void BundlesManager::LoadContentSceneAsync(std::string_view sceneName) {
  const Ref<BundlesManager> manager = Instance();
  if (!manager->isDowloaded || manager->isLoadingScene) return;
  // The name is copied because the routine outlives the view it was given.
  manager->StartRoutine(manager->IELoadContentSceneAsync(std::string(sceneName)));
}

Routine BundlesManager::IELoadContentSceneAsync(std::string sceneName) {
  // Raised before the first wait, so a second request is ignored even while this one is still
  // waiting for content.
  isLoadingScene = true;
  if (IsBundlesScene(sceneName)) co_await WaitForAllContent();
  EventBus::RaiseEvent(&ILoadbarUIHandler::ShowLoadbar);
  co_await engine::NextFrame();

  const engine::Operation<> load = engine::LoadScene(sceneName);
  while (!load.IsDone()) {
    // The share is subtracted, not scaled: a load progress of 0.1 shows 0, 0.5 shows 0.3, and 1
    // shows 0.8.
    EventBus::RaiseEvent(&core::ISceneLoadHandler::ProgressLoadScene,
                         engine::Clamp01(load.Progress() - kLevelShareOfProgress));
    co_await engine::NextFrame();
  }

  // Cleared before success is tested, or one failed load would block all later ones.
  isLoadingScene = false;
  EventBus::RaiseEvent(&ILoadbarUIHandler::CloseLoadbar);
  if (!load.Succeeded()) co_return;
  EventBus::RaiseEvent(&core::IMetricaHandler::OnLoadingScene);
  // Fetches what is missing while the player is already in the scene. A running download is left
  // alone.
  if (!isAllLoaded && !isLoading) StartRoutine(IEPreLoadAssets({}, false));
}

Routine BundlesManager::WaitForAllContent() {
  // Lets a running download finish first. If that was the first-start set, or it failed,
  // `isAllLoaded` is still false and the loop below fetches everything.
  co_await engine::Until([this] { return isAllLoaded || !isLoading; });
  while (!isAllLoaded) {
    co_await IEPreLoadAssets({}, false);
    // The pause follows only a failed attempt; after a success the scene goes on without delay.
    if (!isAllLoaded) co_await engine::RealSeconds(kRetrySeconds);
  }
}

BundlesManager::Creation BundlesManager::InstantiateAsync(const engine::AssetReference& reference,
                                                          Ref<Node> root) {
  return engine::InstantiateAsync(reference, root);
}

BundlesManager::Creation BundlesManager::InstantiateAsync(const engine::AssetReference& reference,
                                                          engine::Vector3 position,
                                                          engine::Quaternion rotation,
                                                          Ref<Node> root) {
  return engine::InstantiateAsync(reference, position, rotation, root);
}

void BundlesManager::InstantiateAsync(const engine::AssetReference& reference,
                                      engine::Vector3 position, engine::Quaternion rotation,
                                      Spawned spawned) {
  // The empty braces stand for no parent and pick the overload with five parameters, which does
  // the work.
  InstantiateAsync(reference, position, rotation, {}, std::move(spawned));
}

void BundlesManager::InstantiateAsync(const engine::AssetReference& reference,
                                      engine::Vector3 position, engine::Quaternion rotation,
                                      Ref<Node> parent, Spawned spawned) {
  // Not a routine, which would go on a frame later: `spawned` has to come before the start hooks.
  engine::InstantiateAsync(reference, position, rotation, parent)
      .WhenDone(&*Instance(),
                [position, rotation, spawned = std::move(spawned)](const Creation& creation) {
                  // Position and rotation were given to the creation already, and are kept here to
                  // be set a second time when it is done.
                  IEInstantiate(creation, position, rotation, spawned);
                });
}

}  // namespace online
