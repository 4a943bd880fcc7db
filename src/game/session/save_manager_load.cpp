// The half of the save manager that runs after a sign-in.

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"
#include "engine/platform/files.h"
#include "engine/platform/window/application.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/records/status_value.h"
#include "game/core/save/data.h"
#include "game/core/save/local_file_database.h"
#include "game/events/message_handlers.h"
#include "game/online/server/server_database.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/session/migrations.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"

namespace session {
namespace {

constexpr double kLoadDelay = 1;  ///< Real seconds for which the wait sign shows before the read.

/// The quests start over, so their old text gets a file of its own. Returns whether it did.
bool KeepUnreadableQuests(std::string_view text) {
  try {
    const std::filesystem::path file = engine::DataFolder() / "Quests.txt";
    engine::WriteFileAtomically(file, text);
    engine::LogInfo("The unreadable quests are kept as {}", engine::SetAside(file).string());
    return true;
  } catch (const engine::Error& error) {
    engine::LogError("{}", error.what());
    return false;
  }
}

}  // namespace

void SaveManager::SingIn(const online::AuthorizationAccount* account) {
  if (account) StartRoutine(Load());
}

engine::Routine SaveManager::Load() {
  WriteGuestFile();
  StopRecording();
  guestHandOver.Stop();
  const int load = ++loadCount;
  engine::LogInfo("Load save data");
  co_await engine::NextFrame();

  core::EventBus::RaiseEvent(&core::ILoadbarUIHandler::ShowLoadbar);
  co_await engine::RealSeconds(kLoadDelay);

  // What arrives after a later sign-in belongs to another account.
  co_await Database().GetData([this, load](std::shared_ptr<core::Data> stored) {
    if (load == loadCount) LoadData(std::move(stored));
  });
  co_await Database().GetNickName([this, load](std::string id, std::string name) {
    if (load == loadCount) LoadNickname(std::move(id), std::move(name));
  });

  core::EventBus::RaiseEvent(&core::ILoadbarUIHandler::CloseLoadbar);
  engine::LogInfo("Load data success");
}

void SaveManager::LoadNickname(std::string id, std::string name) {
  userId = std::move(id);
  nickname = std::move(name);
  if (nickname.empty()) SetRandomNickname();
  core::EventBus::RaiseEvent(&core::ILoadingUIHandler::UpdatePlayerID);
}

void SaveManager::LoadData(std::shared_ptr<core::Data> newData) {
  if (localFileDatabase->IsEmpty() || &Database() == localFileDatabase.Get()) {
    SelectData(std::move(newData));
    return;
  }

  // An account meets a guest's progress. That wins if the account has none, or if it is being
  // played.
  if (newData->IsNeverSaved()) {
    quests::TutorialManager::ResetTutorial();
    MoveGuestToAccount();
  } else if (world::LevelManager::Instance()) {
    MoveGuestToAccount();
  } else {
    quests::TutorialManager::ResetTutorial();
    StartRoutine(localFileDatabase->DeleteSave({}));
    SelectData(std::move(newData));
    if (!world::LocationManager::IsStartScene()) world::LocationManager::LoadLoadingScene();
  }
}

void SaveManager::MoveGuestToAccount() {
  std::shared_ptr<core::Data> progress = IsGuestData() ? data : localFileDatabase->Read();
  StartRoutine(serverDatabase->DeleteSave({}));
  StartRoutine(serverDatabase->SetAllValue(*progress));
  guestHandOver = StartRoutine(DeleteGuestFileOnceUploaded());
  SelectData(std::move(progress));
}

engine::Routine SaveManager::DeleteGuestFileOnceUploaded() {
  co_await engine::Until([this] { return serverDatabase->IsSettled(); });
  co_await localFileDatabase->DeleteSave({});
}

void SaveManager::SelectData(std::shared_ptr<core::Data> newData) {
  dataStore = &Database();
  data = IsNeedResetData(newData->Version()) ? ResetSave() : std::move(newData);
  isInitialized = true;
  Publish();

  if (data->IsNeverSaved()) {
    OnNewPlayer();
  } else {
    ApplyQuests();
    // The store still holds what had to be mended, which no change would replace.
    if (!data->Mended().empty()) StartRoutine(dataStore->SetAllValue(*data));
  }
  RecalculateNPCObjects();
  ResetPlayerBuilds(data->Version());
  data->SetVersion();
  player::PlayerManager::Instance()->Init();
}

std::shared_ptr<core::Data> SaveManager::ResetSave() {
  // A player who starts over learns it all again.
  quests::TutorialManager::ResetTutorial();
  std::shared_ptr<core::Data> fresh = core::Data::Default();
  StartRoutine(dataStore->DeleteSave([] {
    core::EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanel, "ResetSave");
  }));
  StartRoutine(dataStore->SetAllValue(*fresh));
  return fresh;
}

void SaveManager::OnNewPlayer() {
  // The changes below are patches to a default tree, but a first save that was cut off may have
  // left more in the store. The energy, which holds a timestamp, is kept out of the comparison.
  const std::shared_ptr<core::Data> stored = std::exchange(data, core::Data::Default());
  Publish();
  *stored->Player().Energy() = engine::DeepCopy(*data->Player().Energy());
  if (stored->ToJson() != data->ToJson()) StartRoutine(dataStore->SetAllValue(*data));

  isNewPlayer = true;
  MoveToStartLocation();
  const auto energy = static_cast<float>(playerData->MaxEnergy());
  data->Player().SetEnergy(std::make_shared<core::StatusValue>(energy, energy));
  data->Inventory().SetCountMainInventory(playerData->StartSlotMainInventory());
  for (const core::FastItem& money : playerData->MoneyInventory()) {
    data->Inventory().MoneyInventory().Add(money);
  }

  engine::GetDialogue().Reset();
  SetRandomNickname();
  Save(true, true);
}

void SaveManager::MoveToStartLocation() {
  const engine::Ref<world::LocationData> start = world::LocationManager::StartLocation();
  core::save::Player& saved = GetData().Player();
  saved.SetLocationID(start->LocationID());
  saved.SetPosition(start->StartPosition());
  saved.SetRotation(start->StartRotation());
}

void SaveManager::ApplyQuests() {
  const std::string text = data->Quests().Value();
  try {
    engine::GetDialogue().ApplySaveString(text);
  } catch (const engine::Error& error) {
    engine::LogError("The saved quests are unreadable: {}", error.what());
    engine::GetDialogue().Reset();
    if (KeepUnreadableQuests(text)) data->Quests().SetValue("");
  }
}

void SaveManager::ResetPlayerBuilds(std::string_view currentVersion) {
  if (!IsNeedResetBuildData(currentVersion)) return;
  RefitObjectsToScenes();
  core::EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanel, "ResetPlayerBuilds");
  Save(false, true);
}

}  // namespace session
