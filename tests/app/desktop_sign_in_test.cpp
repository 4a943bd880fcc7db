/*
 * Signs in through the desktop client against a backend in the same process, to check that an
 * account stays bound to one device and that its secret shows up in neither the files nor the log.
 * Start plays one run of the game: it builds a world, gives it the device's folder and keyring,
 * asks for a sign-in and steps frames until the answer. Device carries the secret and the folder
 * from one run to the next, while the backend lives as long as the fixture and so remembers the
 * accounts.
 */
#include "app/desktop_sign_in.h"

#include "backend/backend.h"
#include "engine/platform/files.h"
#include "engine/platform/services/in_process_http.h"
#include "engine/platform/services/sign_in_clients.h"
#include "tests/support/memory_keyring.h"
#include "tests/support/platform.h"
#include "tests/support/world_test.h"

namespace app {
namespace {

using Answer = engine::GoogleSignInClient::Answer;
using testing::HasSubstr;
using testing::Not;

// Reports that a secret was not kept; the rest behaves as in the keyring it derives from.
struct RefusingKeyring : tests::MemoryKeyring {
  bool Write(const std::string&, const std::string&) override { return false; }
};

/// A data folder and a keyring, which outlast each start of the game.
struct Device {
  enum class Keyring { Keeping, Refusing, None };

  Keyring keyring = Keyring::Keeping;
  std::optional<std::string> secret;  ///< What its keyring holds.
  tests::TemporaryFolder folder;
};

class DesktopSignInTest : public testing::Test {
 protected:
  /// A start of the game, which signs in with Google at once.
  Answer Start(Device& device, bool isSilent = false) {
    // Local to one start, so what a device has to remember goes through Device.
    const engine::World world;
    tests::UseDataFolder(device.folder.Path());
    engine::ProvideSystem<engine::Http>(std::make_unique<engine::InProcessHttp>(
        [this](const engine::HttpRequest& request) { return backend.Answer(request); }));
    tests::MemoryKeyring* keyring = nullptr;
    // With None no keyring is provided at all, which is another case than one that refuses to
    // write.
    if (device.keyring != Device::Keyring::None) {
      keyring = &static_cast<tests::MemoryKeyring&>(engine::ProvideSystem<engine::Keyring>(
          device.keyring == Device::Keyring::Keeping ? std::make_unique<tests::MemoryKeyring>()
                                                     : std::make_unique<RefusingKeyring>()));
      keyring->secret = device.secret;
    }
    ProvideDesktopSignIn();

    auto& google = engine::GetSystem<engine::GoogleSignInClient>();
    const engine::Operation<Answer> answer =
        isSilent ? google.SignInSilently({}) : google.SignIn({});
    // Gives up after ten frames, so a sign-in that never answers ends as "no answer" instead of
    // hanging the test.
    for (int frame = 0; frame < 10 && !answer.IsDone(); ++frame) engine::World::Current().Step(0);
    // Copied back while the world still lives, since the next start fills a new keyring from it.
    if (keyring) device.secret = keyring->secret;
    return answer.IsDone() ? answer.Result() : Answer{.message = "no answer"};
  }

  tests::LogRecorder log;
  tests::TemporaryFolder serverFolder;
  backend::Backend backend{{.dataFolder = serverFolder.Path()}};
};

TEST_F(DesktopSignInTest, AnAccountAnswersOnlyTheDeviceThatFirstSignedInToIt) {
  Device mine;
  Device other;
  EXPECT_EQ(Start(mine).outcome, Answer::Outcome::Completed);
  ASSERT_TRUE(mine.secret);
  EXPECT_THAT(*mine.secret, testing::MatchesRegex("[0-9a-f]{64}"));

  const Answer refusal = Start(other);
  EXPECT_EQ(refusal.outcome, Answer::Outcome::Refused);
  EXPECT_EQ(refusal.message, "HTTP 403: the account belongs to another device");
  // Sent straight to the server, past the client: one body has no secret, the other a wrong one.
  for (const char* outsider : {R"({"login":"google"})", R"({"login":"google","secret":"x"})"}) {
    EXPECT_EQ(backend.Answer({"POST", "/api/sign-in", {}, outsider}).status, 403) << outsider;
  }

  const Answer again = Start(mine, true);
  EXPECT_EQ(again.outcome, Answer::Outcome::Completed);
  EXPECT_FALSE(again.idToken.empty());
  for (const auto& folder : {mine.folder.Path(), serverFolder.Path()}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      if (file.is_regular_file()) {
        EXPECT_THAT(engine::ReadFile(file.path()), Not(HasSubstr(*mine.secret))) << file;
      }
    }
  }
  EXPECT_THAT(log.Lines(), testing::Each(Not(HasSubstr(*mine.secret))));
}

TEST_F(DesktopSignInTest, WithoutAKeyringThatKeepsTheSecretNoAccountIsTaken) {
  for (const Device::Keyring keyring : {Device::Keyring::None, Device::Keyring::Refusing}) {
    Device device{.keyring = keyring};
    const Answer refusal = Start(device);
    EXPECT_EQ(refusal.outcome, Answer::Outcome::Refused);
    EXPECT_EQ(refusal.message, "there is no keyring to keep the secret of this device");
    EXPECT_FALSE(device.secret);
  }
  // Without this file it is clear that the refusal left no account behind on the server.
  EXPECT_FALSE(std::filesystem::exists(serverFolder.Path() / "accounts.json"));
}

}  // namespace
}  // namespace app
