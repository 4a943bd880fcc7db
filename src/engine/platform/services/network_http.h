#pragma once

#include <memory>
#include <vector>

#include "engine/platform/services/http.h"

namespace engine {

/// Real HTTP. Certificates are checked, plain HTTP reaches only this machine, and redirects are not
/// followed.
class NetworkHttp : public Http {
 public:
  NetworkHttp();
  ~NetworkHttp() override;

  Operation<HttpResponse> Send(HttpRequest request) override;
  void WaitForNews(double realSeconds) override;

 private:
  class Transfer;

  void BeginFrame() override;

  void* session = nullptr;  ///< libcurl's multi handle.
  std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace engine
