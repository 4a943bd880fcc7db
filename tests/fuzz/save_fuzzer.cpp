// Whatever text a save holds, it is either refused with an error or can be played and saved again.

#include <unistd.h>

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/dialogue/dialogue.h"
#include "engine/platform/window/application.h"
#include "engine/scene/world.h"
#include "game/core/save/data.h"
#include "game/session/save_manager.h"
#include "tests/game/core/save/save_scene.h"

namespace {

using core::Data;
using engine::Value;
using session::SaveManager;

void Require(bool condition, std::string_view promise) {
  if (condition) return;
  fmt::print(stderr, "Broken promise: {}\n", promise);
  std::abort();
}

void StepSeconds(engine::World& world, int seconds) {
  constexpr int kFramesPerSecond = 10;
  for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame)
    world.Step(1.0 / kFramesPerSecond);
}

/// Loads the tree as an account's, with every migration, and saves it.
void Play(const std::string& json, const std::filesystem::path& dataFolder) {
  engine::World world;
  engine::ProvideSystem(std::make_unique<engine::Application>(dataFolder));
  const auto server = tests::CreateSaveScene(
      R"("minVersionToResetSave": "0.0.2", "minVersionToResetBuildSave": "0.0.9",)");
  server->state = Value::Parse(json);
  tests::AnnounceSignIn(online::AuthorizationType::Google);
  StepSeconds(world, 2);
  Require(SaveManager::IsInitialized(), "a readable save loads");

  Data& data = SaveManager::GetData();
  data.Quests().SetValue(engine::GetDialogue().GetSaveString());
  engine::GetDialogue().ApplySaveString(data.Quests().Value());
  SaveManager::Save(true, true);
  while (SaveManager::IsSaving() || !server->IsSettled()) StepSeconds(world, 1);
  Require(tests::WithoutEnergy(server->state) == tests::WithoutEnergy(Value::Parse(data.ToJson())),
          "the server holds the player's tree");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  std::string json;
  try {
    // As the guest's file is read. The server's answer, below, is then of the right kinds.
    json = Data::Parse({bytes, size}, Data::Kinds::Mended)->ToJson();
  } catch (const engine::Error&) {
    return 0;
  }
  Require(Data::Parse(json)->ToJson() == json, "what was written reads back the same");

  const auto folder =
      std::filesystem::temp_directory_path() / fmt::format("vireluna-fuzz-{}", getpid());
  Play(json, folder);
  std::filesystem::remove_all(folder);
  return 0;
}
