/*
 * Puts a failure into words, the status first, then `connectionError`.
 */
#include "engine/platform/services/http.h"

namespace engine {

std::string HttpResponse::ErrorText() const {
  return IsProtocolError() ? fmt::format("HTTP {}", status) : connectionError;
}

}  // namespace engine
