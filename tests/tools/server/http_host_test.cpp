/*
 * Talks to a running host over real HTTP while one account's state is a FIFO, which holds that
 * account's call inside the backend for as long as the test likes. Meanwhile calls of other
 * accounts, a new sign-in and an oversized body must all be answered. Then the FIFO is released
 * and the held call has to finish with the text written into it.
 */
#include "tools/server/http_host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/services/network_http.h"
#include "tests/support/world_test.h"

namespace server {
namespace {

using engine::HttpResponse;
using engine::Operation;
using engine::Value;

/// A state file that cannot be read until the test writes it, so that its account's calls are
/// stuck inside the backend until then.
class StuckFile {
 public:
  explicit StuckFile(const std::filesystem::path& file) : path(file) {
    std::filesystem::create_directories(file.parent_path());
    // Opening a FIFO for reading blocks until someone opens it for writing, and reading goes on
    // until the last writer closes it.
    if (mkfifo(file.c_str(), 0600) != 0) throw engine::Error("no FIFO at {}", file.string());
  }
  // Also frees the backend when a failed assertion leaves the test early. Otherwise its read would
  // stay blocked while the host is being destroyed.
  ~StuckFile() { Release("{}"); }

  /// Whether the backend has begun to read it. It reads on until `Release`.
  bool IsBeingRead() {
    // A non-blocking open for writing fails as long as nobody has the FIFO open for reading, so
    // success proves that the read has begun. The descriptor is kept, since closing it would give
    // the reader an end of file.
    if (writer < 0) writer = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    return writer >= 0;
  }

  void Release(std::string_view text) {
    if (writer < 0) writer = open(path.c_str(), O_RDWR | O_CLOEXEC);  // Never waits for a reader.
    if (writer < 0) return;
    EXPECT_EQ(write(writer, text.data(), text.size()), std::ssize(text));
    // Closing is what ends the backend's read. The -1 makes a later call open the FIFO afresh.
    close(std::exchange(writer, -1));
  }

 private:
  std::filesystem::path path;
  int writer = -1;
};

class HttpHostTest : public tests::WorldTest {
 protected:
  HttpHostTest() { engine::ProvideSystem<engine::Http>(std::make_unique<engine::NetworkHttp>()); }

  Operation<HttpResponse> Send(const std::string& method, const std::string& path,
                               const std::string& token, std::string body = "") {
    return engine::SendHttp(
        {.method = method,
         .url = host.Url() + path,
         .headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}},
         .body = std::move(body)});
  }

  /// Whether `condition` comes true within that many seconds, while the calls go on.
  bool AwaitThat(const std::function<bool()>& condition, double seconds = 10) {
    return StepUntil(
        [&] {
          // Waits at most a frame for the network before looking again, so the loop doesn't spin.
          engine::GetSystem<engine::Http>().WaitForNews(kFrameSeconds);
          return condition();
        },
        seconds);
  }

  std::string SignIn(const std::string& login) {
    const auto call = Send("POST", "/api/sign-in", "", R"({"login":")" + login + "\"}");
    // An ASSERT macro can't be used here, because it returns nothing and this function returns a
    // string.
    EXPECT_TRUE(AwaitThat([&] { return call.IsDone(); }));
    return Value::Parse(call.Result().body)["token"].AsString();
  }

  HttpHost host{{.dataFolder = folder.Path()}, 0};
};

TEST_F(HttpHostTest, AStuckAccountKeepsNoOtherWaitingAndATooLargeBodyIsRefusedAtOnce) {
  // Anna has to sign in first: her account then gets number 1, the one whose state file is
  // replaced below.
  const std::string anna = SignIn("anna");
  const std::string boris = SignIn("boris");
  const auto created = Send("POST", "/api/public/states", boris, R"({"gold":1})");
  ASSERT_TRUE(AwaitThat([&] { return created.IsDone(); }));
  // Put in place before Anna's first call for her state, so that this call is the one to meet it.
  StuckFile annasState(folder.Path() / "states/1.json");
  const auto stuck = Send("GET", "/api/public/states", anna);
  ASSERT_TRUE(AwaitThat([&] { return annasState.IsBeingRead(); }));

  const std::string patch = R"({"data":[{"path":"gold","type":"primitive","data":2}]})";
  // 9 << 20 is 9437184 bytes, above the limit of 8388608. It is sent as Anna, so the refusal must
  // come without waiting for her stuck call.
  const std::string huge = R"({"data":[{"path":"gold","type":"primitive","data":")" +
                           std::string(9 << 20, 'x') + "\"}]}";
  const Operation<HttpResponse> calls[] = {
      Send("POST", "/api/public/states/parts", boris, patch),
      Send("POST", "/api/public/states/parts", anna, huge),
      Send("POST", "/api/sign-in", "", R"({"login":"clara"})"),
  };
  ASSERT_TRUE(
      AwaitThat([&] { return std::ranges::all_of(calls, &Operation<HttpResponse>::IsDone); }));
  // Sent only after the patch is answered, so it must show gold at 2.
  const auto read = Send("GET", "/api/public/states", boris);
  ASSERT_TRUE(AwaitThat([&] { return read.IsDone(); }));
  // Proves that the answers above overtook the stuck call rather than followed it.
  EXPECT_FALSE(stuck.IsDone());
  annasState.Release(R"({"gold":7})");
  ASSERT_TRUE(AwaitThat([&] { return stuck.IsDone(); }));

  EXPECT_EQ(calls[0].Result().status, 200);
  EXPECT_THAT(read.Result().body, testing::HasSubstr(R"("data":{"gold":2})"));
  EXPECT_EQ(calls[1].Result().status, 413);
  EXPECT_EQ(calls[1].Result().body, R"({"error":"a request may have at most 8388608 bytes"})");
  EXPECT_EQ(calls[2].Result().status, 200);
  EXPECT_THAT(stuck.Result().body, testing::HasSubstr(R"("data":{"gold":7})"));
}

}  // namespace
}  // namespace server
