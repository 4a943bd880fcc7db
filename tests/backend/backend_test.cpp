#include "backend/backend.h"

#include "engine/platform/files.h"
#include "tests/support/world_test.h"

namespace backend {
namespace {

using engine::Value;

class BackendTest : public testing::Test {
 protected:
  engine::HttpResponse Call(const std::string& method, const std::string& path,
                            const std::string& token = "", const std::string& body = "") {
    return backend.Answer(
        {method, "https://host" + path, {{"Authorization", "Bearer " + token}}, body});
  }

  std::string SignIn(const std::string& login) {
    const std::string body = Value(Value::Members{{"login", login}}).ToJson();
    return Value::Parse(Call("POST", "/api/sign-in", "", body).body)["token"].AsString();
  }

  std::string StateOf(const std::string& token) {
    return Value::Parse(Call("GET", "/api/public/states", token).body)["data"].ToJson();
  }

  tests::TemporaryFolder folder;
  const Backend::Settings settings{folder.Path() / "data", folder.Path() / "content"};
  Backend backend{settings};
};

TEST_F(BackendTest, TheDayStartsAtOneAndRunsTwelveTimesAsFast) {
  const engine::DateTime start = *engine::DateTime::From(2026, 3, 1, 22);
  engine::SetDeviceClock(start);
  backend = Backend(settings);
  engine::SetDeviceClock(start.AddSeconds(600));
  EXPECT_EQ(Call("GET", "/api/times").body,
            R"({"gameTime":"2026-03-01T15:00:00","serverTime":"2026-03-01T22:10:00"})");
  engine::SetDeviceClock(std::nullopt);
}

TEST_F(BackendTest, ATokenReachesItsOwnStateAndNoOther) {
  const std::string anna = SignIn("anna");
  const std::string intruder = SignIn("../states/1");
  EXPECT_EQ(Call("POST", "/api/public/states", anna, R"({"gold":5})").status, 200);

  backend = Backend(settings);
  EXPECT_EQ(StateOf(anna), R"({"gold":5})");
  EXPECT_EQ(StateOf(intruder), "null");
  EXPECT_EQ(Call("DELETE", "/api/public/states", intruder).status, 200);
  for (const std::string token : {"", "0", "1", "../accounts"}) {
    EXPECT_EQ(Call("DELETE", "/api/public/states", token).status, 401) << token;
  }
  EXPECT_EQ(StateOf(SignIn("anna")), R"({"gold":5})");
  EXPECT_THAT(engine::ReadFile(settings.dataFolder / "accounts.json"),
              testing::Not(testing::HasSubstr(anna)));
}

TEST_F(BackendTest, ABadWriteGets400AndChangesNothing) {
  const std::string token = SignIn("anna");
  Call("POST", "/api/public/states", token, R"({"gold":5})");
  const std::pair<const char*, const char*> writes[] = {
      {"/api/public/states", "[]"},
      {"/api/public/states", "{"},
      {"/api/public/states/parts", "nonsense"},
      {"/api/public/states/parts", R"({"data":[{"path":"gold","type":"object","data":6},
                                               {"path":"silver.0","type":"object","data":1}]})"},
  };
  for (const auto& [path, body] : writes)
    EXPECT_EQ(Call("POST", path, token, body).status, 400) << body;
  EXPECT_EQ(StateOf(token), R"({"gold":5})");
}

TEST_F(BackendTest, ServesOnlyTheFilesThatTheCatalogueLists) {
  SignIn("anna");
  engine::WriteFileAtomically(settings.contentFolder / "farm.pack", "bytes");
  engine::WriteFileAtomically(settings.contentFolder / "other.pack", "bytes");
  engine::WriteFileAtomically(
      settings.contentFolder / "catalogue.json",
      R"({"packs":[{"name":"farm","size":5,"sha256":")" + std::string(64, 'a') + "\"}]}");
  EXPECT_EQ(Call("GET", "/content/farm.pack").body, "bytes");
  EXPECT_EQ(Call("GET", "/content/other.pack").status, 404);
  EXPECT_EQ(Call("GET", "/content/../data/accounts.json").status, 404);
}

}  // namespace
}  // namespace backend
