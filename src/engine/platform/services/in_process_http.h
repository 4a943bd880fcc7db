#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/services/http.h"

namespace engine {

/// Answers each call with a function, at the start of the next frame. Nothing leaves the process.
class InProcessHttp : public Http {
 public:
  /// One that throws answers with status 500.
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  explicit InProcessHttp(Handler handler) : handler(std::move(handler)) {}

  Operation<HttpResponse> Send(HttpRequest request) override;

 private:
  void BeginFrame() override;
  HttpResponse Answer(const HttpRequest& request) const;

  Handler handler;
  std::vector<std::pair<HttpRequest, Operation<HttpResponse>>> calls;
};

}  // namespace engine
