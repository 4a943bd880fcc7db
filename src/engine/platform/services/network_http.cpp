/*
 * Runs calls through one libcurl multi handle, which moves on once a frame without blocking.
 * `Send` starts a `Transfer`; `BeginFrame` lets libcurl work, passes its messages to the transfers
 * and delivers those that have ended. A request refused before it starts takes the same road: it
 * is finished at once, and its error is delivered in the next `BeginFrame`.
 */
#include "engine/platform/services/network_http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/base/values/math.h"

namespace engine {
namespace {

/// A server that sends nothing for this long has gone, whatever the request's own time-out.
constexpr long kStallSeconds = 60;

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return "";
  std::string result = text;
  curl_free(text);
  return result;
}

bool IsLoopback(const std::string& host) {
  // libcurl gives an IPv6 host with its brackets.
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  // The whole 127.x.x.x block counts: 0x7F000001 shifted right by 24 bits leaves 127. A name that
  // is no dotted address fails in `inet_pton`.
  return inet_pton(AF_INET, host.c_str(), &address) == 1 &&
         ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

size_t Append(char* bytes, size_t /*size*/, size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, count);
  // Any other number would make libcurl abort the transfer.
  return count;
}

}  // namespace

/// One call, from its request to its response.
class NetworkHttp::Transfer {
 public:
  // libcurl keeps pointers into this object, to the request body, the response body, the headers
  // and the address. It must therefore stay where it is in memory, which is why the list holds it
  // by pointer.
  Transfer(CURLM* session, HttpRequest request) : session(session), request(std::move(request)) {
    try {
      SetAddress();
      SetMessage();
      SetLimits();
      curl_multi_add_handle(session, handle);
    } catch (const Error& refusal) {
      response.connectionError = refusal.what();
      isFinished = true;
    }
  }

  // The handle leaves the session before it is destroyed, and the headers and address go last
  // because the handle refers to them. For a refused request, which never joined the session, the
  // removal does nothing.
  ~Transfer() {
    curl_multi_remove_handle(session, handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
    curl_url_cleanup(url);
  }

  const Operation<HttpResponse>& GetOperation() const { return operation; }
  bool IsFinished() const { return isFinished; }
  // Other methods may change something on the server, so they run to their end even when nobody
  // listens.
  bool IsUnwanted() const { return request.method == "GET" && operation.IsAbandoned(); }

  void Hear(const CURLMsg& message) {
    // Every transfer is shown every message and picks out its own.
    if (message.easy_handle != handle || message.msg != CURLMSG_DONE) return;
    isFinished = true;
    // The status stays 0 here, even if part of the body has come.
    if (message.data.result != CURLE_OK) {
      response.connectionError = curl_easy_strerror(message.data.result);
      return;
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
  }

  void ReportProgress() const {
    curl_off_t size = 0;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    // The size is not positive while it is unknown, and then no progress is set. With 250 of 1000
    // bytes it is 0.25.
    if (size > 0) operation.SetProgress(static_cast<float>(response.body.size()) / size);
  }

  // Moves the response out, so it may run only once.
  void Deliver() { operation.Succeed(std::move(response)); }

 private:
  void SetAddress() {
    if (curl_url_set(url, CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK) {
      throw Error("\"{}\" is not an address", request.url);
    }
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    const bool isLocal = IsLoopback(PartOf(url, CURLUPART_HOST));
    if (scheme != "https" && !(scheme == "http" && isLocal)) {
      throw Error("only HTTPS may leave this machine");
    }
    curl_easy_setopt(handle, CURLOPT_CURLU, url);
    // A proxy from the environment would carry plain HTTP off the machine after all.
    if (isLocal) curl_easy_setopt(handle, CURLOPT_PROXY, "");
  }

  void SetMessage() {
    for (const auto& [name, value] : request.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      // A line break would begin another header. The lines added so far are freed by the
      // destructor.
      if (HasLineBreak(line)) throw Error("a header has a line break in it");
      headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // The body of a GET is not sent. For the others the size is given apart, so a body may contain
    // zero bytes, and libcurl reads it from `request` without a copy.
    if (request.method != "GET") {
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
      curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
  }

  void SetLimits() {
    // Rounded up, because 0 means no limit: 0.0004 seconds become 1 millisecond, not endless
    // waiting.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long{CeilToInt(request.timeout * 1000)});
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
    // Together with the next option: less than 1 byte a second for `kStallSeconds` ends the call.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  }

  CURLM* session;
  HttpRequest request;
  HttpResponse response;
  Operation<HttpResponse> operation;
  bool isFinished = false;

  CURL* handle = curl_easy_init();
  CURLU* url = curl_url();
  curl_slist* headers = nullptr;
};

NetworkHttp::NetworkHttp() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  session = curl_multi_init();
}

NetworkHttp::~NetworkHttp() {
  // Must come before the session is cleaned up, since each transfer takes its handle out of it.
  transfers.clear();
  curl_multi_cleanup(session);
  curl_global_cleanup();
}

Operation<HttpResponse> NetworkHttp::Send(HttpRequest request) {
  transfers.push_back(std::make_unique<Transfer>(session, std::move(request)));
  return transfers.back()->GetOperation();
}

void NetworkHttp::WaitForNews(double realSeconds) {
  // With no call out, the poll would sleep for the full time for nothing.
  if (transfers.empty()) return;
  curl_multi_poll(session, nullptr, 0, CeilToInt(realSeconds * 1000), nullptr);
}

void NetworkHttp::BeginFrame() {
  std::erase_if(transfers, [](const auto& transfer) { return transfer->IsUnwanted(); });
  if (transfers.empty()) return;

  int count = 0;
  curl_multi_perform(session, &count);
  // A message is valid only while its handle stays in the session, so it is heard before any
  // transfer is destroyed.
  while (const CURLMsg* message = curl_multi_info_read(session, &count)) {
    for (const auto& transfer : transfers) transfer->Hear(*message);
  }

  // Taken off the list first, because whoever hears of a response may send the next call.
  std::vector<std::unique_ptr<Transfer>> finished;
  for (auto& transfer : transfers) {
    transfer->ReportProgress();
    // Leaves a null in `transfers`, which the `erase` below sweeps out.
    if (transfer->IsFinished()) finished.push_back(std::move(transfer));
  }
  std::erase(transfers, nullptr);
  for (const auto& transfer : finished) transfer->Deliver();
}

}  // namespace engine
