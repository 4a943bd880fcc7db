/*
 * Sends queued changes of the save tree to the store it belongs to, and covers quitting, deletion
 * and mail as well. Save only marks the queue in core::Data::UploadDatas() as due and starts
 * IESave, the one routine that drains it through SendBatch. The flags isSaveDue, isWholeTreeDue
 * and isQuitting carry requests to that routine, so a call made while it runs is met by a later
 * round. Save, SendWholeTree and OnQuit do nothing until a load has set isInitialized.
 */
#include "game/session/save_manager.h"

#include <limits>

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window/application.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/event_bus.h"
#include "game/core/save/change_queue.h"
#include "game/core/save/data.h"
#include "game/core/save/loaded_save.h"
#include "game/core/save/local_file_database.h"
#include "game/events/message_handlers.h"
#include "game/online/content/bundles_manager.h"
#include "game/online/server/server_database.h"
#include "game/online/sign_in/authorization_manager.h"
#include "game/online/sign_in/stored_account.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"
#include "game/session/migrations.h"
#include "game/world/locations/level_manager.h"

namespace session {
namespace {

using online::AuthorizationManager;

constexpr double kSaveDelay = 1;     ///< Seconds in which further changes join a batch.
constexpr int kBatchSize = 100;      ///< The most changes in one batch.
constexpr double kQuitPatience = 4;  ///< Real seconds that a quit waits for the server.
constexpr double kQuitNotice = 3;    ///< Real seconds for which a quit says that changes wait.
constexpr float kPoseDistance = 2;   ///< How far the player moves before the pose is saved again.
constexpr int kFirstNicknameNumber = 1000;
constexpr int kLastNicknameNumber = 99999;
constexpr std::string_view kPrivacyPolicyKey = "PrivacyPolice";

// The texts are taken by value because the routine outlives its caller, and are not moved on
// because each listening handler needs them. With no handler, isHeard stays false and the message
// is raised again in the next frame.
engine::Routine TellWhenHeard(std::string key, std::vector<std::string> arguments) {
  // The save is read and written while the main menu loads and while a location does, where no
  // screen may be up yet.
  bool isHeard = false;
  while (!isHeard) {
    core::EventBus::RaiseEvent<events::IMessageUIHandler>([&](events::IMessageUIHandler& handler) {
      handler.ShowMessagePanelSuccess(key, arguments);
      isHeard = true;
    });
    co_await engine::NextFrame();
  }
}

}  // namespace

ENGINE_REGISTER(SaveManager);

void SaveManager::Describe(engine::Fields<SaveManager>& fields) {
  fields.Required("playerData", &SaveManager::playerData);
  // Left out, the two versions stay empty, for which IsVersionBelow answers false, so no save is
  // reset or refitted.
  fields.Optional("minVersionToResetSave", &SaveManager::minVersionToResetSave);
  fields.Optional("minVersionToResetBuildSave", &SaveManager::minVersionToResetBuildSave);
  fields.Optional("showDebug", &SaveManager::showDebug);
}

void SaveManager::AwakeSingletone() {
  localFileDatabase = GetNode().GetOrAdd<core::LocalFileDatabase>();
  serverDatabase = GetNode().GetOrAdd<online::ServerDatabase>();
  localFileDatabase->SetShowDebug(showDebug);
  localFileDatabase->OnTell.Add(this, &SaveManager::Tell);
  serverDatabase->SetShowDebug(showDebug);
  serverDatabase->OnStateMissing.Add(this, &SaveManager::SendWholeTree);
  AuthorizationManager::Instance()->OnSignInSuccess.Add(this, &SaveManager::SingIn);
}

bool SaveManager::IsInitialized() {
  const engine::Ref<SaveManager> manager = Instance();
  return manager && manager->isInitialized;
}

core::Data& SaveManager::GetData() {
  const engine::Ref<SaveManager> manager = Instance();
  if (!manager || !manager->data) throw engine::Error("no save is loaded");
  return *manager->data;
}

// Follows the account at the moment of the call, and can therefore differ from dataStore, which
// SelectData sets together with the tree. Without an account it is the local file.
core::ISaveDatabase& SaveManager::Database() {
  const online::AuthorizationAccount* account = AuthorizationManager::Account();
  if (account && account->Type != online::AuthorizationType::Guest)
    return *Instance()->serverDatabase;
  return *Instance()->localFileDatabase;
}

bool SaveManager::ShowDebug() {
  const engine::Ref<SaveManager> manager = Instance();
  return manager && manager->showDebug;
}

bool SaveManager::IsNeedResetData(std::string_view currentVersion) {
  return IsVersionBelow(currentVersion, Instance()->minVersionToResetSave);
}

bool SaveManager::IsNeedResetBuildData(std::string_view currentVersion) {
  return IsVersionBelow(currentVersion, Instance()->minVersionToResetBuildSave);
}

void SaveManager::Save(bool updatePlayerPosition, bool updateVersion) {
  // An empty queue ends the call before the pose is looked at, so walking alone stores nothing.
  if (!IsInitialized() || core::Data::UploadDatas().IsEmpty()) return;

  SaveManager& manager = *Instance();
  core::Data& data = *manager.data;
  data.SetDate();
  if (updateVersion && data.Version() != engine::Application::Version()) data.SetVersion();
  if (updatePlayerPosition) manager.RecordPlayerPosition();

  // Set before the check below: a running IESave sees the flag in its loop condition and goes
  // round again, so a second routine is not needed.
  manager.isSaveDue = true;
  if (!IsSaving()) manager.onSave = manager.StartRoutine(manager.IESave());
}

void SaveManager::RecordPlayerPosition() {
  if (online::BundlesManager::IsLoadingScene()) return;

  core::save::Player& saved = data->Player();
  if (world::LevelManager::Instance() && saved.LocationID() != world::LevelManager::LevelID()) {
    saved.SetLocationID(world::LevelManager::LevelID());
  }

  const auto controller = player::PlayerManager::GetPlayerController();
  if (!controller) return;
  const engine::Node& body = controller->GetNode();
  // A player who has moved 1.5 units keeps the old pose and energy in the save, one who has moved
  // 2.5 gets new ones. A quit records them at any distance.
  const bool hasMoved = glm::distance(saved.Position(), body.Position()) > kPoseDistance;
  if (!hasMoved && !isQuitting) return;

  saved.SetPosition(body.Position());
  saved.SetRotation({0, engine::EulerAngles(body.Rotation()).y, 0});
  saved.SetEnergy(saved.Energy());  // The player's status spends from this very gauge.
}

// Sets the flags itself instead of calling Save, which would return at once on an empty queue.
void SaveManager::SendWholeTree() {
  if (!isInitialized || IsGuestData()) return;
  isWholeTreeDue = isSaveDue = true;
  if (!IsSaving()) onSave = StartRoutine(IESave());
}

engine::Routine SaveManager::IESave() {
  while (isSaveDue) {
    // The deadline is fixed once per round and later calls do not push it back: changes at 0, 0.4
    // and 0.9 seconds leave together at 1. A quit cuts the wait short.
    const double due = engine::GameTime() + kSaveDelay;
    co_await engine::Until([this, due] { return isQuitting || engine::GameTime() >= due; });
    co_await engine::Until([this] { return !dataStore->IsUpload(); });
    co_await SendBatch();
  }
}

engine::Routine SaveManager::SendBatch() {
  using Type = core::UploadData::Type;

  if (std::exchange(isWholeTreeDue, false)) {
    // The tree holds every change that is queued, and an addition must not come twice.
    core::Data::UploadDatas().Clear();
    // Cleared before the wait, so that a Save during the upload can set it again and is not lost.
    isSaveDue = false;
    co_await dataStore->SetAllValue(*data);
    co_return;
  }

  // A guest's file is written whole, and once is enough for every change that waits.
  if (IsGuestData()) {
    isSaveDue = false;
    std::vector<core::UploadData> changes =
        core::Data::UploadDatas().Take(std::numeric_limits<int>::max());
    co_await dataStore->SetValue(*data, std::move(changes), Type::Upload);
    co_return;
  }

  const std::vector<core::UploadData> batch = core::Data::UploadDatas().Take(kBatchSize);
  // With 250 changes queued, the first round takes 100 and leaves the flag set; the next two take
  // 100 and 50.
  isSaveDue = !core::Data::UploadDatas().IsEmpty();

  // Each call to the store carries a single type. A batch of Replace, Add, Replace becomes one
  // call with the Add, then one with both Replace changes in their queued order.
  for (const Type type : {Type::Add, Type::Upload, Type::Replace}) {
    std::vector<core::UploadData> group;
    for (const core::UploadData& change : batch) {
      if (change.type == type) group.push_back(change);
    }
    if (!group.empty()) co_await dataStore->SetValue(*data, std::move(group), type);
  }
}

// Both parts are needed: the routine may still be in its delay or have batches left, and the store
// may still hold what it was handed. Requires dataStore, which the first load sets.
bool SaveManager::IsEverythingStored() const {
  return !onSave.IsRunning() && dataStore->IsSettled();
}

// Asks dataStore and not Database(), because after a sign-in the loaded tree still belongs to the
// previous store until the new one is selected.
bool SaveManager::IsGuestData() const { return dataStore.Get() == localFileDatabase.Get(); }

void SaveManager::WriteGuestFile() {
  if (isInitialized && IsGuestData()) StartRoutine(localFileDatabase->SetAllValue(*data));
}

void SaveManager::Publish() { engine::GetSystem<core::LoadedSave>().Set(data, isInitialized); }

void SaveManager::StopRecording() {
  // Comes first so that Save refuses new work while the routine is stopped. Clearing the queue
  // keeps changes of this tree from reaching the next one's store. `data` itself stays readable.
  isInitialized = false;
  Publish();
  onSave.Stop();
  core::Data::UploadDatas().Clear();
}

void SaveManager::Tell(std::string key, std::vector<std::string> arguments) {
  StartRoutine(TellWhenHeard(std::move(key), std::move(arguments)));
}

void SaveManager::OnQuit() {
  if (!isInitialized) return;
  // Must precede the next two calls: it lifts the distance check in RecordPlayerPosition and ends
  // the delay in IESave.
  isQuitting = true;
  RecordPlayerPosition();  // Walking and resting queue no change of their own.
  Save(false, false);
  WriteGuestFile();
  const double patienceEnd = engine::RealTime() + kQuitPatience;
  StartRoutine(TellOfUnsentChanges(patienceEnd));
  engine::World::Current().HoldQuit(
      this,
      [this, patienceEnd] {
        // quitNoticeEnd is 0 until a notice is shown. If the server fails 2 seconds into the quit,
        // the notice holds it until second 5 instead of 4, unless everything is stored sooner.
        return IsEverythingStored() || engine::RealTime() >= std::max(patienceEnd, quitNoticeEnd);
      },
      kQuitPatience + kQuitNotice);
}

engine::Routine SaveManager::TellOfUnsentChanges(double patienceEnd) {
  co_await engine::Until([this, patienceEnd] {
    return IsEverythingStored() || serverDatabase->IsRetrying() ||
           engine::RealTime() >= patienceEnd;
  });
  if (IsEverythingStored() || IsGuestData()) co_return;

  // They are on the device, and go first at the next start.
  engine::LogInfo("Changes wait to be sent");
  quitNoticeEnd = engine::RealTime() + kQuitNotice;
  core::EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanel, "UnsentChanges");
}

void SaveManager::Delete() {
  // Neither a save that is under way nor the quit may bring the tree back.
  Instance()->StopRecording();
  Instance()->StartRoutine(Database().DeleteSave([] {
    // Left to the store's callback, after the request has been made with the account still in
    // place. OnQuit then returns at once, since isInitialized is false.
    engine::GetPreferences().Clear();
    online::RemoveStoredAccount();
    engine::Quit();
  }));
}

void SaveManager::UpdateMailData(std::function<void()> callback) {
  Instance()->StartRoutine(Instance()->FetchMail(std::move(callback)));
}

engine::Routine SaveManager::FetchMail(std::function<void()> callback) {
  // The stored mail replaces ours, so it must already hold every change that was made to ours.
  // Otherwise a letter would be lost, or a read one would pay out again.
  for (bool isFetched = false; !isFetched;) {
    co_await engine::Until(&IsInitialized);
    // Snapshots to compare with when the answer comes. If a letter is read or another load begins
    // meanwhile, they no longer match, the answer is ignored and the loop starts over.
    const int load = loadCount;
    const std::string mail = engine::ToJson(data->Mail());
    Save(false, false);
    co_await engine::Until([this] { return IsEverythingStored(); });

    co_await Database().GetData([&](const std::shared_ptr<core::Data>& stored) {
      isFetched = load == loadCount && mail == engine::ToJson(data->Mail());
      // A store that was never saved has no mail to offer, so ours stays, yet the fetch counts as
      // done.
      if (isFetched && !stored->IsNeverSaved()) data->UpdateMail(stored->Mail());
    });
  }
  if (callback) callback();
}

void SaveManager::SetNickname(std::string nickname) {
  // Copied before the move below, so NickName() gives the new name at once, without waiting for
  // the store.
  Instance()->nickname = nickname;
  Instance()->StartRoutine(Database().SetNickName(std::move(nickname)));
}

void SaveManager::SetRandomNickname() {
  // The upper bound is passed as 100000 so that 99999 can be drawn too; names run from Player1000
  // to Player99999.
  const int number = engine::RandomRange(kFirstNicknameNumber, kLastNicknameNumber + 1);
  SetNickname(fmt::format("Player{}", number));
}

// Only the key's presence counts, not its value. Delete clears the preferences and with them this
// consent.
bool SaveManager::IsCheckPrivacyPolice() { return engine::GetPreferences().Has(kPrivacyPolicyKey); }

void SaveManager::SavePrivacyPolice() { engine::GetPreferences().SetInt(kPrivacyPolicyKey, 1); }

}  // namespace session
