/*
 * Tests HTTP calls over a real loopback socket, where the test plays the server, and through an
 * in-process handler. In the first fixture the sockets don't block, and both ends move on only
 * while Await steps frames. Receive accepts the client, so it has to come before Answer or HangUp.
 * Results are read once the operation is done, which is never in the frame that sent the call.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/services/in_process_http.h"
#include "engine/platform/services/network_http.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// The test itself is the server, byte by byte and between frames.
class OverTheNetwork : public tests::WorldTest {
 protected:
  OverTheNetwork() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 4);
    // The port was left at 0, so the system picked a free one at bind; only this call tells which,
    // and the url needs it.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}/api", ntohs(address.sin_port));
  }

  ~OverTheNetwork() override {
    HangUp();
    close(listener);
  }

  // Returns false when StepUntil gives up before the condition holds.
  bool Await(const std::function<bool()>& condition) {
    return StepUntil([&] {
      http.WaitForNews(kFrameSeconds);
      return condition();
    });
  }

  HttpResponse Await(const Operation<HttpResponse>& call) {
    Await([&] { return call.IsDone(); });
    return call.Result();
  }

  /// The client's bytes, up to `ending`.
  std::string Receive(std::string_view ending = "\r\n\r\n") {
    std::string text;
    EXPECT_TRUE(Await([&] {
      // Until someone connects, accept4 returns -1 at once, the read below fails and the next
      // frame tries again. A connected client is kept for later calls.
      if (client < 0) client = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
      for (char byte; read(client, &byte, 1) == 1;) text += byte;
      return text.ends_with(ending);
    }));
    return text;
  }

  // Without MSG_NOSIGNAL, sending to a client that has gone would raise SIGPIPE and end the whole
  // test run.
  void Answer(std::string_view bytes) { send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Setting -1 lets the next Receive accept a new client and keeps the destructor from closing a
  // reused descriptor.
  void HangUp() { close(std::exchange(client, -1)); }

  Http& http = ProvideSystem<Http>(std::make_unique<NetworkHttp>());
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int client = -1;
  std::string url;
};

TEST_F(OverTheNetwork, SendsMethodHeadersAndBodyAndKeepsTheBodyOfARefusal) {
  const auto call = SendHttp(
      {.method = "PATCH", .url = url, .headers = {{"Authorization", "Bearer t"}}, .body = "{&=}"});
  // Waiting for the body as well as the blank line makes sure that the whole request has arrived.
  EXPECT_THAT(Receive("\r\n\r\n{&=}"),
              AllOf(StartsWith("PATCH /api "), HasSubstr("\r\nAuthorization: Bearer t\r\n")));
  Answer("HTTP/1.1 401 Unauthorized\r\nContent-Length: 4\r\n\r\nwho?");

  const HttpResponse response = Await(call);
  // A refusal is still a complete answer: it has a status and keeps its body.
  EXPECT_TRUE(response.IsProtocolError());
  EXPECT_EQ(response.ErrorText(), "HTTP 401");
  EXPECT_EQ(response.body, "who?");
}

TEST_F(OverTheNetwork, ReportsProgressAndOnlyAWholeBodyIsASuccess) {
  for (const bool isWhole : {true, false}) {
    const auto call = SendHttp({.url = url});
    Receive();
    Answer("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 4\r\n\r\na");
    // One byte of the four announced has come; 0.25 is exact in binary, so == is reliable.
    EXPECT_TRUE(Await([&] { return call.Progress() == 0.25f; }));
    if (isWhole) Answer("bcd");
    // In the second round the connection closes three bytes short of Content-Length, which must
    // not pass for a success.
    HangUp();
    EXPECT_EQ(Await(call).IsSuccess(), isWhole);
  }
}

TEST_F(OverTheNetwork, ASilentServerTimesOut) {
  // Nobody accepts the connection, but the system completes it from the listen queue, so the
  // client waits for an answer that never comes.
  const HttpResponse response = Await(SendHttp({.url = url, .timeout = 0.05}));
  EXPECT_FALSE(response.IsProtocolError());
  EXPECT_THAT(response.ErrorText(), HasSubstr("Timeout"));
}

TEST_F(OverTheNetwork, GivesUpAnUnwantedDownloadButNotAWrite) {
  // The returned operation is dropped at the end of the statement, so nobody is left who wants
  // this answer. The DELETE below is dropped too but must still go out.
  SendHttp({.url = url});
  SendHttp({.method = "DELETE", .url = url});
  EXPECT_THAT(Receive(), StartsWith("DELETE"));
}

TEST_F(OverTheNetwork, RefusesUnsafeCallsInALaterFrame) {
  // The second address only begins like the loopback one, and in the third "localhost" is a user
  // name before the real host. The last case uses the plain HTTP loopback url, which is allowed,
  // so it gets as far as the header check.
  const std::pair<HttpRequest, const char*> cases[] = {
      {{.url = "http://example.invalid/"}, "only HTTPS"},
      {{.url = "http://127.0.0.1.example.invalid/"}, "only HTTPS"},
      {{.url = "http://localhost@example.invalid/"}, "only HTTPS"},
      {{.url = "file:///etc/passwd"}, "only HTTPS"},
      {{.url = "no address"}, "not an address"},
      {{.url = url, .headers = {{"Authorization", "t\r\nX: y"}}}, "line break"},
  };
  for (const auto& [request, reason] : cases) {
    const auto call = SendHttp(request);
    // Even a call refused without any network is not done at once, so a caller has time to attach
    // a handler.
    EXPECT_FALSE(call.IsDone());
    EXPECT_THAT(Await(call).ErrorText(), HasSubstr(reason)) << request.url;
  }
}

using InProcess = tests::WorldTest;

TEST_F(InProcess, ARetryWaitsForTheNextFrame) {
  Http& http = ProvideSystem<Http>(std::make_unique<InProcessHttp>([](const HttpRequest& request) {
    if (request.url == "bad") throw Error("broken");
    return HttpResponse{.status = 200};
  }));
  std::optional<Operation<HttpResponse>> retry;
  const auto call = SendHttp({.url = "bad"});
  call.WhenDone(&http, [&](const auto&) { retry = SendHttp({.url = "good"}); });

  EXPECT_FALSE(call.IsDone());
  Step();
  // The error thrown by the handler comes back as a status of 500.
  EXPECT_EQ(call.Result().status, 500);
  // The retry was sent from within the first call's completion, yet it has to wait for the next
  // Step; otherwise a call that keeps failing could loop inside one frame.
  EXPECT_FALSE(retry->IsDone());
  Step();
  EXPECT_TRUE(retry->Result().IsSuccess());
}

}  // namespace
}  // namespace engine
