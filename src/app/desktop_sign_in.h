#pragma once

namespace app {

/// Gives the world a Google and a Facebook client that reach neither service. Each signs in to one
/// local account of the game server, and asks for no password.
void ProvideDesktopSignIn();

}  // namespace app
