#pragma once

// What the game needs of the three sign-in services. A port plugs each service's library in here.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/fields/value.h"
#include "engine/base/objects/operation.h"
#include "engine/scene/system.h"

namespace engine {

class GoogleSignInClient : public System {
 public:
  struct Configuration {
    std::string webClientId;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool requestProfile = false;
    bool useGameSignIn = false;
  };

  struct Answer {
    enum class Outcome { Completed, Cancelled, Refused };

    Outcome outcome = Outcome::Completed;
    std::string displayName;
    std::string idToken;
    std::string statusCode;  ///< The name of the reason for a refusal,
    std::string message;     ///< and its text.
  };

  // These fail for a reason that is not the service's own.
  virtual Operation<Answer> SignIn(const Configuration& configuration) = 0;
  virtual Operation<Answer> SignInSilently(const Configuration& configuration) = 0;
  virtual void SignOut() = 0;
};

class FacebookLoginClient : public System {
 public:
  virtual bool IsInitialized() const = 0;
  virtual Operation<> Initialize() = 0;
  virtual void ActivateApp() = 0;
  virtual void EnableAdvertiserTracking() = 0;

  // Once one of these has ended, `IsLoggedIn` tells how.
  virtual Operation<> LogIn(const std::vector<std::string>& readPermissions) = 0;
  virtual Operation<> RetrieveLoginStatus() = 0;

  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;
  virtual Operation<Value> GetFromGraph(const std::string& query) = 0;
  virtual void LogOut() = 0;
};

/// Only a platform that supports it has one.
class AppleSignInClient : public System {
 public:
  struct Credential {
    std::optional<std::string> identityToken;  ///< Absent unless it is an Apple ID credential.
  };

  // These end from within `Update`. A failure's text is the error code's name, a blank and a
  // message.
  virtual Operation<Credential> LogInWithNameAndEmail() = 0;
  virtual Operation<Credential> QuickLogIn() = 0;
  virtual void Update() = 0;
};

}  // namespace engine
