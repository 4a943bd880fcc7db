#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/singleton.h"

namespace online {
struct AuthorizationAccount;
class ServerDatabase;
}  // namespace online

namespace player {
class PlayerData;
}

namespace core {
class Data;
class ISaveDatabase;
class LocalFileDatabase;
}  // namespace core

namespace session {

/// Owns the save tree for the whole run. It loads the tree after every sign-in, from a file for a
/// guest and from the game server for anyone else, and hands that store the changes.
///
///     SaveManager::GetData().Locations().UpdateObject(record, locationID);
///     SaveManager::Save(true, true);
class SaveManager : public core::Singleton<SaveManager> {
 public:
  static void Describe(engine::Fields<SaveManager>& fields);

  /// Whether a tree is loaded and takes note of changes. It is false during every load.
  static bool IsInitialized();

  /// The tree. Throws before the first load. Every load replaces it, so keep no reference to it.
  static core::Data& GetData();

  /// Stores the queued changes a second from now, together with any that follow until then. Does
  /// nothing when there are none. There is no periodic save: call it after each change that
  /// matters. `updatePlayerPosition` adds the location, and the pose and energy of a player who has
  /// moved.
  static void Save(bool updatePlayerPosition, bool updateVersion);
  static bool IsSaving() { return Instance()->onSave.IsRunning(); }

  /// Deletes the save, the preferences and the stored account, and quits.
  static void Delete();

  /// Fetches the letters that the store holds now, and then calls `callback` unless it is empty.
  static void UpdateMailData(std::function<void()> callback);

  /// Puts the saved player where a new one begins.
  static void MoveToStartLocation();

  /// The store of the current account.
  static core::ISaveDatabase& Database();
  /// Whether this run has made a new player.
  static bool IsNewPlayer() { return Instance()->isNewPlayer; }
  /// Whether the stores log every change.
  static bool ShowDebug();

  /// Whether a save of that version is too old to be played, or to keep its buildings in place.
  static bool IsNeedResetData(std::string_view currentVersion);
  static bool IsNeedResetBuildData(std::string_view currentVersion);

  static const std::string& UserID() { return Instance()->userId; }  ///< Empty for a guest.
  static const std::string& NickName() { return Instance()->nickname; }
  static void SetNickname(std::string nickname);
  static void SetRandomNickname();

  /// Whether the player has accepted the privacy policy.
  static bool IsCheckPrivacyPolice();
  static void SavePrivacyPolice();

 private:
  void AwakeSingletone() override;
  void OnQuit() override;

  // Loading, in save_manager_load.cpp
  void SingIn(const online::AuthorizationAccount* account);
  engine::Routine Load();
  void LoadData(std::shared_ptr<core::Data> newData);
  void MoveGuestToAccount();
  engine::Routine DeleteGuestFileOnceUploaded();
  void SelectData(std::shared_ptr<core::Data> newData);
  std::shared_ptr<core::Data> ResetSave();
  void OnNewPlayer();
  void ApplyQuests();
  void ResetPlayerBuilds(std::string_view currentVersion);
  void LoadNickname(std::string id, std::string name);

  // Saving
  void RecordPlayerPosition();
  /// For a server that has lost the account's state: the next batch is the whole tree.
  void SendWholeTree();
  engine::Routine IESave();
  engine::Routine SendBatch();
  /// During a quit: once the server has failed or `patienceEnd` has come, says that changes wait.
  engine::Routine TellOfUnsentChanges(double patienceEnd);
  engine::Routine FetchMail(std::function<void()> callback);
  bool IsEverythingStored() const;
  bool IsGuestData() const;
  void WriteGuestFile();
  void StopRecording();
  /// Shows a message box of the string table "UI" as soon as there is a screen to show it on.
  void Tell(std::string key, std::vector<std::string> arguments);
  /// Tells the records below this manager of a change of `data` or `isInitialized`.
  void Publish();

  engine::Ref<player::PlayerData> playerData;
  std::string minVersionToResetSave;  ///< Older saves start over. Empty for none.
  std::string
      minVersionToResetBuildSave;  ///< Older saves are fitted to the scenes. Empty for none.
  bool showDebug = false;

  engine::Ref<core::LocalFileDatabase> localFileDatabase;
  engine::Ref<online::ServerDatabase> serverDatabase;

  std::shared_ptr<core::Data> data;
  engine::Ref<core::ISaveDatabase>
      dataStore;  ///< Where `data` belongs, even once its owner signs out.
  std::string nickname;
  std::string userId;
  bool isNewPlayer = false;
  bool isInitialized = false;
  int loadCount = 0;  ///< Lets a load see that a later one has overtaken it.

  engine::RoutineHandle onSave;
  engine::RoutineHandle guestHandOver;
  bool isSaveDue = false;       ///< Whether there are changes to send that no batch has taken yet.
  bool isWholeTreeDue = false;  ///< Whether the next batch is the whole tree.
  bool isQuitting = false;
  double quitNoticeEnd = 0;  ///< Until when, in real seconds, a quit shows that changes wait.
};

}  // namespace session
