/*
 * Runs an HTTP listener on a thread of its own and passes requests to the backend, with faults put
 * in on demand. The constructor binds the port, starts the thread and waits until it is running;
 * the destructor undoes this. `Answer` runs on the listener's worker threads while other threads
 * may ask for faults, so the fault tables and the stalled call share one mutex.
 */
#include "tools/server/http_host.h"

#include <httplib.h>

#include "engine/base/error.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kOk = 200;
constexpr int kUnavailable = 503;
constexpr int kTooLarge = 413;

/// Lets a restarted server have its port at once, but never lets two servers share one.
void ReuseAddress(int socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpHost::HttpHost(backend::Backend::Settings settings, int wantedPort)
    : backend(std::move(settings)), listener(std::make_unique<httplib::Server>()) {
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    const engine::HttpResponse answer = Answer(request);
    response.status = answer.status;
    response.set_content(answer.body, request.path.starts_with("/api/")
                                          ? "application/json"
                                          : "application/octet-stream");
  };
  listener->Get(".*", handle).Post(".*", handle).Patch(".*", handle).Delete(".*", handle);
  // A body that is too large is turned down before it is read, as the backend would.
  listener->set_payload_max_length(backend.LargestBody()).set_socket_options(ReuseAddress);
  const httplib::Server::HandlerWithResponse refuseLargeBody = [this](const httplib::Request&,
                                                                      httplib::Response& response) {
    using Handling = httplib::Server::HandlerResponse;
    // A refusal by the listener itself has no body yet. A 413 that already has one keeps it.
    if (response.status != kTooLarge || !response.body.empty()) return Handling::Unhandled;
    response.set_content(backend.RefuseLargeBody().body, "application/json");
    return Handling::Handled;
  };
  listener->set_error_handler(refuseLargeBody);
  listener->set_tcp_nodelay(true).set_keep_alive_max_count(1);

  port = wantedPort == 0 ? listener->bind_to_any_port(kLoopback) : wantedPort;
  // A negative port means that no free one could be bound. A wanted port is bound only here, in
  // the second half of the test.
  if (port < 0 || (wantedPort != 0 && !listener->bind_to_port(kLoopback, port))) {
    throw engine::Error("cannot listen on port {}", wantedPort);
  }
  // Started after the last throw, since a failed constructor skips the destructor, and a
  // `std::thread` must not be destroyed unjoined.
  thread = std::thread([this] { listener->listen_after_bind(); });
  // Until then, it could not be stopped.
  while (!listener->is_running()) std::this_thread::yield();
}

HttpHost::~HttpHost() {
  // Frees the requests waiting in `Answer`; otherwise their workers would not finish and the join
  // would hang.
  Stall("");
  listener->stop();
  thread.join();
}

std::string HttpHost::Url() const { return fmt::format("http://{}:{}", kLoopback, port); }

void HttpHost::Fail(const std::string& call, int times) {
  const std::lock_guard lock(mutex);
  // Replaces what was left of an earlier count, rather than adding to it.
  failuresLeft[call] = times;
}

void HttpHost::LoseAnswers(const std::string& call, int times) {
  const std::lock_guard lock(mutex);
  lossesLeft[call] = times;
}

void HttpHost::Stall(const std::string& call) {
  const std::lock_guard lock(mutex);
  stalledCall = call;
  // Wakes all, as each waiting request must test its own call against the new one.
  stallChanged.notify_all();
}

void HttpHost::AnswerWith(const std::string& call, std::string body) {
  const std::lock_guard lock(mutex);
  answersDue[call] = std::move(body);
}

engine::HttpResponse HttpHost::Answer(const httplib::Request& request) {
  std::unique_lock lock(mutex);
  const std::string call = request.method + ' ' + request.path;
  stallChanged.wait(lock,
                    [&] { return stalledCall.empty() || call.find(stalledCall) == call.npos; });

  const auto isDue = [&](std::map<std::string, int>& faults) {
    const auto due = std::ranges::find_if(faults, [&](const auto& fault) {
      return fault.second > 0 && call.find(fault.first) != call.npos;
    });
    // The search has ensured a count above 0, so this uses one up: from 2 it goes to 1, then 0,
    // and the third request finds nothing due.
    return due != faults.end() && --due->second >= 0;
  };
  // Failures come first, so a request that is failed does not use up a made answer or a loss.
  if (isDue(failuresLeft)) return {kUnavailable, "{}"};
  const auto made = std::ranges::find_if(
      answersDue, [&](const auto& answer) { return call.find(answer.first) != call.npos; });
  if (made != answersDue.end()) {
    engine::HttpResponse answer{kOk, std::move(made->second)};
    answersDue.erase(made);
    return answer;
  }
  // Counted while the mutex is held, but applied only after the backend has done its work.
  const bool isLost = isDue(lossesLeft);

  // The backend lets accounts answer side by side.
  lock.unlock();
  const engine::HttpResponse answer =
      backend.Answer({.method = request.method,
                      .url = request.path,
                      .headers = {{"Authorization", request.get_header_value("Authorization")}},
                      .body = request.body});
  return isLost ? engine::HttpResponse{kUnavailable, "{}"} : answer;
}

}  // namespace server
