#pragma once

#include <map>
#include <string>

#include "engine/base/objects/operation.h"
#include "engine/scene/system.h"

namespace engine {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::map<std::string, std::string> headers;
  std::string body;
  double timeout = 0;  ///< Real seconds for the whole call; 0 for no limit.
};

struct HttpResponse {
  int status = 0;  ///< 0 when no whole answer came.
  std::string body;
  std::string connectionError;  ///< Why none came.

  bool IsSuccess() const { return status >= 200 && status < 300; }
  /// The server answered, but with a status that is no success.
  bool IsProtocolError() const { return status != 0 && !IsSuccess(); }
  /// Such as "HTTP 404", or the connection error. Empty after a success.
  std::string ErrorText() const;
};

/// Calls servers without ever blocking a frame.
class Http : public System {
 public:
  /// The operation ends in a later frame and always holds a response, also when the call failed:
  /// ask the response whether it `IsSuccess`. Its progress is the part of the body that has come.
  /// A GET that nobody waits for any more is given up.
  virtual Operation<HttpResponse> Send(HttpRequest request) = 0;

  /// While a call is out, sleeps until there is news of it, for at most `realSeconds`. It keeps
  /// frames that run faster than real time from outrunning the network.
  virtual void WaitForNews(double /*realSeconds*/) {}
};

inline Operation<HttpResponse> SendHttp(HttpRequest request) {
  return GetSystem<Http>().Send(std::move(request));
}

}  // namespace engine
