#include "game/online/server/server_database.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/services/http.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/save/data.h"
#include "game/online/server/server_manager.h"
#include "game/online/server/server_records.h"
#include "game/online/sign_in/authorization_manager.h"

namespace online {
namespace {

using core::EventBus;
using core::UploadData;
using HttpCall = engine::Operation<engine::HttpResponse>;

constexpr const char* kJson = "application/json";
constexpr const char* kAnything = "*/*";
constexpr double kDeleteTimeout = 5;

HttpCall Send(engine::HttpRequest request, const char* accept, const std::string& token) {
  request.headers = {{"accept", accept}, {"Authorization", token}};
  if (!request.body.empty()) request.headers["Content-Type"] = kJson;
  return engine::SendHttp(std::move(request));
}

template <class... Args>
void LogDebug(bool show, fmt::format_string<Args...> format, Args&&... args) {
  if (show) engine::LogInfo(format, std::forward<Args>(args)...);
}

void ShowInternetError() {
  EventBus::RaiseEvent(&core::IInternetErrorUIHandler::ShowInternetError);
}
void CloseInternetError() {
  EventBus::RaiseEvent(&core::IInternetErrorUIHandler::CloseInternetError);
}

/// Runs `read` on the body of a successful answer. One that cannot be read counts as a failure.
template <class Read>
bool TryRead(const engine::HttpResponse& response, Read read) {
  try {
    if (!response.IsSuccess()) throw engine::Error("{}", response.ErrorText());
    read(response.body);
    return true;
  } catch (const engine::Error& error) {
    engine::LogError("Error: {}", error.what());
    return false;
  }
}

void ReportFailedUpload(std::string_view label, const engine::HttpResponse& response,
                        const std::string& body, const std::string& userId) {
  const EventError error{response.ErrorText() + '\n' + response.body, userId, body};
  engine::LogError("{} {}\n{}", label, error.serverError, body);
  EventBus::RaiseEvent(&core::IMetricaHandler::ReportEvent, "SERVER_ERROR", engine::ToJson(error));
}

}  // namespace

std::string ServerDatabase::GetToken() {
  const AuthorizationAccount* account = AuthorizationManager::Account();
  return "Bearer " + (account ? account->TokenID : "");
}

// The queue

engine::Routine ServerDatabase::SetValue(const core::Data& data,
                                         std::vector<UploadData> uploadDatas,
                                         UploadData::Type type) {
  const bool isWhole = type == UploadData::Type::Replace;
  needUploadDatas.push_back({type, isWhole ? data.ToJson() : PatchBody(uploadDatas), GetToken()});
  co_await engine::NextFrame();
}

engine::Routine ServerDatabase::SetAllValue(const core::Data& data) {
  return SetValue(data, {}, UploadData::Type::Replace);
}

void ServerDatabase::Update() {
  if (loadData > 0 || stopUpload || isDeleteData > 0 || needUploadDatas.empty()) return;
  RequestData request = std::move(needUploadDatas.front());
  needUploadDatas.pop_front();
  StartRoutine(Deliver(std::move(request)));
}

engine::Routine ServerDatabase::Deliver(RequestData request) {
  const bool isWhole = request.type == UploadData::Type::Replace;
  stopUpload = true;
  int attempts = 0;
  while (true) {
    ++attempts;
    EventBus::RaiseEvent(&core::IMiniLoadbarUIHandler::ShowMiniLoadbar);
    LogDebug(ShowDebug(), "Send {}: {}", isWhole ? "replace" : "upload", request.body);
    const std::string url =
        isWhole ? ServerManager::URL_STATES() : ServerManager::URL_STATES_PARTS();
    const HttpCall call =
        Send({.method = "POST", .url = url, .body = request.body}, kJson, request.token);
    co_await call;

    if (call.Result().IsSuccess()) {
      isWhole ? LogDebug(ShowDebug(), "Form replace complete: {} {}", url, request.body)
              : LogDebug(ShowDebug(), "Form upload complete: \n{}\n{}", call.Result().body,
                         request.body);
      break;
    }
    ReportFailedUpload(isWhole ? "Replace" : "UPLOAD", call.Result(), request.body, userId);
    if (++currentCountSend >= MAX_COUNT_SEND) ShowInternetError();
  }

  currentCountSend = 0;
  CloseInternetError();
  for (; attempts > 0; --attempts) {
    EventBus::RaiseEvent(&core::IMiniLoadbarUIHandler::CloseMiniLoadbar);
  }
  stopUpload = false;
}

// The state as a whole

engine::Routine ServerDatabase::GetData(DataCallback callback) {
  const std::string token = GetToken();
  ++loadData;
  std::shared_ptr<core::Data> tree;
  while (true) {
    const HttpCall call = Send({.url = ServerManager::URL_STATES()}, kJson, token);
    co_await call;
    if (TryRead(call.Result(), [&](std::string_view body) { tree = ReadAccountResult(body); }))
      break;
    ShowInternetError();
  }
  CloseInternetError();

  if (!tree) {
    tree = core::Data::Default();
    co_await CreateState(tree->ToJson(), token);
  }
  // Started first, so that the queue moves on even if the callback throws.
  StartRoutine(ReleaseQueueNextFrame());
  callback(std::move(tree));
  co_await engine::NextFrame();
}

engine::Routine ServerDatabase::ReleaseQueueNextFrame() {
  co_await engine::NextFrame();
  --loadData;
}

engine::Routine ServerDatabase::CreateState(std::string tree, std::string token) {
  const HttpCall call =
      Send({.method = "POST", .url = ServerManager::URL_STATES(), .body = tree}, kJson, token);
  co_await call;
  if (call.Result().IsSuccess()) {
    engine::LogInfo("New player");
    co_return;
  }
  engine::LogError("Error: {}", call.Result().ErrorText());
  // No patch could ever be applied to a state that is not there.
  needUploadDatas.push_back({UploadData::Type::Replace, tree, token});
}

engine::Routine ServerDatabase::DeleteSave(std::function<void()> callback) {
  LogDebug(ShowDebug(), "Send delete ALL");
  ++isDeleteData;
  EventBus::RaiseEvent(&core::IMiniLoadbarUIHandler::ShowMiniLoadbar);
  const HttpCall call =
      Send({.method = "DELETE", .url = ServerManager::URL_STATES(), .timeout = kDeleteTimeout},
           kAnything, GetToken());
  co_await call;

  if (call.Result().IsSuccess()) {
    LogDebug(ShowDebug(), "Delete ALL success");
  } else {
    engine::LogError("Delete ALL failed: {}", call.Result().ErrorText());
  }
  --isDeleteData;
  if (callback) callback();
  EventBus::RaiseEvent(&core::IMiniLoadbarUIHandler::CloseMiniLoadbar);
}

// The profile

engine::Routine ServerDatabase::GetNickName(NickNameCallback callback) {
  const std::string token = GetToken();
  UserState user;
  const auto read = [&user](std::string_view body) { user = engine::FromJson<UserState>(body); };
  while (true) {
    const HttpCall call = Send({.url = ServerManager::URL_PROFILE()}, kAnything, token);
    co_await call;
    if (!call.Result().IsSuccess()) {
      ServerManager::LogReadFailure(call.Result());
    } else if (TryRead(call.Result(), read)) {
      break;
    }
    ShowInternetError();
  }
  CloseInternetError();
  userId = user.id;
  callback(user.id, user.nickname);
}

engine::Routine ServerDatabase::SetNickName(std::string nickname) {
  const std::string token = GetToken();
  const std::string body = engine::ToJson(Nick{nickname});
  while (true) {
    const HttpCall call = Send(
        {.method = "PATCH", .url = ServerManager::URL_PROFILE(), .body = body}, kAnything, token);
    co_await call;
    const engine::HttpResponse& response = call.Result();
    if (response.IsSuccess()) {
      LogDebug(ShowDebug(), "Form upload complete: {}\n{}", body, response.body);
      break;
    }
    engine::LogError("SET NICKNAME {}\n{}\n{}", response.ErrorText(), response.body, body);
    ShowInternetError();
  }
  CloseInternetError();
}

}  // namespace online
