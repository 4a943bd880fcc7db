/*
 * Gives a failed response its text, where any status outranks `connectionError`.
 */
#include "engine/platform/http.h"

namespace engine {

std::string HttpResponse::ErrorText() const {
  return IsProtocolError() ? fmt::format("HTTP {}", status) : connectionError;
}

}  // namespace engine
