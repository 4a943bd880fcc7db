/*
 * Queues calls and answers them together when the next frame begins, turning an exception of the
 * handler into a response.
 */
#include "engine/platform/services/in_process_http.h"

namespace engine {

Operation<HttpResponse> InProcessHttp::Send(HttpRequest request) {
  return calls.emplace_back(std::move(request), Operation<HttpResponse>()).second;
}

void InProcessHttp::BeginFrame() {
  // The queue is emptied first, since whoever hears an answer may call `Send`, which would upset a
  // loop over `calls`.
  for (const auto& [request, operation] : std::exchange(calls, {})) {
    operation.Succeed(Answer(request));
  }
}

HttpResponse InProcessHttp::Answer(const HttpRequest& request) const {
  try {
    return handler(request);
  } catch (const std::exception& error) {
    return {.status = 500, .body = error.what()};
  }
}

}  // namespace engine
