#pragma once

#include <string_view>

#include "game/online/sign_in/authorization_account.h"
#include "tests/game/core/save/fake_server.h"

namespace tests {

// The ids in the small world below.
inline constexpr int kBunker = 1;  ///< The start location.
inline constexpr int kHollow = 2;
inline constexpr int kSeeds = 10;
inline constexpr int kShed = 21;

/// Creates the save manager and those that it calls, over a small world.
/// `settings` are more fields for it, each followed by a comma.
engine::Ref<FakeServer> CreateSaveScene(std::string_view settings = "");

/// Announces a successful sign-in, which starts a load.
void AnnounceSignIn(online::AuthorizationType type);

}  // namespace tests
