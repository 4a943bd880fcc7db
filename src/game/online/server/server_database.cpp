/*
 * Moves the save and the profile between the game and the server over HTTP. Changes go into the
 * queue of the signed-in account, and `Update` starts one `Deliver` at a time for the first queue
 * that has something to send. `stopUpload`, `loadData` and `isDeleteData` hold all queues back
 * while an upload, a read or a delete runs, so that none overtakes another. Reads and profile
 * calls bypass the queues and loop with a `Backoff` of their own until they succeed, whereas
 * uploads share `uploadBackoff` across accounts.
 */
#include "game/online/server/server_database.h"

#include "engine/assets/sha256.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/services/http.h"
#include "engine/platform/window/application.h"
#include "engine/scene/time.h"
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
constexpr std::size_t kLongestLoggedBody = 4000;  ///< Bytes of a request in a log line or a report.
constexpr std::size_t kNameHashDigits = 16;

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
    // Thrown to the handler below, so that an error status and an unreadable body are logged alike
    // and both give false.
    if (!response.IsSuccess()) throw engine::Error("{}", response.ErrorText());
    read(response.body);
    return true;
  } catch (const engine::Error& error) {
    engine::LogError("Error: {}", error.what());
    return false;
  }
}

std::string Shortened(const std::string& body) {
  if (body.size() <= kLongestLoggedBody) return body;
  // A body of 5000 bytes becomes its first 4000 followed by "... (5000 bytes)".
  return fmt::format("{}... ({} bytes)", body.substr(0, kLongestLoggedBody), body.size());
}

void Report(const engine::HttpResponse& response, const std::string& body,
            const std::string& userId) {
  const EventError error{response.ErrorText() + '\n' + response.body, userId, Shortened(body)};
  EventBus::RaiseEvent(&core::IMetricaHandler::ReportEvent, "SERVER_ERROR", engine::ToJson(error));
}

void ReportFailedUpload(std::string_view label, const engine::HttpResponse& response,
                        const std::string& body, const std::string& userId) {
  engine::LogError("{} {}\n{}\n{}", label, response.ErrorText(), response.body, Shortened(body));
  Report(response, body, userId);
}

/// What becomes of a request after its answer.
enum class Verdict {
  Done,
  Retry,         ///< Later, when the server may be back.
  StateMissing,  ///< A patch, for an account whose state is gone.
  Refused,       ///< No retry can mend it.
};

// Sorts an answer by its status, and by its body for a refused patch. A 401 or a 500 gives
// `Retry`. A 400 that reports a missing state gives `StateMissing` for a patch, but `Refused` for
// a whole tree, which needs no earlier state.
Verdict Judge(const engine::HttpResponse& response, bool isWhole) {
  constexpr int kBadRequest = 400;
  constexpr int kTooLarge = 413;
  constexpr int kUnprocessable = 422;

  if (response.IsSuccess()) return Verdict::Done;
  // Whatever else the server says may change: a token may be renewed, a server mended.
  const int status = response.status;
  if (status != kBadRequest && status != kTooLarge && status != kUnprocessable) {
    return Verdict::Retry;
  }
  return !isWhole && IsMissingState(response.body) ? Verdict::StateMissing : Verdict::Refused;
}

}  // namespace

std::string ServerDatabase::GetToken() {
  const AuthorizationAccount* account = AuthorizationManager::Account();
  return "Bearer " + (account ? account->TokenID : "");
}

std::string ServerDatabase::UnsentFileName(const AuthorizationAccount* account) {
  if (!account) return "";
  // The kind, a dash and the first 16 characters of the name's hash. Changing any of these would
  // leave files from earlier runs unfound, and their changes unsent.
  return fmt::format("{}-{}.json", engine::EnumName(account->Type),
                     engine::Sha256(account->Name).substr(0, kNameHashDigits));
}

bool ServerDatabase::IsSettled() const {
  const bool isEmpty =
      std::ranges::all_of(queues, [](const auto& queue) { return queue->unsent.IsEmpty(); });
  // A request on its way or a running delete also counts as unsettled; a running read does not.
  return isEmpty && !stopUpload && isDeleteData == 0;
}

// Finds the queue by its file name, or makes it at first use. `Deliver` and `GetData` keep a
// reference to a queue across waits, which stays valid as the vector grows because each queue is
// allocated on its own. With nobody signed in, the name and the path are empty.
ServerDatabase::Queue& ServerDatabase::SignedInQueue() {
  const std::string name = UnsentFileName(AuthorizationManager::Account());
  auto found = std::ranges::find(queues, name, [](const auto& queue) { return queue->name; });
  if (found == queues.end()) {
    std::filesystem::path file;
    if (!name.empty()) file = engine::DataFolder() / UNSENT_FOLDER / name;
    queues.push_back(std::make_unique<Queue>(Queue{name, "", UnsentChanges(file)}));
    found = std::prev(queues.end());
  }
  (*found)->token = GetToken();
  return **found;
}

// The queues

engine::Routine ServerDatabase::SetValue(const core::Data& data,
                                         std::vector<UploadData> uploadDatas,
                                         UploadData::Type type) {
  // Looking up the queue also renews its token, so a save made during a retry wait gives the next
  // try the newest one.
  Queue& queue = SignedInQueue();
  if (type == UploadData::Type::Replace) {
    queue.unsent.AddTree(data.ToJson());
  } else {
    queue.unsent.Add(uploadDatas);
  }
  // The routine ends a frame later, without waiting for delivery; `IsSettled` tells when
  // everything is sent.
  co_await engine::NextFrame();
}

engine::Routine ServerDatabase::SetAllValue(const core::Data& data) {
  return SetValue(data, {}, UploadData::Type::Replace);
}

void ServerDatabase::Update() {
  if (loadData > 0 || stopUpload || isDeleteData > 0) return;
  // Queues stand in order of first use, so an account used earlier in the run goes first whenever
  // it has something to send.
  const auto next =
      std::ranges::find_if(queues, [](const auto& queue) { return queue->unsent.HasNext(); });
  if (next != queues.end()) StartRoutine(Deliver(**next));
}

void ServerDatabase::OnQuit() {
  isQuitting = true;
  // The count ends the waits already running, while the flag shortens those that begin later.
  ++quits;
}

engine::Wait ServerDatabase::RetryWait(Backoff& backoff) const {
  // Both branches count the failure. The fifth in a row gives 16 seconds, but 1 once the game is
  // quitting.
  const double delay = isQuitting ? std::min(backoff.Fail(), Backoff::kFirstDelay) : backoff.Fail();
  const double due = engine::RealTime() + delay;
  // The count is captured as the wait begins: one begun at 0 ends as soon as `OnQuit` makes it 1,
  // even if it is not yet due.
  return engine::Until([this, due, quitsBefore = quits] {
    return engine::RealTime() >= due || quits != quitsBefore;
  });
}

engine::Routine ServerDatabase::Deliver(Queue& queue) {
  stopUpload = true;
  // The request is fixed here, and every try sends the same body. Changes added meanwhile are left
  // for a later delivery.
  const StateRequest request = queue.unsent.Send();
  const std::string_view label = request.isWhole ? "Replace" : "UPLOAD";
  const std::string url =
      request.isWhole ? ServerManager::URL_STATES() : ServerManager::URL_STATES_PARTS();
  int attempts = 0;
  bool isAnswered = false;
  // A delete drops what is on its way.
  while (queue.unsent.IsSending()) {
    ++attempts;
    EventBus::RaiseEvent(&core::IMiniLoadbarUIHandler::ShowMiniLoadbar);
    LogDebug(ShowDebug(), "Send {}: {}", request.isWhole ? "replace" : "upload", request.body);
    // The token is read from the queue at each try, unlike the address and the body, so a renewed
    // one is picked up.
    const HttpCall call =
        Send({.method = "POST", .url = url, .body = request.body}, kJson, queue.token);
    co_await call;

    const engine::HttpResponse& response = call.Result();
    const Verdict verdict = Judge(response, request.isWhole);
    if (verdict == Verdict::Retry) {
      ReportFailedUpload(label, response, request.body, userId);
      // This failure is counted only in `RetryWait` below, hence the 1: at the third in a row
      // `Failures` is still 2, and 2 + 1 reaches `MAX_COUNT_SEND`.
      if (uploadBackoff.Failures() + 1 >= MAX_COUNT_SEND) ShowInternetError();
      co_await RetryWait(uploadBackoff);
      continue;
    }

    isAnswered = true;
    if (verdict == Verdict::Done) {
      request.isWhole
          ? LogDebug(ShowDebug(), "Form replace complete: {} {}", url, request.body)
          : LogDebug(ShowDebug(), "Form upload complete: \n{}\n{}", response.body, request.body);
    } else {
      ReportRefusal(label, response, request.body);
    }
    // A refused request is dropped like a delivered one, or it would block everything behind it.
    queue.unsent.Forget();
    if (verdict == Verdict::StateMissing) {
      // No patch can be applied any more, but a whole tree can.
      queue.unsent.ForgetChanges();
      // The signal concerns the signed-in account, so for a queue of another account the changes
      // are dropped without raising it.
      if (queue.name == UnsentFileName(AuthorizationManager::Account())) OnStateMissing();
    }
  }

  // False when a delete emptied the queue during a retry wait. No answer has then shown the server
  // to be back, so the failure count and the panel stay as they are.
  if (isAnswered) {
    uploadBackoff.Succeed();
    CloseInternetError();
  }
  // Each try raised one show event, so each gets its own close event: two retries and a success
  // make three.
  for (; attempts > 0; --attempts) {
    EventBus::RaiseEvent(&core::IMiniLoadbarUIHandler::CloseMiniLoadbar);
  }
  stopUpload = false;
}

void ServerDatabase::ReportRefusal(std::string_view label, const engine::HttpResponse& response,
                                   const std::string& body) {
  std::string refusal = fmt::format("{} {}", response.ErrorText(), response.body);
  // Compares the error and the answer, not the request, so different requests refused in the same
  // words are logged and reported once until another refusal comes between.
  if (refusal == lastRefusal) return;
  if (IsMissingState(response.body)) {
    engine::LogWarning("{} refused, as the server has no state for this account: {}", label,
                       refusal);
  } else {
    engine::LogError("{} refused for good: {}\n{}", label, refusal, Shortened(body));
  }
  Report(response, body, userId);
  lastRefusal = std::move(refusal);
}

// The state as a whole

engine::Routine ServerDatabase::GetData(DataCallback callback) {
  Queue& queue = SignedInQueue();
  const std::string token = queue.token;
  // The read would miss what an earlier run, or this one, has not sent yet.
  co_await engine::Until([&queue] { return queue.unsent.IsEmpty(); });

  // Raised only after the wait above: `Update` sends nothing while it is above 0, so raising it
  // earlier would keep the queue from ever emptying.
  ++loadData;
  std::shared_ptr<core::Data> tree;
  Backoff backoff;
  while (true) {
    const HttpCall call = Send({.url = ServerManager::URL_STATES()}, kJson, token);
    co_await call;
    if (TryRead(call.Result(), [&](std::string_view body) { tree = ReadAccountResult(body); }))
      break;
    ShowInternetError();
    co_await RetryWait(backoff);
  }
  CloseInternetError();

  // A successful read that gives no tree means a new account. The default tree is sent while the
  // queues are still held, so no patch goes out ahead of it.
  if (!tree) {
    tree = core::Data::Default();
    co_await CreateState(tree->ToJson(), queue);
  }
  // Started first, so that the queue moves on even if the callback throws.
  StartRoutine(ReleaseQueueNextFrame());
  callback(std::move(tree));
  co_await engine::NextFrame();
}

engine::Routine ServerDatabase::ReleaseQueueNextFrame() {
  // Changes that the callback makes are queued at once, but wait for this frame to pass before
  // they can be sent.
  co_await engine::NextFrame();
  --loadData;
}

engine::Routine ServerDatabase::CreateState(std::string tree, Queue& queue) {
  // The body is a copy, because the tree is needed again below if the call fails.
  const HttpCall call = Send({.method = "POST", .url = ServerManager::URL_STATES(), .body = tree},
                             kJson, queue.token);
  co_await call;
  if (call.Result().IsSuccess()) {
    engine::LogInfo("New player");
    co_return;
  }
  engine::LogError("Error: {}", call.Result().ErrorText());
  // No patch could ever be applied to a state that is not there.
  queue.unsent.AddTree(std::move(tree));
}

engine::Routine ServerDatabase::DeleteSave(std::function<void()> callback) {
  LogDebug(ShowDebug(), "Send delete ALL");
  // Nothing that waits could be applied afterwards, or should be.
  Queue& queue = SignedInQueue();
  // Clearing also ends a `Deliver` that is waiting to retry, as its loop runs only while the queue
  // is sending.
  queue.unsent.Clear();
  // A count rather than a flag, so that the queues stay held until the last of several overlapping
  // deletes has ended.
  ++isDeleteData;
  EventBus::RaiseEvent(&core::IMiniLoadbarUIHandler::ShowMiniLoadbar);
  const HttpCall call =
      Send({.method = "DELETE", .url = ServerManager::URL_STATES(), .timeout = kDeleteTimeout},
           kAnything, queue.token);
  co_await call;

  if (call.Result().IsSuccess()) {
    LogDebug(ShowDebug(), "Delete ALL success");
  } else {
    engine::LogError("Delete ALL failed: {}", call.Result().ErrorText());
  }
  // Lowered before the callback, which runs after a failure too and is not told the outcome.
  --isDeleteData;
  if (callback) callback();
  EventBus::RaiseEvent(&core::IMiniLoadbarUIHandler::CloseMiniLoadbar);
}

// The profile

engine::Routine ServerDatabase::GetNickName(NickNameCallback callback) {
  const std::string token = GetToken();
  UserState user;
  const auto read = [&user](std::string_view body) { user = engine::FromJson<UserState>(body); };
  Backoff backoff;
  while (true) {
    const HttpCall call = Send({.url = ServerManager::URL_PROFILE()}, kAnything, token);
    co_await call;
    // Error statuses are logged here, which leaves `TryRead` just the bodies that cannot be
    // parsed. Both lead to another try.
    if (!call.Result().IsSuccess()) {
      ServerManager::LogReadFailure(call.Result());
    } else if (TryRead(call.Result(), read)) {
      break;
    }
    ShowInternetError();
    co_await RetryWait(backoff);
  }
  CloseInternetError();
  // Until this first read, error reports carry an empty user id.
  userId = user.id;
  callback(user.id, user.nickname);
}

engine::Routine ServerDatabase::SetNickName(std::string nickname) {
  const std::string token = GetToken();
  const std::string body = engine::ToJson(Nick{nickname});
  Backoff backoff;
  while (true) {
    // The request is built anew at each try, since `Send` takes it over; the body and the token
    // stay those of the call.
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
    co_await RetryWait(backoff);
  }
  CloseInternetError();
}

}  // namespace online
