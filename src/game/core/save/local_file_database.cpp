#include "game/core/save/local_file_database.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window/application.h"
#include "game/core/save/data.h"

namespace core {
namespace {

constexpr std::string_view kNicknameKey = "Nickname";

/// Runs `work`, and gives the file that it names, or nothing when it fails, which is logged.
std::optional<std::filesystem::path> Logged(const std::function<std::filesystem::path()>& work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    engine::LogError("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace

std::filesystem::path LocalFileDatabase::FILE_PATH() {
  return engine::DataFolder().string().append(kFileName);
}

bool LocalFileDatabase::IsEmpty() const {
  std::error_code ignored;
  return !std::filesystem::exists(FILE_PATH(), ignored);
}

std::shared_ptr<Data> LocalFileDatabase::Read() {
  // The file on the disk has to be the latest.
  writer.Finish();
  HearOutcome();
  isFileUnreadable = false;
  try {
    const std::optional<std::string> text = engine::ReadFileIfPresent(FILE_PATH());
    if (!text) return Data::Default();
    // A write never leaves an empty file, so something else has cut it off.
    if (text->empty()) throw engine::Error("it is empty");

    std::shared_ptr<Data> data = Data::Parse(*text, Data::Kinds::Mended);
    // Without its date it would pass for a new player's, and be overwritten.
    if (!data->IsDateReadable()) throw engine::Error("it has no date");
    // The file stays until the mended tree replaces it, so that a kill before loses nothing. Until
    // then a read, as for the mail, finds it again, and it is only kept once.
    if (!data->Mended().empty() && *text != keptOriginal) {
      const auto copy = Logged([&] { return engine::KeepAside(FILE_PATH(), *text); });
      if (copy) engine::LogInfo("The save as it was is kept as {}", copy->string());
      Tell("SaveMended", {copy.value_or(FILE_PATH()).string()});
      keptOriginal = *text;
    }
    return data;
  } catch (const engine::Error& error) {
    engine::LogError("The save is unreadable: {}", error.what());
  }
  // Where it cannot be moved, the next write tries again.
  isFileUnreadable = true;
  const auto aside = Logged([] { return engine::SetAside(FILE_PATH()); });
  if (aside) {
    engine::LogInfo("The unreadable save is kept as {}", aside->string());
    isFileUnreadable = false;
  }
  Tell("SaveUnreadable", {aside.value_or(FILE_PATH()).string()});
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
  unwritten = std::make_shared<const std::string>(data.ToJson());
  WriteUnwritten();
  co_await engine::NextFrame();
}

void LocalFileDatabase::Update() {
  if (isWriting) HearOutcome();
}

void LocalFileDatabase::WriteUnwritten() {
  // An unreadable file is set aside here, and no write may be on its way meanwhile.
  if (isFileUnreadable) writer.Finish();
  if (const std::optional<std::string> failure = ChangeFile([] {})) return Fail(*failure);
  ticket = writer.Write(FILE_PATH(), unwritten);
  isWriting = true;
}

void LocalFileDatabase::HearOutcome() {
  if (!isWriting) return;
  const std::optional<engine::FileWriter::Outcome> outcome = writer.LastOutcome(FILE_PATH());
  if (!outcome || outcome->ticket != ticket) return;
  isWriting = false;
  if (outcome->failure) return Fail(*outcome->failure);

  if (isPlayerToldOfFailure) engine::LogInfo("The save is written again");
  unwritten.reset();
  isPlayerToldOfFailure = false;
}

void LocalFileDatabase::Fail(const std::string& failure) {
  // Each retry would fail the same way, so only the first failure is logged.
  if (!isPlayerToldOfFailure) {
    engine::LogError("{}", failure);
    isPlayerToldOfFailure = true;
    Tell("SaveFailed");
  }
  if (!retries.IsRunning()) retries = StartRoutine(RetryWrites());
}

engine::Routine LocalFileDatabase::RetryWrites() {
  while (unwritten) {
    co_await engine::Seconds(kRetrySeconds);
    // A tree that is on its way already is the latest.
    if (unwritten && !isWriting) WriteUnwritten();
  }
}

engine::Routine LocalFileDatabase::DeleteSave(std::function<void()> callback) {
  // No write may bring the file back.
  writer.Drop(FILE_PATH());
  writer.Finish();
  unwritten.reset();
  isWriting = false;
  const auto failure = ChangeFile([] { std::filesystem::remove(FILE_PATH()); });
  if (failure) engine::LogError("{}", *failure);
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

std::optional<std::string> LocalFileDatabase::ChangeFile(const std::function<void()>& change) {
  try {
    if (isFileUnreadable && !IsEmpty()) {
      engine::LogInfo("The unreadable save is kept as {}", engine::SetAside(FILE_PATH()).string());
    }
    isFileUnreadable = false;
    change();
    return std::nullopt;
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

}  // namespace core
