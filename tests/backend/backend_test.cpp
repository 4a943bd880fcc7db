/*
 * Calls the backend's Answer directly, without a network, to check its clock, its sign-in, the
 * saved states and the files it serves. The tests of states sign in for a token, write a state
 * with it and read it back, to see what a request has changed or left alone. Assigning a new
 * Backend over the same settings plays a restart, so what is still known afterwards has come from
 * the data folder.
 */
#include "backend/backend.h"

#include "engine/platform/files.h"
#include "tests/support/world_test.h"

namespace backend {
namespace {

using engine::Value;
using testing::HasSubstr;

class BackendTest : public testing::Test {
 protected:
  engine::HttpResponse Call(const std::string& method, const std::string& path,
                            const std::string& token = "", const std::string& body = "") {
    return backend.Answer(
        {method, "https://host" + path, {{"Authorization", "Bearer " + token}}, body});
  }

  /// Without a secret unless one is given, as old clients sign in.
  engine::HttpResponse SignInCall(const std::string& login, const Value& secret = {}) {
    Value body = Value::Members{{"login", login}};
    // Null leaves the member out, while an empty string is sent as it is; for a bound account the
    // server answers the first with 403 and the second with 400.
    if (!secret.IsNull()) body.Set("secret", secret);
    return Call("POST", "/api/sign-in", "", body.ToJson());
  }

  std::string SignIn(const std::string& login, const Value& secret = {}) {
    return Value::Parse(SignInCall(login, secret).body)["token"].AsString();
  }

  std::string StateOf(const std::string& token) {
    // Gives the text "null" if the account of the token has no state.
    return Value::Parse(Call("GET", "/api/public/states", token).body)["data"].ToJson();
  }

  tests::LogRecorder log;
  tests::TemporaryFolder folder;
  const Backend::Settings settings{folder.Path() / "data", folder.Path() / "content"};
  Backend backend{settings};
};

TEST_F(BackendTest, TheDayStartsAtOneAndRunsTwelveTimesAsFast) {
  const engine::DateTime start = *engine::DateTime::From(2026, 3, 1, 22);
  // Set before the restart, so that the new backend begins at this time.
  engine::SetDeviceClock(start);
  backend = Backend(settings);
  engine::SetDeviceClock(start.AddSeconds(600));
  // 600 s at twelve times the speed are 7200 s, so the game's clock went from 13:00 to 15:00 while
  // the server's went on by 10 minutes.
  EXPECT_EQ(Call("GET", "/api/times").body,
            R"({"gameTime":"2026-03-01T15:00:00","serverTime":"2026-03-01T22:10:00"})");
  // The clock is not part of the fixture and would stay fixed for the tests that follow.
  engine::SetDeviceClock(std::nullopt);
}

TEST_F(BackendTest, ATokenReachesItsOwnStateAndNoOther) {
  const std::string anna = SignIn("anna");
  // A login shaped like a path has to count as a plain name and must not reach the state of the
  // first account.
  const std::string intruder = SignIn("../states/1");
  EXPECT_EQ(Call("POST", "/api/public/states", anna, R"({"gold":5})").status, 200);

  backend = Backend(settings);
  // The token is from before the restart, so tokens have to outlast the process.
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

TEST_F(BackendTest, AnAccountBelongsToTheFirstDeviceThatShowsASecret) {
  const std::string secret = "secret-of-the-device";
  const std::string before = SignIn("anna");
  const std::string device = SignIn("anna", secret);
  // Binding the account to a secret ends the token that was given out before.
  EXPECT_EQ(Call("GET", "/api/public/states", before).status, 401);
  EXPECT_EQ(Call("GET", "/api/public/states", device).status, 200);

  backend = Backend(settings);
  // 403 is for a sign-in without the secret or with a wrong one, 400 for a secret that is empty,
  // not a string or, at 300 characters, too long.
  const std::pair<Value, int> attempts[] = {
      {Value(), 403}, {"another device's", 403},    {secret, 200}, {"", 400},
      {7, 400},       {std::string(300, 's'), 400},
  };
  for (const auto& [attempt, status] : attempts) {
    const engine::HttpResponse answer = SignInCall("anna", attempt);
    EXPECT_EQ(answer.status, status) << attempt.ToJson();
    if (status == 403) EXPECT_THAT(answer.body, HasSubstr("another device"));
  }
  EXPECT_EQ(Call("GET", "/api/public/states", device).status, 200);
  EXPECT_EQ(SignInCall("boris").status, 200) << "an account that was never bound";
  EXPECT_THAT(engine::ReadFile(settings.dataFolder / "accounts.json"),
              testing::Not(HasSubstr(secret)));
}

TEST_F(BackendTest, ARequestOrAStateOverItsSizeIsRefusedAndChangesNothing) {
  const std::string token = SignIn("anna");
  Call("POST", "/api/public/states", token, R"({"notes":[]})");
  const auto addition = [](size_t bytes) {
    return R"({"data":[{"path":"notes","type":"array","data":")" + std::string(bytes, 'x') +
           "\"}]}";
  };
  const std::string tooLarge = "a request may have at most 8388608 bytes";
  // 9 << 20 is 9437184, over the limit, and 413 rather than 400 for the run of braces shows that
  // the size is judged before the JSON. A patch with 5 << 20 bytes is small enough as a request,
  // but the second one would bring the state to more than 10485760 bytes.
  const std::tuple<const char*, std::string, int, std::string> writes[] = {
      {"/api/public/states/parts", addition(9 << 20), 413, tooLarge},
      {"/api/public/states/parts", std::string(9 << 20, '{'), 413, tooLarge},
      {"/api/public/states", std::string(9 << 20, '{'), 413, tooLarge},
      {"/api/public/states/parts", addition(5 << 20), 200, "{}"},
      {"/api/public/states/parts", addition(5 << 20), 413, "the state would have 10485"},
  };
  for (const auto& [path, body, status, reason] : writes) {
    const engine::HttpResponse answer = Call("POST", path, token, body);
    EXPECT_EQ(answer.status, status) << path;
    EXPECT_THAT(answer.body, HasSubstr(reason)) << path;
  }
  EXPECT_EQ(Value::Parse(StateOf(token))["notes"].AsList().size(), 1u);
}

TEST_F(BackendTest, AnAdditionThatIsSentAgainChangesNothing) {
  const std::string token = SignIn("anna");
  Call("POST", "/api/public/states", token, R"({"notes":["a"],"gold":1})");
  // The index makes the patch repeatable: on the second pass position 1 is already taken, so "b"
  // is not appended again.
  const std::string patch = R"({"data":[{"path":"notes","type":"array","index":1,"data":"b"},
                                         {"path":"gold","type":"primitive","data":2}]})";
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(Call("POST", "/api/public/states/parts", token, patch).status, 200);
  }
  EXPECT_EQ(StateOf(token), R"({"notes":["a","b"],"gold":2})");
}

TEST_F(BackendTest, ADamagedStateIsSetAsideAndCountsAsNone) {
  const std::string token = SignIn("anna");
  const std::filesystem::path file = settings.dataFolder / "states/1.json";
  const std::string damages[] = {R"({"gold":)", "", "[1]", R"("gold")"};
  // Odd passes read the damaged state and even ones patch it, so both ways of reaching it meet
  // damage.
  for (size_t number = 1; const std::string& damage : damages) {
    engine::WriteFileAtomically(file, damage);
    const std::string patch = R"({"data":[{"path":"gold","type":"primitive","data":2}]})";
    const engine::HttpResponse answer =
        number % 2 ? Call("GET", "/api/public/states", token)
                   : Call("POST", "/api/public/states/parts", token, patch);
    EXPECT_EQ(answer.status, number % 2 ? 200 : 400) << damage;
    EXPECT_EQ(answer.body, number % 2 ? "{}" : R"({"error":"there is no state to patch"})");

    // Raises number once per pass: the first copy gets no suffix, and the next ones get -2, -3 and
    // -4.
    const std::string suffix = number++ == 1 ? "" : fmt::format("-{}", number - 1);
    EXPECT_EQ(engine::ReadFile(file.string() + ".damaged" + suffix), damage);
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("kept as 1.json.damaged-4")));

  EXPECT_EQ(Call("POST", "/api/public/states", token, R"({"gold":5})").status, 200);
  EXPECT_EQ(StateOf(token), R"({"gold":5})");
}

TEST_F(BackendTest, ABadWriteGets400AndChangesNothing) {
  const std::string token = SignIn("anna");
  Call("POST", "/api/public/states", token, R"({"gold":5})");
  // One part of the last patch sets gold to 6, so gold staying 5 shows that nothing of a refused
  // patch is kept.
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
  // Makes the server write accounts.json, so the 404 for it below cannot come from a missing file.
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
