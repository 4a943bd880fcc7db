#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "backend/backend.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace server {

/// Serves a backend over HTTP on loopback, from threads of its own, for as long as it lives.
class HttpHost {
 public:
  /// Port 0 takes any that is free. Throws `engine::Error` when the port cannot be had.
  HttpHost(backend::Backend::Settings settings, int port);
  ~HttpHost();

  int Port() const { return port; }
  std::string Url() const;
  /// What it serves, for what a test asks of it besides HTTP.
  backend::Backend& Backend() { return backend; }

  /// Turns down the next requests that have `call` in them, such as "POST /api/public/states".
  void Fail(const std::string& call, int times);
  /// Carries out such requests, but answers as `Fail` does, as if the answer had been lost.
  void LoseAnswers(const std::string& call, int times);
  /// Leaves such requests unanswered, until it is called again. An empty `call` stalls none.
  void Stall(const std::string& call);
  /// Answers the next such request with `body` in place of the backend, as a server that has gone
  /// wrong might.
  void AnswerWith(const std::string& call, std::string body);

 private:
  engine::HttpResponse Answer(const httplib::Request& request);

  std::mutex mutex;  ///< Over the faults that are asked for.
  backend::Backend backend;
  std::map<std::string, int> failuresLeft;
  std::map<std::string, int> lossesLeft;
  std::map<std::string, std::string> answersDue;
  std::string stalledCall;
  std::condition_variable stallChanged;

  std::unique_ptr<httplib::Server> listener;
  int port = 0;
  std::thread thread;
};

}  // namespace server
