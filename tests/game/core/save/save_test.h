#pragma once

#include "engine/assets/loading.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/files.h"
#include "game/core/save/change_queue.h"
#include "game/core/save/data.h"
#include "game/core/save/local_file_database.h"
#include "game/session/save_manager.h"
#include "tests/game/core/save/save_scene.h"
#include "tests/support/platform.h"
#include "tests/support/world_test.h"

namespace tests {

class SaveTest : public WorldTest {
 protected:
  static constexpr auto kGuest = online::AuthorizationType::Guest;
  static constexpr auto kAccount = online::AuthorizationType::Google;

  SaveTest() { UseDataFolder(folder.Path()); }

  /// The files that a frame hands over are on the disk by its end, as in a script.
  void AfterFrame() override { engine::FileWriter::FinishAll(); }

  /// Signs in, and waits until the tree is loaded and all that the load changed is stored.
  void SignIn(online::AuthorizationType type, std::string_view settings = "") {
    if (!server) server = CreateSaveScene(settings);
    AnnounceSignIn(type);
    ASSERT_TRUE(StepUntil(&session::SaveManager::IsInitialized));
    SaveAll();
  }

  void SaveAll() {
    session::SaveManager::Save(false, false);
    ASSERT_TRUE(StepUntil([] { return !session::SaveManager::IsSaving(); }));
    Step(5);
  }

  void EnterScene(std::string_view name) {
    engine::LoadScene(name);
    ASSERT_TRUE(StepUntil([&] { return world.SceneName() == name; }));
  }

  static core::Data& Tree() { return session::SaveManager::GetData(); }
  static std::filesystem::path File() { return core::LocalFileDatabase::FILE_PATH(); }
  static std::shared_ptr<core::Data> TreeInFile() {
    return core::Data::Parse(engine::ReadFile(File()));
  }
  std::shared_ptr<core::Data> TreeOnServer() const {
    return core::Data::Parse(server->state.ToJson());
  }

  /// A tree that has been saved, and that can be told from others by its slot count.
  static std::shared_ptr<core::Data> Progress(int slots) {
    std::shared_ptr<core::Data> data = core::Data::Default();
    data->Inventory().SetCountMainInventory(slots);
    data->SetDate();
    return data;
  }

  static core::LocationObject Object(std::string globalID, int objectID = -1) {
    core::LocationObject object;
    object.GlobalID = std::move(globalID);
    object.ObjectID = objectID;
    return object;
  }

  engine::Ref<FakeServer> server;
};

}  // namespace tests
