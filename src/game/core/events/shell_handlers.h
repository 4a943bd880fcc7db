#pragma once

// Starting up, loading, signing in, and the screens around the game.

#include <cstdint>
#include <string_view>

#include "game/core/events/global_subscriber.h"

namespace core {

class IAuthUIHandler : public virtual IGlobalSubscriber {
 public:
  virtual void ShowAuthMenu() = 0;
  virtual void CloseAuthMenu() = 0;
};

/// The download of content: `value` is from 0 to 1, `allSize` in bytes.
class IBundleLoadHandler : public virtual IGlobalSubscriber {
 public:
  virtual void OpenBundleLoad() = 0;
  virtual void ProgressLoad(float value, std::int64_t allSize) = 0;
  virtual void CloseBundleLoad() = 0;
};

class ICheatUIHandler : public virtual IGlobalSubscriber {
 public:
  virtual void ShowCheatMenu() = 0;
  virtual void CloseCheatMenu() = 0;
};

class IInternetErrorUIHandler : public virtual IGlobalSubscriber {
 public:
  virtual void ShowInternetError() = 0;
  virtual void CloseInternetError() = 0;
};

/// The wait sign that covers the screen.
class ILoadbarUIHandler : public virtual IGlobalSubscriber {
 public:
  virtual void ShowLoadbar() = 0;
  virtual void CloseLoadbar() = 0;
};

/// The small wait sign.
class IMiniLoadbarUIHandler : public virtual IGlobalSubscriber {
 public:
  virtual void ShowMiniLoadbar() = 0;
  virtual void CloseMiniLoadbar() = 0;
};

/// The loading screen.
class ILoadingUIHandler : public virtual IGlobalSubscriber {
 public:
  virtual void ShowLoading() = 0;
  virtual void CloseLoading() = 0;
  virtual void UpdatePlayerID() = 0;
};

/// How far a scene has loaded, from 0 to 1.
class ISceneLoadHandler : public virtual IGlobalSubscriber {
 public:
  virtual void ProgressLoadScene(float value) = 0;
};

/// Events for analytics.
class IMetricaHandler : public virtual IGlobalSubscriber {
 public:
  virtual void OnLoadingScene() = 0;
  virtual void ReportEvent(std::string_view message) = 0;
  virtual void ReportEvent(std::string_view message, std::string_view json) = 0;
  virtual void ReportEventLevelStart(std::string_view value) = 0;
  virtual void ReportEventLevelEnd(std::string_view value) = 0;
};

class INewVersionUIHandler : public virtual IGlobalSubscriber {
 public:
  virtual void ShowNewVersionMenu(std::string_view url) = 0;
};

class IPrivacyPolicyUIHandler : public virtual IGlobalSubscriber {
 public:
  virtual void ShowPrivacyPolicyMenu() = 0;
  virtual void ClosePrivacyPolicyMenu() = 0;
};

class ISettingUIHandler : public virtual IGlobalSubscriber {
 public:
  virtual void ShowSetting() = 0;
  virtual void CloseSetting() = 0;
};

class IShopUIHandler : public virtual IGlobalSubscriber {
 public:
  virtual void ShowShop() = 0;
  virtual void CloseShop() = 0;
};

}  // namespace core
