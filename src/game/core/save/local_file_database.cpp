#include "game/core/save/local_file_database.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window/application.h"
#include "game/core/save/data.h"

namespace core {
namespace {

constexpr std::string_view kNicknameKey = "Nickname";

}  // namespace

std::filesystem::path LocalFileDatabase::FILE_PATH() {
  return engine::DataFolder().string().append(FILE_NAME);
}

bool LocalFileDatabase::IsEmpty() const {
  std::error_code ignored;
  return !std::filesystem::exists(FILE_PATH(), ignored);
}

std::shared_ptr<Data> LocalFileDatabase::Read() {
  isFileUnreadable = false;
  try {
    const std::string text = engine::ReadFileIfPresent(FILE_PATH()).value_or("");
    if (text.empty()) return Data::Default();

    std::shared_ptr<Data> data = Data::Parse(text);
    // Without its date it would pass for a new player's, and be overwritten.
    if (!data->IsDateReadable()) throw engine::Error("it has no date");
    return data;
  } catch (const engine::Error& error) {
    engine::LogError("The save is unreadable: {}", error.what());
  }
  isFileUnreadable = true;
  ChangeFile([] {});
  return Data::Default();
}

engine::Routine LocalFileDatabase::GetData(DataCallback callback) {
  co_await engine::NextFrame();
  callback(Read());
}

engine::Routine LocalFileDatabase::SetValue(const Data& data, std::vector<UploadData> uploadDatas,
                                            UploadData::Type) {
  if (ShowDebug()) {
    for (const UploadData& change : uploadDatas) engine::LogInfo("Save: {}", change.ToString());
  }
  co_await SetAllValue(data);
}

engine::Routine LocalFileDatabase::SetAllValue(const Data& data) {
  ChangeFile([&] { engine::WriteFileAtomically(FILE_PATH(), data.ToJson()); });
  co_await engine::NextFrame();
}

engine::Routine LocalFileDatabase::DeleteSave(std::function<void()> callback) {
  ChangeFile([] { std::filesystem::remove(FILE_PATH()); });
  co_await engine::NextFrame();
  if (callback) callback();
}

engine::Routine LocalFileDatabase::GetNickName(NickNameCallback callback) {
  const std::string nickname = engine::GetPreferences().GetString(kNicknameKey);
  co_await engine::NextFrame();
  callback("", nickname);
}

engine::Routine LocalFileDatabase::SetNickName(std::string nickname) {
  engine::GetPreferences().SetString(kNicknameKey, std::move(nickname));
  co_await engine::NextFrame();
}

void LocalFileDatabase::ChangeFile(const std::function<void()>& change) {
  try {
    if (isFileUnreadable && !IsEmpty()) {
      engine::LogInfo("The unreadable save is kept as {}", engine::SetAside(FILE_PATH()).string());
    }
    isFileUnreadable = false;
    change();
  } catch (const std::runtime_error& error) {
    engine::LogError("{}", error.what());
  }
}

}  // namespace core
